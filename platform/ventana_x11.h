// The one window property Qt has no flag for: keeping a window off the taskbar.
#pragma once

class QWidget;

namespace selvora {

/// Asks the window manager to leave `ventana` off the taskbar (or to show it
/// there again). Before the window is shown the property is set on the window;
/// afterwards the window manager is asked. Does nothing outside X11.
void SinBotonEnBarra(QWidget* ventana, bool sinBoton);

/// False on an X server with no window manager running (no
/// _NET_SUPPORTING_WM_CHECK on the root window): nothing there can minimise a
/// window or show a taskbar. True off X11.
bool HayGestorDeVentanas();

/// True on a Wayland session without Xwayland, where the program runs as a
/// Wayland client: the compositor then places the windows, keeps none above
/// the others, and offers no way back to a minimised window that is not on
/// a taskbar.
bool WaylandNativo();

}  // namespace selvora

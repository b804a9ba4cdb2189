// Whether the desktop offers a notification area right now. Qt chooses
// between a StatusNotifierItem and an XEmbed icon once, when the program's
// first tray icon is made, and keeps that choice: made before any tray is up
// (an autostarted program whose panel comes later) the icon can be lost for
// good. So the icon is made only once one of the two is there.
#pragma once

namespace selvora {

/// A StatusNotifierItem watcher on the session bus with a host registered.
bool HayObservadorSni();

/// An XEmbed tray: an owner of the screen's _NET_SYSTEM_TRAY_S<n> selection.
/// False off X11.
bool HayBandejaXEmbed();

/// Either of the two.
bool HayAreaDeNotificacion();

}  // namespace selvora

// What screen readers see of the program's own controls: the background
// panels not at all, the Moon picture as an image.
#pragma once

class QWidget;

namespace selvora {

/// Leaves `decorado` (a background panel, a label drawn black on black) out
/// of what screen readers announce.
void Decorativo(QWidget* decorado);

/// Makes the above take effect; once, before any window.
void InstalarAccesibilidad();

}  // namespace selvora

// What screen readers see of the program's own controls: the windows as
// windows read in the order the eye takes, the background panels and the
// buttons' pictures not at all, no label while it is blank, the Moon picture
// as an image, the date window's message line as an alert, and the check
// items of the menus as check boxes.
#pragma once

#include <initializer_list>

class QLabel;
class QWidget;

namespace selvora {

/// Leaves `decorado` (a background panel, a button's picture, a label drawn
/// black on black) out of what screen readers announce.
void Decorativo(QWidget* decorado);

/// A label whose text the program sets and clears: screen readers pass over
/// it while it is blank. PonerTexto says when it fills or empties.
void TextoVariable(QLabel* etiqueta);

/// Tells screen readers that a TextoVariable label was filled or emptied.
void TextoCambiado(QLabel* etiqueta, bool estabaVacia);

/// The label that shows a message for the user: an alert, spoken as it
/// appears. Show a message with Anunciar.
void Aviso(QLabel* etiqueta);

/// Shows `aviso` (marked with Aviso) and has screen readers speak it, also
/// when it was already showing another message.
void Anunciar(QLabel* aviso);

/// The order screen readers read a window's controls in, `controles` first and
/// in this order; the window's other children follow as they were made.
void OrdenDeLectura(std::initializer_list<QWidget*> controles);

/// Makes the above take effect; once, before any window.
void InstalarAccesibilidad();

}  // namespace selvora

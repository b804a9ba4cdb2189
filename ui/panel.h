// The controls the main window and the date query window build alike: the
// country selector, the offset box and the date box in the panels' colours,
// the saved country, and the place a panel opens.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

#include "services/settings/ajustes.h"

namespace selvora {

/// The country selector at `lugar`: every country of the table, in order, all
/// visible at once when the list opens, cyan on black. Nothing is chosen.
/// Each entry shows the country's name as people write it and holds the
/// name the settings keep.
QComboBox* CrearSelectorPais(QWidget* padre, const QRect& lugar);

/// The name the settings keep for the selector's current country; empty
/// when none is chosen.
std::string PaisDelSelector(const QComboBox* selector);

/// The face the closed country box shows its name in: Nimbus Sans Narrow at
/// 10 pixels, or, in the face fontconfig gives when that one is missing, the
/// largest size up to 10 pixels (and down to 6) at which every country's name
/// fits in `ancho` pixels.
QFont FuenteSelector(int ancho);

/// Makes the country named `nombre` (as saved) the selector's current entry;
/// true when it is one of the list, and the caller then applies it as a
/// choice. Any other name, or none, leaves the selector with nothing chosen.
bool ElegirPaisEnLista(QComboBox* selector, const std::string& nombre);

/// The GMT offset box at `lugar`: kHusoSinPais ("-3") at first, white bold on
/// blue, centred; 34 pixels wide show a sign and two digits whole, and no
/// more than kLargoHuso characters can be typed or pasted in it.
inline constexpr int kLargoHuso = 3;
QLineEdit* CrearCajaHuso(QWidget* padre, const QRect& lugar);

/// A text box at `lugar` in the panels' blue, with text of colour `texto`.
QLineEdit* CrearCajaTexto(QWidget* padre, const QRect& lugar, const QColor& texto);

/// Shows on `caja` whether its text is understood: a yellow edge and, as its
/// tool-tip and for screen readers, `aviso` while it is not; its own advice
/// (PonerConsejo) while it is.
void MarcarIlegible(QLineEdit* caja, bool ilegible, const QString& aviso = {});

/// What `caja` holds, said as its tool-tip and to screen readers while its
/// text is understood.
void PonerConsejo(QLineEdit* caja, const QString& consejo);

/// Moves `ventana` to the middle of the primary screen.
void Centrar(QWidget* ventana);

/// Names `control` for screen readers after its caption `rotulo`, a label of
/// the same window: as its accessible name, and by making that label its
/// buddy (a combo box on Linux is named by the label that points at it; its
/// own name is the chosen item).
void Nombrar(QWidget* control, const QString& rotulo);

}  // namespace selvora

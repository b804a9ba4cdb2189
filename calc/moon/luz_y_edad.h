// The Moon of an instant in words: how much of its disc is lit and how long
// it is since the new moon, for the picture's tool-tip and for the terminal.
#pragma once

#include <string>

namespace selvora {

/// The lit fraction `fraccion` (0 to 1) to the nearest whole percent, a half
/// rounding up: "Iluminada al 34 %". So "0 %" is a Moon less than 0.5 % lit
/// and "100 %" one at least 99.5 % lit, never a thin crescent or a Moon just
/// short of full by a cut-off rounding.
std::string TextoIluminadaEntera(double fraccion);

/// The same to the nearest tenth, with a decimal comma: "Iluminada al 34,2 %".
std::string TextoIluminadaDecimal(double fraccion);

/// An age of `dias` days (EdadLuna) to the nearest hour, as the time since
/// the new moon: "4 días y 6 horas desde la Luna Nueva". Empty when
/// DividirEdad has no answer.
std::string TextoDesdeLaNueva(double dias);

/// The Moon at the Julian day `juliano` (universal time) as the picture's
/// tool-tip says it: "Iluminada al 34 % · 4 días y 6 horas desde la Luna Nueva".
std::string ConsejoLuna(double juliano);

/// The same for a screen reader, the two parts joined by a comma, which it
/// reads as a pause where it might spell out the dot: "Iluminada al 34 %, 4
/// días y 6 horas desde la Luna Nueva".
std::string DescripcionLuna(double juliano);

}  // namespace selvora

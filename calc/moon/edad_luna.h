// The Moon's age: the time since the new moon the phase table shows. The new
// moons are the instants of the phase series (lunacion.h), so the age is 0 at
// the very instant the table gives and never disagrees with it.
#pragma once

#include <optional>
#include <string>

namespace selvora {

/// The instant of the series' latest new moon at or before the Julian day
/// `juliano` (universal time), as a Julian day read as universal time, as
/// the program reads the series. NaN when `juliano` is not a finite number.
double NuevaAnterior(double juliano);

/// Days (with fraction) from the series' latest new moon at or before
/// `juliano` to `juliano`: 0 up to the lunation's length, 29.3 to 29.9 days.
/// NaN when `juliano` is not a finite number.
double EdadLuna(double juliano);

/// An age as a person reads it.
struct DiasYHoras {
    int dias;
    int horas;  ///< 0 to 23
    bool operator==(const DiasYHoras&) const = default;
};

/// The age `dias` rounded to the nearest whole hour (a half hour rounds up),
/// with 24 hours carried into a day: 4.98 days is 5 days and 0 hours. None
/// when `dias` is not a number from 0 to 1000.
std::optional<DiasYHoras> DividirEdad(double dias);

/// The age in words: "4 días y 6 horas", "1 día y 1 hora"; only the days
/// when the hours are 0 ("5 días"), only the hours when the days are 0
/// ("5 horas", "0 horas").
std::string TextoEdad(DiasYHoras edad);

}  // namespace selvora

// What a user is told when a typed date, an offset or a country cannot be
// read, for the windows and the terminal alike. The years are written from
// the date reading's own limits, so the words follow them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace selvora {

/// The years a date may have: "de 101 a 9998".
std::string AniosDeConsulta();

/// How an offset is written: "horas enteras de -12 a +14".
std::string FormaDelHuso();

/// The countries of the table, in its order, by the names people see:
/// "Argentina, Brasil, … y Portugal".
std::string NombresDePaises();

/// The capitals of the table, in its order, in the program's language: "Buenos Aires, Brasília, … y Lisboa".
std::string NombresDeCapitales();

/// A text between double quotes, as a line names what was typed: "\"x\"".
std::string Citado(std::string_view texto);

/// The date window's line for a date it cannot read:
/// "Fecha no entendida: día/mes/año de 101 a 9998".
std::string AvisoFechaIlegible();

/// The windows' line for an offset they cannot read:
/// "Ajuste GMT no válido: horas enteras de -12 a +14".
std::string AvisoHusoIlegible();

/// The date window's line from its opening until its first result:
/// "Escriba una fecha y pulse Calcular".
std::string AvisoAntesDeCalcular();

/// The date window's line for an empty date box: "Escriba una fecha: día/mes/año".
std::string AvisoFechaVacia();

/// The date window's line when neither box can be read.
std::string AvisoFechaYHusoIlegibles();

/// The date window's line for an offset that carries a phase past the last
/// year the calculation reaches.
std::string AvisoFasesFueraDeAnios();

/// The date window's line when the phases shown, at the real clock of the
/// country shown as `pais`, are not all at `ahora`, the offset the box shows
/// (seconds east): the offsets they are at, as the box writes them, in the
/// order they come: "Hora de España en esas fechas: GMT +2", "… GMT +1 y +2". Empty when every offset in
/// `fases` is `ahora`.
std::string AvisoHusoDeLasFases(std::string_view pais, int32_t ahora, const std::vector<int32_t>& fases);

/// The terminal's line for a date argument it cannot read:
/// "fecha no entendida: \"x\" (día/mes/año de 101 a 9998)".
std::string LineaFechaIlegible(std::string_view escrita);

/// The terminal's line for a time of day it cannot read:
/// "hora no entendida: \"x\" (hh:mm, de 0:00 a 23:59)".
std::string LineaHoraIlegible(std::string_view escrita);

/// The terminal's line for an offset argument it cannot read:
/// "ajuste GMT no entendido: \"x\" (horas enteras de -12 a +14)".
std::string LineaHusoIlegible(std::string_view escrito);

/// The terminal's line for a country not in the table, with the names it
/// takes: "país desconocido: \"x\"; los países son Argentina, … y Portugal".
std::string LineaPaisDesconocido(std::string_view escrito);

/// The terminal's line for a time zone the system's database does not have:
/// "zona horaria desconocida: \"x\" (un nombre de la base de zonas del
/// sistema, como Europe/Madrid)".
std::string LineaZonaDesconocida(std::string_view escrita);

}  // namespace selvora

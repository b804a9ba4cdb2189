// The principal phases of a period as an iCalendar file (RFC 5545) that any
// calendar program imports: one event per phase at its instant in universal
// time, named in Spanish, with an identifier that is the same every time the
// same phase is written, so a second import replaces rather than duplicates.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "calc/phases/fases_periodo.h"

namespace selvora {

/// The whole file, lines ended by CRLF and folded at 75 octets. `lugar` names
/// where the local times were taken ("Perú", "Europe/Madrid", or empty for an
/// offset alone); each description adds the offset of that phase's own time
/// ("Perú, GMT -5"); `sello` is the moment the file is written (each event's DTSTAMP).
std::string EscribirICalendar(const std::vector<FaseFechada>& fases, std::string_view lugar,
                              std::chrono::sys_seconds sello);

/// One content line folded as the format asks: at most 75 octets a line, each
/// continuation begun by a space, never inside a UTF-8 character; CRLF after
/// each line.
std::string PlegarLinea(std::string_view linea);

/// A TEXT value with its backslashes, semicolons, commas and line ends escaped.
std::string EscaparTexto(std::string_view texto);

}  // namespace selvora

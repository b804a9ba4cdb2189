// The text "--help" prints, written from the table of options.
#pragma once

#include <span>
#include <string>

#include "terminal/opciones.h"

namespace selvora {

/// The help: how the program is called, what it does without options, each
/// command with its dates and the sub-options it takes and what it does, and
/// the exit statuses.
std::string EscribirAyuda(std::span<const Orden> ordenes, std::span<const Subopcion> subopciones);

}  // namespace selvora

// The four principal phases of the Moon and every name they go by: one
// enumeration and one table, for the search, the windows, the tray and the
// pictures alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace selvora {

/// The principal phases, numbered as the phase search takes them.
enum class Fase : int16_t { kNueva = 1, kCreciente = 2, kLlena = 3, kMenguante = 4 };

/// The four, in the order of their numbers.
inline constexpr std::array<Fase, 4> kFases = {Fase::kNueva, Fase::kCreciente, Fase::kLlena,
                                               Fase::kMenguante};

/// What a phase is called where it is shown, in Spanish, as the settings
/// file stores it too.
struct NombresFase {
    std::string_view tabla;    ///< a row of the phase table: "Nueva"
    std::string_view bandeja;  ///< the notification icon's tool-tip: "Luna Nueva"
    std::string_view casilla;  ///< the Moon picture of its own day: "nueva"
};

/// The names of `fase`.
const NombresFase& Nombres(Fase fase);

/// The name of `fase` in a row of the phase table, in the program's
/// language: "Nueva", "Nova", "New Moon".
std::string NombreEnTabla(Fase fase);

/// The full name of `fase` in the program's language: "Luna Nueva", "Lua
/// Nova", "New Moon".
std::string NombreDeFase(Fase fase);

/// The number the phase search takes for `fase` (1 to 4).
constexpr int16_t Numero(Fase fase) {
    return static_cast<int16_t>(fase);
}

/// The phase numbered `numero`; none outside 1 to 4.
std::optional<Fase> FaseDeNumero(int16_t numero);

/// The principal phase before `fase`: the one that opens the interval `fase` closes.
constexpr Fase FaseAnterior(Fase fase) {
    return fase == Fase::kNueva ? Fase::kMenguante : static_cast<Fase>(Numero(fase) - 1);
}

}  // namespace selvora

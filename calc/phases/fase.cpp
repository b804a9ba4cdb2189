#include "calc/phases/fase.h"

namespace selvora {

namespace {

// clang-format off
constexpr std::array<NombresFase, 4> kNombres = {{
    {"Nueva",     "Luna Nueva",       "nueva"},
    {"Creciente", "Cuarto Creciente", "creciente"},
    {"Llena",     "Luna Llena",       "llena"},
    {"Menguante", "Cuarto Menguante", "menguante"},
}};
// clang-format on

}  // namespace

const NombresFase& Nombres(Fase fase) {
    return kNombres[Numero(fase) - 1];
}

std::optional<Fase> FaseDeNumero(int16_t numero) {
    if (numero < Numero(Fase::kNueva) || numero > Numero(Fase::kMenguante)) return std::nullopt;
    return static_cast<Fase>(numero);
}

}  // namespace selvora

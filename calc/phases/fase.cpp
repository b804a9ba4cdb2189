/*
 * Maps each phase to its row in kNombres, whose first two texts pass through Traducir under "Fase"
 * while the third is used as written, and turns a stored number back into a phase when it is in
 * range.
 */
#include "calc/phases/fase.h"

#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// clang-format off
constexpr std::array<NombresFase, 4> kNombres = {{
    {TRADUCIBLE("Fase", "Nueva"),     TRADUCIBLE("Fase", "Luna Nueva"),       "nueva"},
    {TRADUCIBLE("Fase", "Creciente"), TRADUCIBLE("Fase", "Cuarto Creciente"), "creciente"},
    {TRADUCIBLE("Fase", "Llena"),     TRADUCIBLE("Fase", "Luna Llena"),       "llena"},
    {TRADUCIBLE("Fase", "Menguante"), TRADUCIBLE("Fase", "Cuarto Menguante"), "menguante"},
}};
// clang-format on

}  // namespace

const NombresFase& Nombres(Fase fase) {
    // Rows are indexed by Numero minus one, so kNombres must follow the phases' numbers from 1.
    return kNombres[Numero(fase) - 1];
}

std::string NombreEnTabla(Fase fase) {
    return Traducir("Fase", Nombres(fase).tabla.data());
}

std::string NombreDeFase(Fase fase) {
    return Traducir("Fase", Nombres(fase).bandeja.data());
}

std::optional<Fase> FaseDeNumero(int16_t numero) {
    // Numbers outside the first and last phase's numbers give no phase; the cast then takes the
    // enum's values as those numbers.
    if (numero < Numero(Fase::kNueva) || numero > Numero(Fase::kMenguante)) return std::nullopt;
    return static_cast<Fase>(numero);
}

}  // namespace selvora

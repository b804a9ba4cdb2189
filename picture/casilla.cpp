#include "picture/casilla.h"

#include <array>
#include <string_view>

#include "calc/calendario.h"
#include "calc/fases.h"

namespace selvora {
namespace {

// Indexed by phase number - 1.
constexpr std::array<std::string_view, 4> kUnicas = {"nueva", "creciente", "llena", "menguante"};
// The family is named by the interval's two phases, indexed by the closing one.
constexpr std::array<std::string_view, 4> kFamilias = {"MN", "NC", "CLL", "LLM"};

int16_t FaseAnterior(int16_t fase) {
    return fase == kLunaNueva ? kCuartoMenguante : fase - 1;
}

}  // namespace

std::optional<Casilla> ElegirCasilla(const std::string& fecha, int16_t huso) {
    return ElegirCasilla(fecha, huso, ProximaFase);
}

std::optional<Casilla> ElegirCasilla(const std::string& fecha, int16_t huso, const BuscarFase& buscar) {
    const auto hoy = LeerFecha(fecha);
    const auto siguiente = SiguienteFase(fecha, huso, buscar);
    if (!hoy || !siguiente) return std::nullopt;
    const Fecha proxima = *LeerFecha(siguiente->fecha);
    const int16_t n = siguiente->fase;
    if (proxima == *hoy) return Casilla{std::string(kUnicas[n - 1]), -1};

    // Step back day by day until the previous phase falls on the day reached.
    // Beyond the longest interval with pictures the answer can only be "no
    // picture", so the search stops there instead of running on (in years
    // where the search fails it would never meet a phase).
    const int16_t p = FaseAnterior(n);
    Fecha dia = *hoy;
    std::optional<Fecha> mejor = proxima;
    while (dia != mejor) {
        dia = SumarDias(dia, -1);
        if (DiferenciaDias(dia, proxima) > kIntervaloMasLargo) return std::nullopt;
        std::string fechaFase, horaFase;
        mejor = buscar(TextoFecha(dia), p, huso, fechaFase, horaFase) ? LeerFecha(fechaFase) : std::nullopt;
    }

    const int largo = DiferenciaDias(dia, proxima);
    const int elemento = DiferenciaDias(dia, *hoy) - 1;
    if (largo < 6) return std::nullopt;
    return Casilla{std::string(kFamilias[n - 1]) + std::to_string(largo), elemento};
}

}  // namespace selvora

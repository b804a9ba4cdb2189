#include "picture/casilla.h"

#include <array>
#include <chrono>
#include <string_view>

#include "calc/fases.h"
#include "picture/fecha_texto.h"

namespace selvora {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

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
    const sys_days proxima = *LeerFecha(siguiente->fecha);
    const int16_t n = siguiente->fase;
    if (proxima == *hoy) return Casilla{std::string(kUnicas[n - 1]), -1};

    // Step back day by day until the previous phase falls on the day reached.
    // Beyond the longest interval with pictures the answer can only be "no
    // picture", so the search stops there instead of running on (in years
    // where the search fails it would never meet a phase).
    const int16_t p = FaseAnterior(n);
    sys_days dia = *hoy;
    std::optional<sys_days> mejor = proxima;
    while (dia != mejor) {
        dia -= days{1};
        if (proxima - dia > days{kIntervaloMasLargo}) return std::nullopt;
        std::string fechaFase, horaFase;
        mejor =
            buscar(EscribirFecha(dia), p, huso, fechaFase, horaFase) ? LeerFecha(fechaFase) : std::nullopt;
    }

    const int largo = static_cast<int>((proxima - dia).count());
    const int elemento = static_cast<int>((*hoy - dia).count()) - 1;
    if (largo < 6) return std::nullopt;
    return Casilla{std::string(kFamilias[n - 1]) + std::to_string(largo), elemento};
}

}  // namespace selvora

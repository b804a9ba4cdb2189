#include "picture/siguiente_fase.h"

#include "calc/calendario.h"
#include "calc/fases.h"

namespace selvora {

std::optional<FasePrincipal> SiguienteFase(const std::string& fecha, int16_t huso) {
    return SiguienteFase(fecha, huso, ProximaFase);
}

std::optional<FasePrincipal> SiguienteFase(const std::string& fecha, int16_t huso, const BuscarFase& buscar) {
    if (!LeerFecha(fecha)) return std::nullopt;
    std::optional<FasePrincipal> mejor;
    std::optional<Fecha> diaMejor;
    for (int16_t fase = kLunaNueva; fase <= kCuartoMenguante; ++fase) {
        std::string fechaFase, horaFase;
        if (!buscar(fecha, fase, huso, fechaFase, horaFase)) return std::nullopt;
        const auto dia = LeerFecha(fechaFase);
        if (!dia) return std::nullopt;
        // Strictly earlier only: on a tie the lower phase number stays.
        if (!diaMejor || *dia < *diaMejor) {
            diaMejor = dia;
            mejor = FasePrincipal{fechaFase, fase};
        }
    }
    return mejor;
}

}  // namespace selvora

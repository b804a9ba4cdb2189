#include "picture/casilla.h"

#include <cctype>
#include <utility>

#include <array>
#include <string_view>

namespace selvora {
namespace {

// The arrays are named by the interval's two phases, indexed by the closing one.
constexpr std::array<std::string_view, 4> kFamilias = {"MN", "NC", "CLL", "LLM"};

}  // namespace

std::optional<Casilla> ElegirCasilla(const std::string& fecha, int16_t huso) {
    const std::optional<Fecha> hoy = LeerFecha(fecha);
    if (!hoy) return std::nullopt;
    return ElegirCasilla(*hoy, huso);
}

std::optional<Casilla> ElegirCasilla(Fecha hoy, int16_t huso, const BuscarFase& buscar) {
    const std::optional<FasePrincipal> siguiente = SiguienteFase(hoy, huso, buscar);
    if (!siguiente) return std::nullopt;
    const Fecha proxima = siguiente->fecha;
    if (proxima == hoy) return Casilla{std::string(Nombres(siguiente->fase).casilla), -1};

    // Step back day by day until the previous phase falls on the day reached.
    // Beyond the longest interval with pictures the answer can only be "no
    // picture", so the search stops there instead of running on (in years
    // where the search fails it would never meet a phase).
    const Fase anterior = FaseAnterior(siguiente->fase);
    Fecha dia = hoy;
    std::optional<Fecha> mejor = proxima;
    while (dia != mejor) {
        dia = SumarDias(dia, -1);
        if (DiferenciaDias(dia, proxima) > kIntervaloMasLargo) return std::nullopt;
        const std::optional<HoraLocal> local = buscar(dia, anterior, huso);
        mejor = local ? FechaDe(*local) : std::nullopt;
    }

    const int largo = DiferenciaDias(dia, proxima);
    const int elemento = DiferenciaDias(dia, hoy) - 1;
    if (largo < 6) return std::nullopt;
    return Casilla{std::string(kFamilias[Numero(siguiente->fase) - 1]) + std::to_string(largo), elemento};
}

std::string DescripcionCasilla(const Casilla& casilla) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kDescripciones = {{
        {"nueva", "luna nueva"},
        {"creciente", "cuarto creciente"},
        {"llena", "luna llena"},
        {"menguante", "cuarto menguante"},
        {"NC", "luna creciente"},
        {"CLL", "creciente gibosa"},
        {"LLM", "menguante gibosa"},
        {"MN", "luna menguante"},
    }};
    for (const auto& [prefijo, descripcion] : kDescripciones) {
        const bool familia = prefijo.size() <= 3 && std::isupper(static_cast<unsigned char>(prefijo[0]));
        if (familia ? casilla.nombre.rfind(prefijo, 0) == 0 && casilla.nombre.size() == prefijo.size() + 1
                    : casilla.nombre == prefijo)
            return std::string(descripcion);
    }
    return {};
}

}  // namespace selvora

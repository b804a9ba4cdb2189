#include "picture/casilla.h"

#include "calc/phases/fase.h"
#include "calc/program/traduccion.h"

#include <cctype>

#include <array>
#include <string_view>

namespace selvora {
namespace {

// The arrays are named by the interval's two phases, indexed by the closing one.
constexpr std::array<std::string_view, 4> kFamilias = {"MN", "NC", "CLL", "LLM"};
// What the pictures of each array show, in the same order.
constexpr std::array<const char*, 4> kAspectos = {TRADUCIBLE("Aspecto de la Luna", "luna menguante"),
                                                  TRADUCIBLE("Aspecto de la Luna", "luna creciente"),
                                                  TRADUCIBLE("Aspecto de la Luna", "creciente gibosa"),
                                                  TRADUCIBLE("Aspecto de la Luna", "menguante gibosa")};

}  // namespace

std::optional<Casilla> ElegirCasilla(const std::string& fecha, int16_t huso) {
    const std::optional<Fecha> hoy = LeerFecha(fecha);
    if (!hoy) return std::nullopt;
    return ElegirCasilla(*hoy, huso);
}

std::optional<Casilla> ElegirCasilla(Fecha hoy, const Huso& huso, const BuscarFase& buscar) {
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
    // A principal phase's own picture: its name on the tool-tip, in lower case.
    for (Fase fase : kFases) {
        if (casilla.nombre != Nombres(fase).casilla) continue;
        std::string descripcion = NombreDeFase(fase);
        for (char& c : descripcion) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return descripcion;
    }
    // An array: its family, then the interval's length in days.
    const size_t letras = casilla.nombre.find_last_not_of("0123456789") + 1;
    if (letras == casilla.nombre.size()) return {};
    for (size_t k = 0; k < kFamilias.size(); ++k)
        if (std::string_view(casilla.nombre).substr(0, letras) == kFamilias[k])
            return Traducir("Aspecto de la Luna", kAspectos[k]);
    return {};
}

}  // namespace selvora

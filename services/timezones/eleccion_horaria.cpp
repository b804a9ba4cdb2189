#include "services/timezones/eleccion_horaria.h"

namespace selvora {

namespace {

// A zone of the country keeps the row's clock when both agree on every day
// from a year ago to a year ahead, so a rule that ended or begins within the
// year tells them apart too.
bool MismoReloj(const ZonaHoraria& a, const ZonaHoraria& b, std::chrono::sys_seconds ahora) {
    using namespace std::chrono;
    for (int dia = -366; dia <= 366; ++dia) {
        const sys_seconds instante = ahora + days(dia);
        if (a.SegundosAlEste(instante) != b.SegundosAlEste(instante)) return false;
    }
    return true;
}

}  // namespace

std::optional<Pais> PaisDeLaZona(const ZonasHorarias& zonas, std::string_view zona,
                                 std::chrono::sys_seconds ahora) {
    // A zone the database cannot give would only stand for a fixed offset.
    const std::shared_ptr<const ZonaHoraria> propia = zona.empty() ? nullptr : zonas.Abrir(zona);
    if (!propia) return std::nullopt;
    for (const Pais& pais : kPaises)
        if (pais.zona == zona) return pais;
    for (const Pais& pais : kPaises) {
        if (!zonas.MismoPais(zona, pais.zona)) continue;
        const std::shared_ptr<const ZonaHoraria> delPais = zonas.Abrir(pais.zona);
        if (delPais && MismoReloj(*propia, *delPais, ahora)) return pais;
    }
    return std::nullopt;
}

EleccionHoraria LeerEleccionHoraria(const Ajustes& ajustes, const ZonasHorarias& zonas,
                                    std::chrono::sys_seconds ahora) {
    const std::optional<std::string> pais = ajustes.Guardado(kAjustePais);
    const std::optional<bool> horaOficial = ajustes.Guardado(kAjusteHoraOficial);
    if (pais || horaOficial) return {pais.value_or(""), horaOficial.value_or(false), false};
    const std::optional<Pais> propio = PaisDeLaZona(zonas, zonas.DelSistema(), ahora);
    return {propio ? std::string(propio->nombre) : std::string(), true, true};
}

Huso HusoDelPais(const Pais& pais, bool horaOficial, const ZonasHorarias& zonas) {
    if (horaOficial)
        if (std::shared_ptr<const ZonaHoraria> zona = zonas.Abrir(pais.zona)) return Huso(std::move(zona));
    return Huso(pais.husoHoras);
}

}  // namespace selvora

/*
 * Collects eclipses by asking EclipseDeSol at each new moon and EclipseDeLuna at each full moon,
 * with the phases' Julian days from FaseDeLunacion: new moons sit at lunation numbers k and full
 * moons at k + 0.5. EclipsesDelPeriodo filters and orders them by the local date of each greatest
 * eclipse, and LineaEclipse and TextoVisibilidad word one eclipse, the latter checking the Moon's
 * altitude at a place with LunaDesde.
 */
#include "calc/program/eclipses_del_periodo.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "calc/moon/salidas_luna.h"
#include "calc/phases/fase.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/lunacion.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// Below this penumbral magnitude the eye sees no shading at all.
constexpr double kApenasPerceptible = 0.05;

// The value is rounded to thousandths, then written as the whole part and three padded decimals:
// 1.1514 gives 1151, so "1" and "151"; 0.032 gives 32, and 1000 + 32 = 1032 with its first digit
// dropped gives "032". A value that rounds to zero gets no minus sign.
std::string Magnitud(double m) {
    const long milesimas = std::lround(std::abs(m) * 1000);
    //: The decimal separator.
    return std::string(m < 0 && milesimas > 0 ? "-" : "") + std::to_string(milesimas / 1000) +
           Traducir("Luz", ",") + std::to_string(1000 + milesimas % 1000).substr(1);
}

enum class Visibilidad { kVisible, kEnParte, kNoVisible };

// A time that isn't finite, such as a contact the eclipse lacks, counts as below the horizon. The
// Moon above at the greatest eclipse is enough for kVisible; otherwise any contact with it up
// gives kEnParte.
Visibilidad VisibilidadDesde(const EclipseLuna& eclipse, Coordenadas lugar) {
    const auto arriba = [&](double t) { return std::isfinite(t) && LunaDesde(lugar, t).altura > 0; };
    if (arriba(eclipse.maximo)) return Visibilidad::kVisible;
    return std::any_of(eclipse.contactos.begin(), eclipse.contactos.end(), arriba) ? Visibilidad::kEnParte
                                                                                   : Visibilidad::kNoVisible;
}

}  // namespace

std::string NombreDeEclipse(const Eclipse& eclipse) {
    if (const auto* luna = std::get_if<EclipseLuna>(&eclipse)) {
        switch (luna->tipo) {
            case TipoEclipseLuna::kTotal:
                return Traducir("Eclipses", "Eclipse total de Luna");
            case TipoEclipseLuna::kParcial:
                return Traducir("Eclipses", "Eclipse parcial de Luna");
            case TipoEclipseLuna::kPenumbral:
                return Traducir("Eclipses", "Eclipse penumbral de Luna");
        }
    }
    // Anything that isn't a lunar eclipse is a solar one; a partial one breaks out of the switch
    // to the final return.
    switch (std::get<EclipseSol>(eclipse).tipo) {
        case TipoEclipseSol::kTotal:
            return Traducir("Eclipses", "Eclipse total de Sol");
        case TipoEclipseSol::kAnular:
            return Traducir("Eclipses", "Eclipse anular de Sol");
        case TipoEclipseSol::kHibrido:
            return Traducir("Eclipses", "Eclipse híbrido de Sol");
        case TipoEclipseSol::kParcial:
            break;
    }
    return Traducir("Eclipses", "Eclipse parcial de Sol");
}

std::optional<Eclipse> EclipseDeLaFase(Fase fase, double juliano) {
    if (fase == Fase::kLlena)
        if (const std::optional<EclipseLuna> e = EclipseDeLuna(juliano)) return Eclipse(*e);
    if (fase == Fase::kNueva)
        if (const std::optional<EclipseSol> e = EclipseDeSol(juliano)) return Eclipse(*e);
    return std::nullopt;
}

std::optional<Eclipse> ProximoEclipse(double juliano) {
    if (!std::isfinite(juliano)) return std::nullopt;
    const int16_t llena = Numero(Fase::kLlena), nueva = Numero(Fase::kNueva);
    // From the lunation before: its full moon may still be ahead.
    const double primero = std::floor((juliano - kNuevaMediaCero) / kLunacionMedia) - 1;
    // 26 lunations, about two years, are searched, the new moon before the full moon within each,
    // so the first eclipse found with its maximum past juliano is the earliest one.
    for (double k = primero; k < primero + 26; ++k)
        for (const std::optional<Eclipse>& e :
             {EclipseDeLaFase(Fase::kNueva, FaseDeLunacion(k, nueva)),
              EclipseDeLaFase(Fase::kLlena, FaseDeLunacion(k + 0.5, llena))})
            if (e && MaximoDe(*e) > juliano) return e;
    return std::nullopt;
}

double MaximoDe(const Eclipse& eclipse) {
    return std::visit([](const auto& e) { return e.maximo; }, eclipse);
}

std::vector<Eclipse> EclipsesDelPeriodo(int desde, int hasta, const Huso& huso) {
    using namespace std::chrono;
    std::vector<Eclipse> eclipses;
    const int16_t llena = Numero(Fase::kLlena), nueva = Numero(Fase::kNueva);
    // From the lunation before the first day to the one after the last.
    const double primero = NumeroLunacion(Fecha{year{desde} / 1 / 1}) - 2;
    // The margin of two lunations before the first year, and running until a new moon falls past
    // the year after hasta, leave room for the clock's offset to move an eclipse across a year's
    // edge. The loop also stops when HoraLocalDe gives no local time.
    for (double k = primero;; ++k) {
        const double jdeNueva = FaseDeLunacion(k, nueva);
        if (const std::optional<EclipseSol> sol = EclipseDeSol(jdeNueva)) eclipses.emplace_back(*sol);
        if (const std::optional<EclipseLuna> luna = EclipseDeLuna(FaseDeLunacion(k + 0.5, llena)))
            eclipses.emplace_back(*luna);
        const std::optional<HoraLocal> local = HoraLocalDe(jdeNueva, huso);
        if (!local || local->anio > hasta + 1) break;
    }
    // Only eclipses whose maximum falls in the years desde to hasta at the local clock stay; one
    // with no local time is dropped.
    std::erase_if(eclipses, [&](const Eclipse& e) {
        const std::optional<HoraLocal> local = HoraLocalDe(MaximoDe(e), huso);
        return !local || local->anio < desde || local->anio > hasta;
    });
    std::sort(eclipses.begin(), eclipses.end(),
              [](const Eclipse& a, const Eclipse& b) { return MaximoDe(a) < MaximoDe(b); });
    return eclipses;
}

std::string TextoVisibilidad(const EclipseLuna& eclipse, const Ubicacion& lugar) {
    const Visibilidad v = VisibilidadDesde(eclipse, lugar.coordenadas);
    return Completar(v == Visibilidad::kVisible   ? Traducir("Eclipses", "visible desde %1")
                     : v == Visibilidad::kEnParte ? Traducir("Eclipses", "visible en parte desde %1")
                                                  : Traducir("Eclipses", "no visible desde %1"),
                     {lugar.nombre});
}

// The parts after "name:" come in order: local date and time when HoraLocalDe gives one, then for
// the Moon the umbral magnitude unless penumbral, the penumbral magnitude, the below-0.05 note and
// the visibility. The first part follows a space and the rest a comma, so a solar eclipse with no
// local time gives only the name and the colon.
std::string LineaEclipse(const Eclipse& eclipse, const Huso& huso, const std::optional<Ubicacion>& lugar) {
    const std::optional<HoraLocal> local = HoraLocalDe(MaximoDe(eclipse), huso);
    std::vector<std::string> partes;
    if (local) partes.push_back(TextoFecha(*local) + " " + TextoHora(*local));
    if (const auto* luna = std::get_if<EclipseLuna>(&eclipse)) {
        if (luna->tipo != TipoEclipseLuna::kPenumbral)
            partes.push_back(Completar(Traducir("Eclipses", "umbral %1"), {Magnitud(luna->magnitudUmbral)}));
        partes.push_back(
            Completar(Traducir("Eclipses", "penumbral %1"), {Magnitud(luna->magnitudPenumbral)}));
        if (luna->magnitudPenumbral < kApenasPerceptible)
            partes.push_back(Traducir("Eclipses", "apenas perceptible"));
        if (lugar) partes.push_back(TextoVisibilidad(*luna, *lugar));
    }
    std::string linea = NombreDeEclipse(eclipse) + ":";
    for (size_t i = 0; i < partes.size(); ++i) linea += (i == 0 ? " " : ", ") + partes[i];
    return linea;
}

}  // namespace selvora

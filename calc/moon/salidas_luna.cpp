// Meeus, "Astronomical Algorithms": the equatorial place from the ecliptic
// one (13.3, 13.4), the apparent sidereal time (12.4 and the equation of the
// equinoxes), the parallax of the observer's place (40.2, 40.3) and the
// horizontal coordinates (13.5, 13.6). The instants are found by sampling the
// altitude each hour, fitting a parabola through three samples to catch a
// rise and a set close together (near the poles), and refining each root on
// the true altitude.
#include "calc/moon/salidas_luna.h"

#include <algorithm>
#include <cmath>

#include "calc/moon/busqueda.h"
#include "calc/moon/posicion_ecliptica.h"
#include "calc/moon/posicion_luna.h"
#include "calc/moon/radianes.h"
#include "calc/moon/tiempo_dinamico.h"

namespace selvora {

namespace {

constexpr double kRadioEcuatorial = 6378.14;  // km
constexpr double kAchatamiento = 0.99664719;  // b/a of the Earth's figure
// The upper limb at 34' of refraction below the ideal horizon.
constexpr double kRefraccion = 34.0 / 60;
constexpr double kHora = 1.0 / 24;

double Rango180(double grados) {
    const double r = ReducirGrados(grados);
    return r > 180 ? r - 360 : r;
}

// The altitude the centre has when the upper limb touches the refracted horizon.
double AlturaDelHorizonte(const LunaEnElCielo& luna) {
    return -kRefraccion - luna.semidiametro;
}

}  // namespace

LunaEnElCielo LunaDesde(Coordenadas lugar, double juliano) {
    const double jde = JulianoDinamico(juliano);
    const double T = SiglosDesdeJ2000(jde);
    const PosicionEcliptica luna = PosicionLuna(jde);
    const double epsilon = OblicuidadVerdadera(T) * kRad;
    const double lambda = luna.longitud * kRad, beta = luna.latitud * kRad;
    const double alfa = std::atan2(std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon),
                                   std::cos(lambda));
    const double delta =
        std::asin(std::sin(beta) * std::cos(epsilon) + std::cos(beta) * std::sin(epsilon) * std::sin(lambda));

    // Apparent sidereal time at Greenwich, from universal time.
    const double Tu = (juliano - 2451545.0) / 36525;
    const double media =
        280.46061837 + 360.98564736629 * (juliano - 2451545.0) + Tu * Tu * (0.000387933 - Tu / 38710000);
    const double sideral = media + NutacionEnLongitud(T) * std::cos(epsilon);
    const double H = (sideral + lugar.longitud) * kRad - alfa;

    // The observer's place: geocentric latitude and distance, in Earth radii.
    const double phi = lugar.latitud * kRad;
    const double u = std::atan(kAchatamiento * std::tan(phi));
    const double rhoSen = kAchatamiento * std::sin(u), rhoCos = std::cos(u);
    const double senPi = kRadioEcuatorial / luna.distancia;
    const double deltaAlfa =
        std::atan2(-rhoCos * senPi * std::sin(H), std::cos(delta) - rhoCos * senPi * std::cos(H));
    const double deltaT = std::atan2((std::sin(delta) - rhoSen * senPi) * std::cos(deltaAlfa),
                                     std::cos(delta) - rhoCos * senPi * std::cos(H));
    const double Ht = H - deltaAlfa;

    const double altura =
        std::asin(std::sin(phi) * std::sin(deltaT) + std::cos(phi) * std::cos(deltaT) * std::cos(Ht));
    // From the south (13.5), turned to start at the north.
    const double acimutSur =
        std::atan2(std::sin(Ht), std::cos(Ht) * std::sin(phi) - std::tan(deltaT) * std::cos(phi));
    // 358473400 / distance: the semidiameter in arcseconds at `distancia` km.
    const double semidiametro = 358473400 / luna.distancia / 3600;
    return {altura / kRad, ReducirGrados(acimutSur / kRad + 180), Rango180(Ht / kRad), semidiametro};
}

namespace {

// Events are found to about a tenth of a second.
constexpr double kTolerancia = 1e-6;

// How far the Moon is above the horizon a rise or set is read at, in degrees.
double SobreElHorizonte(Coordenadas lugar, double juliano) {
    const LunaEnElCielo luna = LunaDesde(lugar, juliano);
    return luna.altura - AlturaDelHorizonte(luna);
}

}  // namespace

std::vector<SucesoLuna> SucesosLuna(Coordenadas lugar, double desde, double hasta) {
    std::vector<SucesoLuna> sucesos;
    const auto altura = [&](double t) { return SobreElHorizonte(lugar, t); };
    const auto horario = [&](double t) { return LunaDesde(lugar, t).anguloHorario; };
    const auto agregar = [&](TipoSuceso s, double t) {
        if (t < desde || t >= hasta) return;
        const LunaEnElCielo luna = LunaDesde(lugar, t);
        sucesos.push_back({s, t, luna.acimut, luna.altura});
    };
    // Hourly samples over the span and an hour on each side.
    const int pasos = static_cast<int>(std::ceil((hasta - desde) / kHora)) + 2;
    std::vector<double> t(static_cast<size_t>(pasos) + 1), h(t.size()), H(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        t[i] = desde + (static_cast<double>(i) - 1) * kHora;
        const LunaEnElCielo luna = LunaDesde(lugar, t[i]);
        h[i] = luna.altura - AlturaDelHorizonte(luna);
        H[i] = luna.anguloHorario;
    }
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        // The transit: the hour angle passes from before the meridian to after it.
        if (H[i] < 0 && H[i + 1] >= 0)
            agregar(TipoSuceso::kCulminacion, RaizEntre(horario, t[i], t[i + 1], kTolerancia));
        // A rise or a set: the altitude crosses the horizon's within the hour.
        if ((h[i] < 0) != (h[i + 1] < 0)) {
            agregar(h[i] < 0 ? TipoSuceso::kSalida : TipoSuceso::kPuesta,
                    RaizEntre(altura, t[i], t[i + 1], kTolerancia));
            continue;
        }
        // Both ends on one side, and the Moon may yet have grazed the horizon
        // within the hour: the parabola through this sample and its
        // neighbours says where its extreme lies, and a rise and a set are
        // found on either side of it when the altitude there crosses.
        if (i == 0) continue;
        const double a = (h[i + 1] + h[i - 1]) / 2 - h[i], b = (h[i + 1] - h[i - 1]) / 2;
        if (a == 0) continue;
        const double x = -b / (2 * a);  // in hours from t[i]
        if (x <= 0 || x >= 1) continue;
        const double extremo = t[i] + x * kHora, enExtremo = altura(extremo);
        if ((enExtremo < 0) == (h[i] < 0)) continue;
        const bool arriba = h[i] < 0;  // below at both ends, above at the extreme
        agregar(arriba ? TipoSuceso::kSalida : TipoSuceso::kPuesta,
                RaizEntre(altura, t[i], extremo, kTolerancia));
        agregar(arriba ? TipoSuceso::kPuesta : TipoSuceso::kSalida,
                RaizEntre(altura, extremo, t[i + 1], kTolerancia));
    }
    std::sort(sucesos.begin(), sucesos.end(),
              [](const SucesoLuna& x, const SucesoLuna& y) { return x.juliano < y.juliano; });
    return sucesos;
}

}  // namespace selvora

#include "superficie.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace selvora {
namespace {

double Rad(double grados) {
    return grados * M_PI / 180.0;
}

double Suave(double desde, double hasta, double x) {
    const double t = std::clamp((x - desde) / (hasta - desde), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Value noise on a lattice in space, so the texture sits on the sphere itself
// and has no seam or pole.
double Azar(int x, int y, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffffff) / double(0xffffff);
}

double Ruido(Vec3 p) {
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y)),
              z = static_cast<int>(std::floor(p.z));
    const double fx = Suave(0, 1, p.x - x), fy = Suave(0, 1, p.y - y), fz = Suave(0, 1, p.z - z);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    const double a = lerp(Azar(x, y, z), Azar(x + 1, y, z), fx);
    const double b = lerp(Azar(x, y + 1, z), Azar(x + 1, y + 1, z), fx);
    const double c = lerp(Azar(x, y, z + 1), Azar(x + 1, y, z + 1), fx);
    const double d = lerp(Azar(x, y + 1, z + 1), Azar(x + 1, y + 1, z + 1), fx);
    return lerp(lerp(a, b, fy), lerp(c, d, fy), fz);
}

// Fractal noise between about 0 and 1.
double Fractal(Vec3 p, double frecuencia, int octavas) {
    double suma = 0, peso = 0.5, total = 0;
    for (int i = 0; i < octavas; ++i) {
        suma += peso * Ruido(frecuencia * p);
        total += peso;
        peso *= 0.5;
        frecuencia *= 2.03;
    }
    return suma / total;
}

struct Mancha {
    double lat, lon, radio, oscuridad;
};

// The maria and dark-floored plains, each as one or more round patches whose
// ragged edges come from the noise. Radii are angular, in degrees.
const std::vector<Mancha> kMares = {
    // Oceanus Procellarum, long and irregular along the western side.
    {40, -50, 8, 0.7},
    {32, -60, 10, 0.72},
    {24, -52, 11, 0.74},
    {14, -58, 12, 0.76},
    {6, -48, 10, 0.74},
    {-3, -52, 9, 0.72},
    {-8, -43, 7, 0.7},
    {18, -42, 8, 0.72},
    {0, -63, 7, 0.7},
    {28, -40, 6, 0.72},
    {-13, -35, 5, 0.66},
    {10, -40, 7, 0.7},
    // Mare Imbrium and Sinus Iridum; to the west Imbrium opens into Procellarum.
    {30, -34, 7, 0.76},
    {22, -28, 5, 0.72},
    {33, -16, 16, 0.8},
    {38, -26, 9, 0.8},
    {27, -8, 9, 0.78},
    {44.5, -31.5, 4.5, 0.74},
    // Mare Frigoris, a thin band across the north.
    {59, -45, 4, 0.52},
    {57.5, -37, 4.5, 0.56},
    {56, -29, 4.5, 0.58},
    {55.5, -21, 4.5, 0.58},
    {55.5, -13, 4.5, 0.58},
    {56, -5, 4.5, 0.58},
    {56.5, 3, 4.5, 0.58},
    {57, 11, 4.5, 0.56},
    {57, 19, 4.2, 0.55},
    {56.5, 27, 4, 0.52},
    {55.5, 34, 3.8, 0.5},
    {54.5, 41, 3.5, 0.48},
    // Mare Serenitatis, lighter in the middle, with a darker rim, opening south
    // into Mare Tranquillitatis, the darkest of the eastern seas.
    {28, 17.5, 10.5, 0.66},
    {22, 21, 4, 0.78},
    {18, 25, 5, 0.8},
    {8, 30, 10, 0.86},
    {14, 24, 6, 0.84},
    {5, 37, 7, 0.84},
    {0, 27, 6, 0.8},
    {-3, 35, 5, 0.82},
    // Mare Crisium, a separate oval near the eastern limb.
    {17, 59, 8.5, 0.86},
    // Mare Fecunditatis, joined to Tranquillitatis, and Mare Nectaris below them.
    {-5, 50, 8, 0.76},
    {-12, 52, 7, 0.76},
    {0, 54, 5, 0.74},
    {-2, 43, 5, 0.78},
    {-15.2, 35.5, 5.5, 0.76},
    {-9, 33, 3.5, 0.76},
    // Mare Nubium, Mare Cognitum, Mare Humorum, Mare Insularum.
    {-21, -16.6, 10.5, 0.64},
    {-14, -12, 6, 0.6},
    {-10, -23, 6, 0.7},
    {-24.4, -38.6, 6.3, 0.8},
    {7.5, -30.9, 7.5, 0.62},
    // Mare Vaporum, Sinus Medii, Sinus Aestuum, Palus Putredinis, Lacus Somniorum, Lacus Mortis.
    {13.3, 3.6, 4, 0.72},
    {2.4, 1.7, 3.5, 0.56},
    {11, -8.8, 4, 0.72},
    {26.5, 0.4, 3.5, 0.5},
    {38, 29, 5, 0.44},
    {45, 27.2, 2.5, 0.5},
    // Small seas near the eastern limb.
    {1.1, 65.1, 2.5, 0.62},
    {6.8, 68.4, 2.5, 0.62},
    {13.3, 86.1, 4, 0.62},
    {-1.3, 87.5, 5, 0.62},
    {56.8, 81.5, 4, 0.6},
    {-38.9, 88, 5, 0.5},
    // Dark crater floors: Grimaldi, Riccioli, Plato, Endymion.
    {-5.2, -68.6, 2.7, 0.95},
    {-3.3, -74.6, 1.8, 0.8},
    {51.6, -9.4, 1.5, 0.9},
    {53.9, 57, 1.8, 0.75},
};

struct Crater {
    double lat, lon, radio;  ///< degrees
    double brillo;           ///< added to the albedo inside and around the crater
};

// Large named craters that show as shapes of their own.
const std::vector<Crater> kCraters = {
    {-58.4, -14.4, 3.8, 0.02}, {-9.3, -1.9, 2.6, -0.04},  {-13.4, -3.2, 1.9, 0},
    {-18.2, -1.9, 1.6, 0.02},  {-11.7, 4.3, 2.2, 0},      {-5.1, 5.2, 2.4, -0.02},
    {-11.4, 26.4, 1.65, 0.06}, {-13.2, 24.0, 1.6, 0},     {-18.1, 23.4, 1.7, 0},
    {-42, 14, 1.9, 0},         {-41.1, 6.0, 2.1, 0},      {-33, 0.7, 2.3, 0},
    {-50.5, -6.2, 2.9, 0},     {-49.5, -21.7, 2.4, 0},    {-44.4, -55.1, 3.8, -0.05},
    {-17.6, -40.1, 1.8, 0.02}, {-20.7, -22.2, 1.0, 0.08}, {14.5, -11.3, 1.0, 0.04},
    {29.7, -4.0, 1.4, -0.05},  {50.2, 17.4, 1.4, 0.04},   {44.3, 16.3, 1.1, 0.04},
    {31.8, 29.9, 1.6, 0.02},   {-8.9, 61.1, 2.2, 0.08},   {-25.3, 60.4, 3.0, 0.04},
    {-16.4, 61.6, 2.4, 0},     {-45, 40, 3.2, 0},         {-29.7, 32.2, 1.5, 0},
    {-21.5, 33.2, 2.0, -0.03}, {27.7, 56, 2.1, 0},        {46.7, 44.4, 1.4, 0.03},
    {46.7, 39.1, 1.2, 0.03},   {2.2, -67.6, 1.9, 0},      {63.5, -63, 2.0, 0},
    {-26, -5, 1.6, 0},         {-36, -26, 1.8, 0},        {-60, 30, 2.5, 0},
    {-63, -35, 2.2, 0},        {-70, -5, 2.5, 0},         {60, -30, 2.0, 0},
    {67, 20, 2.2, 0},
};

struct Rayo {
    double rumbo, largo;  ///< bearing from north towards east, and length; degrees
};

struct CraterRadiado {
    Crater crater;
    double anchoRayo;  ///< half-width of a ray, degrees
    std::vector<Rayo> rayos;
};

// The young craters whose bright rays a person picks out at full moon.
const std::vector<CraterRadiado> kRadiados = {
    {{-43.3, -11.2, 1.45, 0.42},
     2.0,
     {{18, 75},
      {4, 42},
      {345, 38},
      {322, 32},
      {298, 40},
      {268, 34},
      {240, 26},
      {205, 22},
      {175, 20},
      {150, 26},
      {128, 34},
      {100, 30},
      {72, 40},
      {50, 48},
      {34, 36}}},
    {{9.6, -20.1, 1.5, 0.32},
     1.6,
     {{0, 12},
      {30, 10},
      {60, 14},
      {95, 10},
      {125, 12},
      {160, 14},
      {195, 11},
      {225, 13},
      {255, 10},
      {285, 14},
      {315, 11},
      {340, 13}}},
    {{8.1, -38.0, 0.55, 0.34},
     1.3,
     {{10, 8}, {55, 9}, {100, 7}, {150, 9}, {200, 8}, {245, 9}, {290, 8}, {330, 9}}},
    {{23.7, -47.4, 0.6, 0.5}, 1.0, {{40, 6}, {110, 5}, {170, 6}, {230, 5}, {300, 6}}},
    {{16.1, 46.8, 0.45, 0.34}, 1.2, {{200, 10}, {235, 12}, {270, 11}, {305, 12}, {340, 9}}},
    {{73.4, -10.1, 0.8, 0.26}, 1.2, {{160, 14}, {200, 12}, {120, 10}, {240, 10}}},
    {{-32.5, 54.2, 0.4, 0.3}, 1.0, {{300, 10}, {340, 8}, {250, 8}}},
    {{-33.5, 60.5, 0.4, 0.3}, 1.0, {{0, 12}, {320, 14}, {30, 10}}},
    {{-24.5, -63.7, 0.35, 0.28}, 1.0, {{20, 10}, {80, 12}, {140, 10}}},
    {{8.1, -77.6, 0.4, 0.26}, 1.0, {{60, 12}, {100, 12}, {20, 10}}},
    {{-1.9, 47.6, 0.3, 0.26}, 0.8, {{275, 9}, {268, 8}}},
    {{16.3, 16.0, 0.4, 0.34}, 0.8, {}},
    {{-0.4, 32.7, 0.3, 0.36}, 0.8, {}},
    {{61.8, 50.3, 0.5, 0.22}, 1.0, {{200, 8}, {250, 8}}},
};

struct Lugar {
    Vec3 centro, este, norte;
    double cosAlcance;  ///< points with a smaller dot product lie out of reach
};

Lugar Situar(double lat, double lon, double alcanceGrados) {
    const Vec3 c = PuntoSelenografico(lat, lon);
    Vec3 este = Cross({0, 1, 0}, c);
    este = Dot(este, este) < 1e-12 ? Vec3{1, 0, 0} : Normalize(este);
    return {c, este, Cross(c, este), std::cos(Rad(std::min(alcanceGrados, 179.0)))};
}

struct CraterColocado {
    Crater crater;
    Lugar lugar;
    double profundidad;  ///< bowl depth over radius: steeper for small fresh craters
};

std::vector<CraterColocado> ColocarCraters() {
    std::vector<CraterColocado> todos;
    for (const Crater& c : kCraters) todos.push_back({c, Situar(c.lat, c.lon, c.radio * 1.6), 0.18});
    for (const CraterRadiado& r : kRadiados)
        todos.push_back({r.crater, Situar(r.crater.lat, r.crater.lon, r.crater.radio * 1.6), 0.3});
    // Smaller craters scattered at random (a fixed sequence, so every run draws
    // the same Moon) give the highlands their pitted look.
    uint32_t estado = 20040121u;
    auto siguiente = [&estado] {
        estado = estado * 1664525u + 1013904223u;
        return (estado >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 500; ++i) {
        const double z = 2 * siguiente() - 1, fi = 2 * M_PI * siguiente();
        const double lat = std::asin(z) * 180 / M_PI, lon = fi * 180 / M_PI - 180;
        if (std::abs(lon) > 95) continue;  // far side: never seen
        const double radio = 0.35 + 2.2 * std::pow(siguiente(), 3.0);
        todos.push_back({{lat, lon, radio, 0.0}, Situar(lat, lon, radio * 1.6), 0.22});
    }
    return todos;
}

struct RadiadoColocado {
    const CraterRadiado* radiado;
    Lugar lugar;
};

std::vector<RadiadoColocado> ColocarRadiados() {
    std::vector<RadiadoColocado> todos;
    for (const CraterRadiado& r : kRadiados) {
        double largo = r.crater.radio * 4;
        for (const Rayo& rayo : r.rayos) largo = std::max(largo, rayo.largo);
        todos.push_back({&r, Situar(r.crater.lat, r.crater.lon, largo)});
    }
    return todos;
}

double Mar(Vec3 p) {
    static const std::vector<std::pair<Mancha, Lugar>> mares = [] {
        std::vector<std::pair<Mancha, Lugar>> v;
        for (const Mancha& m : kMares) v.push_back({m, Situar(m.lat, m.lon, m.radio * 1.8)});
        return v;
    }();
    // Warping the point before measuring distances turns round patches into
    // shores with bays and capes.
    const Vec3 q = Normalize(p + 0.13 * Vec3{Fractal(p + Vec3{11, 0, 0}, 6, 4) - 0.5,
                                             Fractal(p + Vec3{0, 23, 0}, 6, 4) - 0.5,
                                             Fractal(p + Vec3{0, 0, 37}, 6, 4) - 0.5});
    const double borde = Fractal(q, 16, 3) - 0.5;
    double oscuridad = 0;
    for (const auto& [mancha, lugar] : mares) {
        const double coseno = Dot(q, lugar.centro);
        if (coseno < lugar.cosAlcance) continue;
        const double t = std::acos(std::min(1.0, coseno)) / Rad(mancha.radio) + 0.35 * borde;
        oscuridad = std::max(oscuridad, mancha.oscuridad * (1 - Suave(0.8, 1.08, t)));
    }
    // Shades within a sea: lava flows of slightly different tone.
    return oscuridad * (0.88 + 0.24 * Fractal(q, 7, 3));
}

// Distance (degrees) and bearing (radians from north towards east) of `p` from a place.
void DistanciaYRumbo(Vec3 p, const Lugar& lugar, double& distancia, double& rumbo) {
    const double coseno = std::min(1.0, Dot(p, lugar.centro));
    distancia = std::acos(coseno) * 180 / M_PI;
    const Vec3 t = p - coseno * lugar.centro;
    rumbo = std::atan2(Dot(t, lugar.este), Dot(t, lugar.norte));
}

}  // namespace

Suelo SueloLunar(Vec3 p) {
    static const std::vector<CraterColocado> craters = ColocarCraters();
    static const std::vector<RadiadoColocado> radiados = ColocarRadiados();

    const double mar = Mar(p);
    // Highlands: bright, mottled, a little brighter towards the south.
    double albedo = 0.86 + 0.2 * (Fractal(p, 5, 5) - 0.5) + 0.05 * std::max(0.0, -p.y);
    albedo = albedo * (1 - 0.5 * mar);
    const double base = albedo;

    // Crater walls tilt the ground; only their slope is kept, added in the
    // tangent plane of the point.
    Vec3 inclinacion{0, 0, 0};
    for (const CraterColocado& c : craters) {
        if (Dot(p, c.lugar.centro) < c.lugar.cosAlcance) continue;
        double distancia, rumbo;
        DistanciaYRumbo(p, c.lugar, distancia, rumbo);
        const double t = distancia / c.crater.radio;
        // Maria flooded the older, smaller craters: they barely show there.
        const double peso = c.crater.brillo > 0.2 ? 1.0 : 1 - 0.75 * mar;
        // d(height)/d(distance) over the radius: a bowl inside, a rim just outside.
        double pendiente = t < 1 ? 2 * t * c.profundidad : 0;
        const double u = (t - 1) / 0.22;
        pendiente += -2 * u / 0.22 * std::exp(-u * u) * c.profundidad * 0.25;
        const Vec3 radial = std::sin(rumbo) * c.lugar.este + std::cos(rumbo) * c.lugar.norte;
        inclinacion = inclinacion + (-pendiente * peso) * radial;
        albedo += peso * (0.025 * std::exp(-u * u) - 0.015 * (t < 1 ? 1 : 0)) +
                  c.crater.brillo * (t < 1.05 ? 0.8 : 0);
    }

    for (const RadiadoColocado& r : radiados) {
        if (Dot(p, r.lugar.centro) < r.lugar.cosAlcance) continue;
        double distancia, rumbo;
        DistanciaYRumbo(p, r.lugar, distancia, rumbo);
        const Crater& c = r.radiado->crater;
        const double t = distancia / c.radio;
        // A bright blanket of ejecta around the crater, then the rays.
        albedo += c.brillo * 0.7 * std::exp(-std::pow((t - 1) / 1.6, 2)) * (t > 1 ? 1 : 0);
        const double grano = 0.4 + 1.2 * Fractal(p, 24, 3);  // rays are streaky, not smooth
        // A young crater sits in a darker collar; the rays begin beyond it.
        albedo -= c.brillo * 0.15 * std::exp(-std::pow((t - 1.6) / 0.5, 2));
        for (const Rayo& rayo : r.radiado->rayos) {
            const double delta = std::remainder(rumbo - Rad(rayo.rumbo), 2 * M_PI);
            if (std::abs(delta) > M_PI / 2 || t < 1) continue;
            const double lateral = std::sin(std::abs(delta)) * distancia;  // degrees across the ray
            const double ancho = r.radiado->anchoRayo * (0.8 + 1.4 * distancia / rayo.largo);
            const double alcance = Suave(1.5 * c.radio, 4 * c.radio, distancia) *
                                   (1 - Suave(0.3 * rayo.largo, rayo.largo, distancia));
            albedo += c.brillo * 0.42 * std::exp(-std::pow(lateral / ancho, 2)) * alcance * grano;
        }
    }
    // Towards the limb the slopes are seen edge-on; fading them out keeps
    // every tilted normal facing the viewer.
    const double cercaDelBorde = Suave(0.1, 0.45, p.z);
    return {std::clamp(albedo, 0.3, 1.6), base, Normalize(p + cercaDelBorde * inclinacion)};
}

}  // namespace selvora

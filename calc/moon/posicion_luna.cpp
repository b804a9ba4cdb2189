// Meeus, "Astronomical Algorithms", chapter 47, with the whole of his tables
// 47.A and 47.B: every term is a multiple of the four fundamental arguments
// D, M, M' and F, with a coefficient in millionths of a degree (longitude,
// latitude) or thousandths of a kilometre (distance).
#include "calc/moon/posicion_luna.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "calc/moon/radianes.h"

namespace selvora {

namespace {

struct TerminoLongitudDistancia {
    int8_t D, M, Mp, F;
    int32_t longitud, distancia;
};

struct TerminoLatitud {
    int8_t D, M, Mp, F;
    int32_t latitud;
};

// clang-format off
constexpr std::array<TerminoLongitudDistancia, 60> kLongitudDistancia = {{
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},       {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},      {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},       {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},           {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},      {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},        {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},        {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},           {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},        {1, 0, -2, 0, -487, -1739},       {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},       {1, 1, 1, 0, 351, 0},             {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},            {2, -1, 2, 0, 327, 0},            {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},            {2, 0, 3, 0, 294, 0},             {2, 0, -1, -2, 0, 8752},
}};

constexpr std::array<TerminoLatitud, 60> kLatitud = {{
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
}};
// clang-format on

// The mean distance, in km, the distance terms are added to.
constexpr double kDistanciaMedia = 385000.56;

// An angle of degrees in powers of T, reduced before it becomes radians so
// that the large rates of the Moon lose no precision.
double Radianes(double grados) {
    return ReducirGrados(grados) * kRad;
}

}  // namespace

PosicionEcliptica PosicionLuna(double jde) {
    const double T = SiglosDesdeJ2000(jde);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    // The mean longitude, the mean elongation, the Sun's and the Moon's mean
    // anomalies and the argument of latitude.
    const double Lp =
        ReducirGrados(218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841 - T4 / 65194000);
    const double D =
        Radianes(297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000);
    const double M = Radianes(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000);
    const double Mp =
        Radianes(134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000);
    const double F =
        Radianes(93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000);
    // The pull of Venus (A1) and of Jupiter (A2), and A3; the terms in L'
    // below come from the flattening of the Earth.
    const double A1 = Radianes(119.75 + 131.849 * T);
    const double A2 = Radianes(53.09 + 479264.290 * T);
    const double A3 = Radianes(313.45 + 481266.484 * T);
    // The eccentricity of the Earth's orbit decreases: terms in M are weighed
    // by E, those in 2M by E squared.
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double factorE[3] = {1.0, E, E * E};

    double sumaL = 0, sumaR = 0, sumaB = 0;
    for (const TerminoLongitudDistancia& t : kLongitudDistancia) {
        const double argumento = t.D * D + t.M * M + t.Mp * Mp + t.F * F;
        const double factor = factorE[t.M < 0 ? -t.M : t.M];
        sumaL += t.longitud * factor * std::sin(argumento);
        if (t.distancia != 0) sumaR += t.distancia * factor * std::cos(argumento);
    }
    for (const TerminoLatitud& t : kLatitud) {
        const double argumento = t.D * D + t.M * M + t.Mp * Mp + t.F * F;
        sumaB += t.latitud * factorE[t.M < 0 ? -t.M : t.M] * std::sin(argumento);
    }
    const double LpRad = Lp * kRad;
    sumaL += 3958 * std::sin(A1) + 1962 * std::sin(LpRad - F) + 318 * std::sin(A2);
    sumaB += -2235 * std::sin(LpRad) + 382 * std::sin(A3) + 175 * std::sin(A1 - F) + 175 * std::sin(A1 + F) +
             127 * std::sin(LpRad - Mp) - 115 * std::sin(LpRad + Mp);

    return {ReducirGrados(Lp + sumaL / 1e6 + NutacionEnLongitud(T)), sumaB / 1e6,
            kDistanciaMedia + sumaR / 1000};
}

}  // namespace selvora

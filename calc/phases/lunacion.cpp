// Meeus's series for the principal phases with this program's constants: every
// stage rounded to 5 decimals, angles kept unreduced, terms summed in row order.
#include "calc/phases/lunacion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "calc/phases/fase.h"
#include "calc/phases/fases.h"

namespace selvora {

namespace {

constexpr double kPi = 3.14159265358979;

// Each periodic term is coefficient x factor x sin(argument); the factor is
// 1, E or E squared.
enum Factor { kUno, kE, kE2 };
// One row of a phase table; its position in the table picks its argument in SumaPeriodica's list,
// so the three tables and that list must keep the same row order.
struct Termino {
    double coeficiente;
    Factor factor;
};

// Rows 1 to 25 for new and full moon; the quarters use rows 1 to 24 and 26.
constexpr int kFilas = 26;
// A zero coefficient marks a row this kind of phase does not use: row 26 here and in kLlena, row
// 25 in kCuartos.
constexpr std::array<Termino, kFilas> kNueva = {{
    {-0.40720, kUno}, {0.17241, kE},   {0.01608, kUno},  {0.01039, kUno},  {0.00739, kE},
    {-0.00514, kE},   {0.00208, kE2},  {-0.00111, kUno}, {-0.00057, kUno}, {0.00056, kE},
    {-0.00042, kUno}, {0.00042, kE},   {0.00038, kE},    {-0.00024, kE},   {-0.00017, kUno},
    {-0.00007, kUno}, {0.00004, kUno}, {0.00004, kUno},  {0.00003, kUno},  {0.00003, kUno},
    {-0.00003, kUno}, {0.00003, kUno}, {-0.00002, kUno}, {-0.00002, kUno}, {0.00002, kUno},
    {0.0, kUno},
}};
constexpr std::array<Termino, kFilas> kLlena = {{
    {-0.40614, kUno}, {0.17302, kE},   {0.01614, kUno},  {0.01043, kUno},  {0.00734, kE},
    {-0.00515, kE},   {0.00209, kE2},  {-0.00111, kUno}, {-0.00057, kUno}, {0.00056, kE},
    {-0.00042, kUno}, {0.00042, kE},   {0.00038, kE},    {-0.00024, kE},   {-0.00017, kUno},
    {-0.00007, kUno}, {0.00004, kUno}, {0.00004, kUno},  {0.00003, kUno},  {0.00003, kUno},
    {-0.00003, kUno}, {0.00003, kUno}, {-0.00002, kUno}, {-0.00002, kUno}, {0.00002, kUno},
    {0.0, kUno},
}};
constexpr std::array<Termino, kFilas> kCuartos = {{
    {-0.62801, kUno}, {0.17172, kE},    {0.00862, kUno},  {0.00804, kUno}, {0.00454, kE},    {-0.01183, kE},
    {0.00204, kE2},   {-0.00180, kUno}, {-0.00070, kUno}, {0.00027, kE},   {-0.00040, kUno}, {0.00032, kE},
    {0.00032, kE},    {-0.00034, kE},   {-0.00017, kUno}, {-0.00028, kE2}, {0.00002, kUno},  {0.00003, kUno},
    {0.00003, kUno},  {0.00004, kUno},  {-0.00004, kUno}, {0.00002, kUno}, {-0.00005, kUno}, {-0.00002, kUno},
    {0.0, kUno},      {0.00004, kUno},
}};

// Lunations of the years 0 to 10100 have T between -25 and 100, where E stays
// between 0.67 and 1.06.
constexpr double kCotaE = 1.1;
// The largest size the quarter correction W can reach, with every cosine taken as 1 or -1 and E at
// its bound: 0.00306 + 0.000418 + 0.00026 + 0.00006 = 0.003798 days.
constexpr double kCotaW = 0.00306 + 0.00038 * kCotaE + 0.00026 + 3 * 0.00002;

// The sum of the coefficients' magnitudes, worked out at compile time for the bound of
// CotaTerminosPeriodicos.
constexpr double SumaAbsoluta(const std::array<Termino, kFilas>& tabla) {
    double suma = 0;
    for (const Termino& t : tabla) suma += (t.coeficiente < 0 ? -t.coeficiente : t.coeficiente);
    return suma;
}

struct Angulos {
    double E, M, Mp, F, Om;
};

// E is a plain factor and is only rounded; M, Mp, F and Om are rounded to 5 decimals in degrees
// and again after conversion to radians.
Angulos CalcularAngulos(double k, double T) {
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    Angulos a;
    a.E = Redondear(1 - 0.002516 * T - 0.0000074 * T2, 5);
    a.M = GradosARadianes(Redondear(2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3, 5));
    a.Mp = GradosARadianes(
        Redondear(201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4, 5));
    a.F = GradosARadianes(
        Redondear(160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4, 5));
    a.Om = GradosARadianes(Redondear(124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3, 5));
    return a;
}

double SumaPeriodica(const std::array<Termino, kFilas>& tabla, const Angulos& a) {
    const double M = a.M, Mp = a.Mp, F = a.F, Om = a.Om;
    const std::array<double, kFilas> argumentos = {
        Mp,
        M,
        2 * Mp,
        2 * F,
        Mp - M,
        Mp + M,
        2 * M,
        Mp - 2 * F,
        Mp + 2 * F,
        2 * Mp + M,
        3 * Mp,
        M + 2 * F,
        M - 2 * F,
        2 * Mp - M,
        Om,
        Mp + 2 * M,
        2 * Mp - 2 * F,
        3 * M,
        Mp + M - 2 * F,
        2 * Mp + 2 * F,
        Mp + M + 2 * F,
        Mp - M + 2 * F,
        Mp - M - 2 * F,
        3 * Mp + M,
        4 * Mp,
        Mp - 2 * M,
    };
    // Indexed by Factor, so kUno reads 1, kE reads E and kE2 reads E squared.
    const std::array<double, 3> factores = {1.0, a.E, a.E * a.E};
    double suma = 0;
    for (int fila = 0; fila < kFilas; ++fila) {
        const Termino& t = tabla[fila];
        if (t.coeficiente == 0.0) continue;  // the row this kind of phase does not use
        suma += t.coeficiente * factores[t.factor] * std::sin(argumentos[fila]);
    }
    return suma;
}

// The quarters' extra correction W, in days; FaseDeLunacion adds it for the first quarter and
// subtracts it for the last, after S has been rounded.
double CorreccionCuartos(const Angulos& a) {
    return 0.00306 - 0.00038 * a.E * std::cos(a.M) + 0.00026 * std::cos(a.Mp) -
           0.00002 * std::cos(a.Mp - a.M) + 0.00002 * std::cos(a.Mp + a.M) + 0.00002 * std::cos(2 * a.F);
}

// Julian centuries from k = 0, rounded like every other stage: k = 1236.85 gives T = 1.
double SiglosDeLunacion(double k) {
    return Redondear(k / 1236.85, 5);
}

}  // namespace

double Redondear(double x, int n) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    // Powers 0 to 8 come from the table as exact doubles; any other n falls back on pow. Halves go
    // to even: Redondear(0.125, 2) scales to 12.5 and gives 0.12.
    const double escala = n >= 0 && n <= 8 ? kPotencias[n] : std::pow(10.0, n);
    return std::nearbyint(x * escala) / escala;  // the default rounding mode sends halves to even
}

double GradosARadianes(double grados) {
    return Redondear(grados * kPi / 180, 5);
}

// The anchor's year plus its days since 1 January over 365, leap years included, counted in
// lunations from 2000: an anchor of 15/3/2004 has n = 74, so (4 + 74/365) x 12.3685 = 51.98 and k
// = 52.
double NumeroLunacion(Fecha fecha) {
    using namespace std::chrono;
    const Fecha ancla = ConstruirFecha(int{fecha.year()}, static_cast<int>(unsigned{fecha.month()}) - 1,
                                       static_cast<int>(unsigned{fecha.day()}));
    const int y = int{ancla.year()};
    const double n = (sys_days{ancla} - sys_days{ancla.year() / January / 1}).count();
    return Redondear((y + n / 365 - 2000) * 12.3685, 0);
}

// Phase 3 gives (3 - 1) x 0.25 = 0.5, the full moon half a lunation after the new moon of the same
// k.
double FraccionDeFase(int16_t fase) {
    const std::optional<Fase> principal = FaseDeNumero(fase);
    return principal ? (Numero(*principal) - 1) * 0.25 : 0.0;
}

// T is taken from k after its own rounding, and the whole polynomial is rounded once at the end.
double FaseMedia(double k) {
    const double T = SiglosDeLunacion(k);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    return Redondear(
        kNuevaMediaCero + kLunacionMedia * k + 0.0001337 * T2 - 0.00000015 * T3 + 0.00000000073 * T4, 5);
}

double FaseDeLunacion(double k, int16_t fase) {
    const double jde0 = FaseMedia(k);
    const std::optional<Fase> principal = FaseDeNumero(fase);
    // A number outside 1 to 4 never reaches the angles or the tables: the mean phase is returned,
    // already at 5 decimals.
    if (!principal) return Redondear(jde0, 5);
    const Angulos a = CalcularAngulos(k, SiglosDeLunacion(k));
    double S;
    if (*principal == Fase::kNueva) {
        S = Redondear(SumaPeriodica(kNueva, a), 5);
    } else if (*principal == Fase::kLlena) {
        S = Redondear(SumaPeriodica(kLlena, a), 5);
    } else {
        S = Redondear(SumaPeriodica(kCuartos, a), 5);
        S = *principal == Fase::kCreciente ? S + CorreccionCuartos(a) : S - CorreccionCuartos(a);
    }
    return Redondear(jde0 + S, 5);
}

// Bounds how far FaseDeLunacion lies from FaseMedia: the largest magnitude sum of any table times
// kCotaE squared covers every row, since 1, E and E squared each stay below it, and W's bound is
// added for the quarters.
double CotaTerminosPeriodicos() {
    constexpr double kMayorSuma =
        std::max({SumaAbsoluta(kNueva), SumaAbsoluta(kLlena), SumaAbsoluta(kCuartos)});
    // Rounding of S and of the result adds at most a hundred-thousandth each.
    return kMayorSuma * kCotaE * kCotaE + kCotaW + 2e-5;
}

}  // namespace selvora

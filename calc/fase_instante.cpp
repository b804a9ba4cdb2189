// The public phase instant and the rounding every stage of the series uses.
#include <chrono>
#include <cmath>
#include <limits>

#include "calendario.h"
#include "fases.h"
#include "lunacion.h"

namespace selvora {

namespace {
constexpr double kPi = 3.14159265358979;
}  // namespace

double Redondear(double x, int n) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double escala = n >= 0 && n <= 8 ? kPotencias[n] : std::pow(10.0, n);
    return std::nearbyint(x * escala) / escala;  // the default rounding mode sends halves to even
}

double GradosARadianes(double grados) {
    return Redondear(grados * kPi / 180, 5);
}

double CalcularFase(double fecha, int16_t fase) {
    using namespace std::chrono;
    constexpr sys_days kOrigen = year{1899} / December / 30;
    constexpr double kPrimero = (sys_days{year{kAnioMinimo} / January / 1} - kOrigen).count();
    constexpr double kTrasUltimo = (sys_days{year{kAnioMaximo} / December / 31} - kOrigen).count() + 1;
    if (!(fecha >= kPrimero && fecha < kTrasUltimo)) return std::numeric_limits<double>::quiet_NaN();
    return FaseDeLunacion(NumeroLunacion(FechaDeValor(fecha)) + FraccionDeFase(fase), fase);
}

}  // namespace selvora

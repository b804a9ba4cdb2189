// The public phase instant: a date value and a phase number to the series of lunacion.h.
#include <chrono>
#include <limits>

#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"
#include "calc/phases/lunacion.h"

namespace selvora {

double CalcularFase(double fecha, int16_t fase) {
    using namespace std::chrono;
    constexpr sys_days kOrigen = year{1899} / December / 30;
    constexpr double kPrimero = (sys_days{year{kAnioMinimo} / January / 1} - kOrigen).count();
    constexpr double kTrasUltimo = (sys_days{year{kAnioMaximo} / December / 31} - kOrigen).count() + 1;
    if (!(fecha >= kPrimero && fecha < kTrasUltimo)) return std::numeric_limits<double>::quiet_NaN();
    return FaseDeLunacion(NumeroLunacion(FechaDeValor(fecha)) + FraccionDeFase(fase), fase);
}

}  // namespace selvora

// The Sun's and the Moon's places and the Moon's fraction on the worked
// examples of Meeus's "Astronomical Algorithms" (2nd ed.), and the waxing and
// waning on either side of the phase series' instants.
#include <gtest/gtest.h>

#include <functional>

#include "calc/moon/iluminacion.h"
#include "calc/moon/posicion_luna.h"
#include "calc/moon/posicion_sol.h"
#include "calc/phases/fase.h"
#include "calc/phases/lunacion.h"

namespace selvora {
namespace {

// The nutation is the four-term form, within half an arcsecond of the full
// one the examples use.
constexpr double kMedioSegundo = 0.5 / 3600;

struct Ejemplo {
    const char* nombre;
    std::function<double()> calculado;
    double esperado, tolerancia;
};

TEST(Iluminacion, WorkedExamples) {
    const double jde25b = 2448908.5;  // 1992 October 13, 0h TD
    const double jde47a = 2448724.5;  // 1992 April 12, 0h TD
    const Ejemplo ejemplos[] = {
        // 25.b: 199 deg 54' 21.818", latitude +0.62", R 0.99760775 AU.
        {"25.b Sun's apparent longitude", [&] { return PosicionSol(jde25b).longitud; }, 199.9060606,
         kMedioSegundo},
        {"25.b Sun's distance, km", [&] { return PosicionSol(jde25b).distancia; }, 0.99760775 * 149597870.7,
         15},
        {"25.b Sun's latitude", [&] { return PosicionSol(jde25b).latitud; }, 0.62 / 3600, 0.01 / 3600},
        {"47.a Moon's apparent longitude", [&] { return PosicionLuna(jde47a).longitud; }, 133.167265,
         kMedioSegundo},
        {"47.a Moon's latitude", [&] { return PosicionLuna(jde47a).latitud; }, -3.229126, 1e-6},
        {"47.a Moon's distance, km", [&] { return PosicionLuna(jde47a).distancia; }, 368409.7, 0.1},
        {"48.a phase angle", [&] { return CalcularIluminacionDinamica(jde47a).anguloFase; }, 69.0756, 1e-4},
        {"48.a fraction", [&] { return CalcularIluminacionDinamica(jde47a).fraccion; }, 0.6786, 1e-4},
    };
    for (const Ejemplo& e : ejemplos) EXPECT_NEAR(e.calculado(), e.esperado, e.tolerancia) << e.nombre;
}

// An hour before and after the series' full and new moons of lunations from
// 1903 to 2080: the Moon moves half a degree an hour from the Sun, the series
// lies within two minutes of the true instants.
TEST(Iluminacion, WaxesUpToFullMoonAndWanesAfter) {
    struct Caso {
        Fase fase;
        double horas;
        bool creciente;
    };
    constexpr Caso kCasos[] = {
        {Fase::kLlena, -1, true},
        {Fase::kLlena, +1, false},
        {Fase::kNueva, -1, false},
        {Fase::kNueva, +1, true},
    };
    for (double k : {-1200.0, -1.0, 0.0, 301.0, 1000.0}) {
        for (const Caso& c : kCasos) {
            const double instante = FaseDeLunacion(k + FraccionDeFase(Numero(c.fase)), Numero(c.fase));
            const IluminacionLuna luna = CalcularIluminacion(instante + c.horas / 24);
            EXPECT_EQ(luna.creciente, c.creciente) << "lunation " << k << " " << Nombres(c.fase).tabla << " "
                                                   << c.horas << " h, elongation " << luna.elongacion;
        }
    }
}

}  // namespace
}  // namespace selvora

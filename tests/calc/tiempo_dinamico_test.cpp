// Delta T and the dynamical time the Sun's and the Moon's places are computed in.
#include <gtest/gtest.h>

#include <initializer_list>

#include "calc/moon/tiempo_dinamico.h"

namespace selvora {
namespace {

// Delta T at the centres of four of the polynomials, and at the joins between
// them: each meets the next within a quarter of a second, so a wrong
// coefficient shows as a jump. Against the observed delta T of 1900 to 2004
// it is held in iluminacion_verdadera_test.cpp.
TEST(TiempoDinamico, DeltaTAndItsJoins) {
    struct Valor {
        double anio, segundos, tolerancia;
    };
    for (const Valor& v : std::initializer_list<Valor>{
             {1000, 1574.2, 0.05}, {1900, -2.79, 0.01}, {1950, 29.07, 0.01}, {2000, 63.86, 0.01}})
        EXPECT_NEAR(DeltaT(v.anio), v.segundos, v.tolerancia) << v.anio;
    for (double junta : {-500, 500, 1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150})
        EXPECT_NEAR(DeltaT(junta - 1e-9), DeltaT(junta), 0.3) << junta;
    // A Julian day of 2000 moves by the same 63.86 seconds.
    EXPECT_NEAR((JulianoDinamico(2451544.5) - 2451544.5) * 86400, 63.86, 0.01);
}

}  // namespace
}  // namespace selvora

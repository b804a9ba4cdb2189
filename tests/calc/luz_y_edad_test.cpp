// The lit fraction and the age in words: the roundings at their edges, and
// one instant worked out against an independent ephemeris.
#include "calc/moon/luz_y_edad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace selvora {
namespace {

// To the nearest: 0 % and 100 % only for a Moon within half a percent of them.
TEST(LuzYEdad, TheFractionToTheNearestPercentAndTenth) {
    const struct {
        double fraccion;
        std::string entera, decimal;
    } casos[] = {
        {0.0, "Iluminada al 0 %", "Iluminada al 0,0 %"},
        {0.00049, "Iluminada al 0 %", "Iluminada al 0,0 %"},
        {0.00051, "Iluminada al 0 %", "Iluminada al 0,1 %"},
        {0.00499, "Iluminada al 0 %", "Iluminada al 0,5 %"},
        {0.00501, "Iluminada al 1 %", "Iluminada al 0,5 %"},
        {0.34249, "Iluminada al 34 %", "Iluminada al 34,2 %"},
        {0.34251, "Iluminada al 34 %", "Iluminada al 34,3 %"},
        {0.5, "Iluminada al 50 %", "Iluminada al 50,0 %"},
        {0.99499, "Iluminada al 99 %", "Iluminada al 99,5 %"},
        {0.99501, "Iluminada al 100 %", "Iluminada al 99,5 %"},
        {0.99949, "Iluminada al 100 %", "Iluminada al 99,9 %"},
        {0.99951, "Iluminada al 100 %", "Iluminada al 100,0 %"},
        {1.0, "Iluminada al 100 %", "Iluminada al 100,0 %"},
        // Out of the disc's range or no number at all: its nearest end, never a negative share.
        {-0.001, "Iluminada al 0 %", "Iluminada al 0,0 %"},
        {NAN, "Iluminada al 0 %", "Iluminada al 0,0 %"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoIluminadaEntera(c.fraccion), c.entera) << c.fraccion;
        EXPECT_EQ(TextoIluminadaDecimal(c.fraccion), c.decimal) << c.fraccion;
    }
}

TEST(LuzYEdad, TheAgeSinceTheNewMoon) {
    EXPECT_EQ(TextoDesdeLaNueva(4.25), "4 días y 6 horas desde la Luna Nueva");
    EXPECT_EQ(TextoDesdeLaNueva(0.01), "0 horas desde la Luna Nueva");
    EXPECT_EQ(TextoDesdeLaNueva(NAN), "");
    EXPECT_EQ(TextoDesdeLaNueva(-1), "");
}

// 1/1/2004 at 12:00 UT: the new moon of 23/12/2003 at 9:43 UT was 9 days and
// 2 hours before, and the disc 69.8 % lit (PyEphem 4.1: 69.75 %).
TEST(LuzYEdad, TheToolTipAndTheDescriptionOfAnInstant) {
    const double juliano = 2453006.0;
    EXPECT_EQ(ConsejoLuna(juliano), "Iluminada al 70 % · 9 días y 2 horas desde la Luna Nueva");
    EXPECT_EQ(DescripcionLuna(juliano), "Iluminada al 70 %, 9 días y 2 horas desde la Luna Nueva");
}

}  // namespace
}  // namespace selvora

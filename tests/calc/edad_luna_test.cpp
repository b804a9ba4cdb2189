// The Moon's age against the phase series it is read from, and as words.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/moon/edad_luna.h"
#include "calc/phases/fase.h"
#include "calc/phases/lunacion.h"

namespace selvora {
namespace {

constexpr double kMinuto = 1.0 / 1440;

double Nueva(double k) {
    return FaseDeLunacion(k, Numero(Fase::kNueva));
}

// At the series' new moon, a minute before and a minute after, for lunations
// from 1804 to 2096 and one that is a fortieth of a day longer than the mean.
TEST(EdadLuna, CountsFromTheSeriesNewMoon) {
    for (double k : {-2430.0, -1.0, 0.0, 297.0, 1191.0}) {
        const double nueva = Nueva(k);
        EXPECT_EQ(NuevaAnterior(nueva), nueva) << k;
        EXPECT_EQ(EdadLuna(nueva), 0.0) << k;
        EXPECT_NEAR(EdadLuna(nueva + kMinuto), kMinuto, 1e-9) << k;
        // A minute before, the age of the lunation before: its whole length.
        const double anterior = EdadLuna(nueva - kMinuto);
        EXPECT_NEAR(anterior, nueva - Nueva(k - 1) - kMinuto, 1e-9) << k;
        EXPECT_TRUE(anterior > 29.2 && anterior < 29.9) << k << ": " << anterior;
    }
}

// 2024-01-17 12h UT is six days after the new moon of 2024-01-11 near
// 11h59 (the series' instant, read as universal time).
TEST(EdadLuna, AKnownDate) {
    const double juliano = 2460327.0;
    EXPECT_EQ(NuevaAnterior(juliano), Nueva(297));
    EXPECT_EQ(EdadLuna(juliano), juliano - Nueva(297));
    EXPECT_NEAR(EdadLuna(juliano), 6.0, 0.002);
}

TEST(EdadLuna, NoAgeForAnInstantThatIsNoNumber) {
    for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(std::isnan(EdadLuna(x))) << x;
}

TEST(EdadLuna, DaysAndHoursToTheNearestHour) {
    struct Caso {
        double dias;
        int enteros, horas;
    };
    constexpr Caso kCasos[] = {
        {0, 0, 0},
        {4 + 6.0 / 24, 4, 6},
        {4 + 6.4 / 24, 4, 6},
        {4 + 6.5 / 24, 4, 7},  // a half hour rounds up
        {4 + 23.4 / 24, 4, 23},
        {4 + 23.6 / 24, 5, 0},  // 24 hours carry into a day
        {0.4 / 24, 0, 0},
        {29 + 12.0 / 24, 29, 12},
        {29.999, 30, 0},
    };
    for (const Caso& c : kCasos) {
        const std::optional<DiasYHoras> partes = DividirEdad(c.dias);
        ASSERT_TRUE(partes) << c.dias;
        EXPECT_EQ(*partes, (DiasYHoras{c.enteros, c.horas})) << c.dias;
    }
    for (double x :
         {-0.01, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12})
        EXPECT_FALSE(DividirEdad(x)) << x;
}

TEST(EdadLuna, InWords) {
    struct Caso {
        DiasYHoras edad;
        const char* texto;
    };
    const Caso kCasos[] = {
        {{4, 6}, "4 días y 6 horas"}, {{1, 1}, "1 día y 1 hora"}, {{21, 21}, "21 días y 21 horas"},
        {{0, 5}, "5 horas"},          {{0, 1}, "1 hora"},         {{0, 0}, "0 horas"},
        {{5, 0}, "5 días"},           {{1, 0}, "1 día"},          {{1, 12}, "1 día y 12 horas"},
    };
    for (const Caso& c : kCasos) EXPECT_EQ(TextoEdad(c.edad), c.texto);
}

}  // namespace
}  // namespace selvora

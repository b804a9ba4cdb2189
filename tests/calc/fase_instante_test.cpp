#include <gtest/gtest.h>

#include <cmath>

#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"
#include "calc/phases/lunacion.h"

namespace selvora {
namespace {

using namespace std::chrono;

double Valor(int d, int m, int a) {
    return ValorFecha(Fecha{year{a}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}});
}

TEST(Redondear, SendsExactHalvesToTheEvenNeighbour) {
    // Expected: x · 10^n as a double, to the nearest whole number (halves to the even one), over 10^n.
    const struct {
        double x;
        int n;
        double esperado;
    } casos[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {-3.5, 0, -4},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {-7.8277, 0, -8},
        {2452996.906154, 5, 2452996.90615},
        {1.000005, 5, 1.0},
        {0.999996, 5, 1.0},
        {-223.013114, 5, -223.01311},
    };
    for (const auto& c : casos) EXPECT_EQ(Redondear(c.x, c.n), c.esperado) << c.x << " to " << c.n;
}

TEST(GradosARadianes, UsesTheShortPiAndRoundsToFiveDecimals) {
    EXPECT_EQ(GradosARadianes(1428.71588), 24.9358);
    EXPECT_EQ(GradosARadianes(19106.59415), 333.47298);
    EXPECT_EQ(GradosARadianes(19303.56543), 336.91077);
    EXPECT_EQ(GradosARadianes(48.15057), 0.84039);
    EXPECT_EQ(GradosARadianes(180), 3.14159);
}

TEST(CalcularFase, WorkedNewMoonOfJanuary2004) {
    const Fecha fecha{year{2004} / 1 / 21};
    EXPECT_EQ(NumeroLunacion(fecha), 49);
    EXPECT_EQ(FaseMedia(49), 2452997.0965);
    EXPECT_EQ(CalcularFase(ValorFecha(fecha), Numero(Fase::kNueva)), 2452996.90615);
}

TEST(CalcularFase, ResultsOfTheLunationChosenOneMonthBack) {
    // The program's own instants, each within a minute of jd_tt in tests/calc/datos/fases_1900_2100.csv.
    const struct {
        double fecha;
        int16_t fase;
        double esperado;
    } casos[] = {
        {Valor(1, 1, 2004), 1, 2452967.45888},         {Valor(1, 1, 2004), 2, 2452974.22073},
        {Valor(1, 1, 2004), 3, 2452982.36018},         {Valor(1, 1, 2004), 4, 2452990.23891},
        {Valor(15, 6, 1999), 2, 2451320.73296},         // negative k and angles
        {Valor(21, 1, 2004) + 0.99, 1, 2452996.90615},  // the time of day is ignored
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalcularFase(c.fecha, c.fase), c.esperado) << c.fecha << " " << c.fase;
}

TEST(CalcularFase, AnchorsOnTheSameDayOfTheMonthBeforeWithCarry) {
    // Each pair shares its anchor: 31/3/2004 anchors on 2/3/2004, as 2/4/2004
    // does; so both choose the same lunation and the same instant.
    const struct {
        Fecha fecha, mismaAncla;
    } casos[] = {
        {year{2004} / 3 / 31, year{2004} / 4 / 2},
        {year{2003} / 3 / 31, year{2003} / 4 / 3},
        {year{2003} / 3 / 30, year{2003} / 4 / 2},
        {year{2004} / 3 / 30, year{2004} / 4 / 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalcularFase(ValorFecha(c.fecha), Numero(Fase::kLlena)),
                  CalcularFase(ValorFecha(c.mismaAncla), Numero(Fase::kLlena)));
    // A January date anchors in December of the year before.
    EXPECT_EQ(NumeroLunacion(year{2004} / 1 / 1), 48);
    EXPECT_EQ(NumeroLunacion(year{1999} / 6 / 15), -8);
}

TEST(CalcularFase, OtherPhaseNumbersGiveTheMeanNewMoon) {
    for (int16_t fase : {int16_t{0}, int16_t{5}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        EXPECT_EQ(CalcularFase(Valor(21, 1, 2004), fase), 2452997.0965) << fase;
        EXPECT_EQ(CalcularFase(Valor(1, 1, 2004), fase), FaseMedia(48)) << fase;
    }
}

TEST(CalcularFase, NotADayOfTheCalendarGivesNaN) {
    for (double fecha :
         {Valor(1, 1, 100) - 1, Valor(31, 12, 9999) + 1, 1e300, -1e300, std::nan(""), HUGE_VAL})
        EXPECT_TRUE(std::isnan(CalcularFase(fecha, Numero(Fase::kNueva)))) << fecha;
    EXPECT_FALSE(std::isnan(CalcularFase(Valor(1, 1, 100), Numero(Fase::kNueva))));
    EXPECT_FALSE(std::isnan(CalcularFase(Valor(31, 12, 9999) + 0.5, Numero(Fase::kNueva))));
}

// The four first quarters of the years 100 to 9999 whose fifth decimal moves
// when a multiply and an add are fused into one rounding: found by comparing
// every instant of a build for a CPU with fused multiply-add against the
// plain x86-64 build; the values are the plain build's, every stage rounded.
TEST(CalcularFase, EveryStageIsRoundedApartOnEveryMachine) {
    // clang-format off
    const struct {
        double k;
        double jde;
    } casos[] = {
        {35534, 3500896.99410},
        {42918, 3718951.90754},
        {60639, 4242263.28320},
        {74407, 4648840.55158},
    };
    // clang-format on
    for (const auto& c : casos) EXPECT_EQ(FaseDeLunacion(c.k + 0.25, Numero(Fase::kCreciente)), c.jde) << c.k;
}

TEST(CalcularFase, PeriodicTermsStayWithinTheirBound) {
    // The search passes over lunations by this bound; it must hold at both
    // ends of the calendar, where E is furthest from 1.
    for (double k = -24000; k <= 100000; k += 97.25) {
        for (int16_t fase = 1; fase <= 4; ++fase) {
            const double kf = std::floor(k) + FraccionDeFase(fase);
            EXPECT_LT(std::abs(FaseDeLunacion(kf, fase) - FaseMedia(kf)), CotaTerminosPeriodicos()) << kf;
        }
    }
}

}  // namespace
}  // namespace selvora

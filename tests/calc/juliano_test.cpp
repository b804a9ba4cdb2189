#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/phases/fases.h"

namespace selvora {
namespace {

struct Caso {
    double juliano;
    int16_t huso;
    const char* fecha;
    const char* hora;
};

void Comprobar(const Caso& c) {
    std::string fecha = "previo", hora = "previo";
    JulianoAFecha(c.juliano, c.huso, fecha, hora);
    EXPECT_EQ(fecha, c.fecha) << std::to_string(c.juliano) << " at " << c.huso;
    EXPECT_EQ(hora, c.hora) << std::to_string(c.juliano) << " at " << c.huso;
}

TEST(JulianoAFecha, LocalDateAndTimeTexts) {
    // Expected: the usual Julian day to date conversion (Julian calendar before 15/10/1582), plus the offset.
    const Caso casos[] = {
        {2452996.90615, -3, "23/12/2003", "6hs 45min"},
        {2452996.90615, 0, "23/12/2003", "9hs 45min"},
        {2453026.3797, 0, "21/1/2004", "21hs 7min"},
        {2449231.60728, -3, "31/8/1993", "23hs 34min"},  // back across the month end
        {2451269.45203, 2, "1/4/1999", "0hs 51min"},     // forward across the month end
        {2299160.0, 0, "4/10/1582", "12hs 0min"},        // Julian calendar
        {2299161.0, 0, "15/10/1582", "12hs 0min"},       // Gregorian calendar
        {2299160.5, 0, "15/10/1582", "0hs 0min"},
        {1757582.5, 0, "1/1/100", "0hs 0min"},    // short years, no leading zeros
        {2086366.5, 0, "29/2/1000", "0hs 0min"},  // a Julian leap day
    };
    for (const Caso& c : casos) Comprobar(c);
}

TEST(JulianoAFecha, MinutesThatRoundToSixtyCarry) {
    // Expected: the same conversion, the time rounded to the nearest minute and carried into the day.
    const Caso casos[] = {
        {2453000.54132, 0, "27/12/2003", "1hs 0min"},  // 00:59:30
        {2453005.49966, 0, "1/1/2004", "0hs 0min"},    // 23:59:30 on 31/12/2003
        {2453005.49966, -3, "31/12/2003", "21hs 0min"},
        {2452699.49966, 0, "1/3/2003", "0hs 0min"},     // from 28/2 of a common year
        {2453064.49966, 0, "29/2/2004", "0hs 0min"},    // into the leap day
        {2299160.49985, 0, "15/10/1582", "0hs 0min"},   // over the calendar change
        {2086366.49966, 0, "29/2/1000", "0hs 0min"},    // Julian leap day
        {2453000.54131, 0, "27/12/2003", "0hs 59min"},  // just below the carry
    };
    for (const Caso& c : casos) Comprobar(c);
}

TEST(JulianoAFecha, AFractionThatRoundsToMidnightIsTheNextDay) {
    // Expected: the same conversion, the time rounded to the nearest minute and carried into the day.
    const Caso casos[] = {
        {2453005.499996, 0, "1/1/2004", "0hs 0min"},
        {2156801.499996, 0, "1/1/1193", "0hs 0min"},  // 31/12/1192, Julian calendar
        {2453064.499996, 0, "29/2/2004", "0hs 0min"},
        {2453005.49965, 0, "31/12/2003", "23hs 59min"},
    };
    for (const Caso& c : casos) Comprobar(c);
}

TEST(JulianoAFecha, UnusableJulianDaysWriteNothing) {
    for (double juliano : {std::nan(""), HUGE_VAL, -HUGE_VAL, -1.0, 1e300, -1e300, 2e7}) {
        std::string fecha = "previo", hora = "previo";
        JulianoAFecha(juliano, 0, fecha, hora);
        EXPECT_EQ(fecha, "") << juliano;
        EXPECT_EQ(hora, "") << juliano;
    }
}

}  // namespace
}  // namespace selvora

/*
 * Tests the calendar helpers: reading day/month/year text, carrying out-of-range months and days,
 * day arithmetic, the day count from 30/12/1899 and back, and writing dates in Spanish patterns
 * and without leading zeros.
 */
#include "calc/phases/calendario.h"

#include <gtest/gtest.h>

#include <string>

namespace selvora {
namespace {

using namespace std::chrono;

// F takes day, month and year in the order the dates are written.
Fecha F(int d, int m, int a) {
    return Fecha{year{a}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

TEST(LeerFecha, ReadsDayMonthYearWithOrWithoutLeadingZeros) {
    const struct {
        const char* texto;
        Fecha esperada;
    } casos[] = {
        {"5/3/2004", F(5, 3, 2004)},     {"05/03/2004", F(5, 3, 2004)}, {"29/2/2024", F(29, 2, 2024)},
        {"31/12/9999", F(31, 12, 9999)}, {"1/1/100", F(1, 1, 100)},     {"1/1/0100", F(1, 1, 100)},
        {"007/008/2000", F(7, 8, 2000)},
    };
    for (const auto& c : casos) {
        const auto leida = LeerFecha(c.texto);
        ASSERT_TRUE(leida.has_value()) << c.texto;
        EXPECT_EQ(*leida, c.esperada) << c.texto;
    }
}

// Besides malformed text, years below 100 or above 9999, 29/2 in non-leap years (1900 included, by
// the Gregorian rule) and non-ASCII digits are all refused.
TEST(LeerFecha, RefusesWhatIsNotADateOfTheCalendar) {
    const std::string largo(10000, '1');
    const char* casos[] = {
        "",          " ",          "5/3/2004 ", " 5/3/2004",
        "5-3-2004",  "5/3",        "5/3/",      "/3/2004",
        "5//2004",   "0/0/0",      "31/2/2004", "29/2/2023",
        "29/2/1900", "32/1/2004",  "1/13/2004", "0/1/2004",
        "1/0/2004",  "1/1/99",     "1/1/99999", "1/1/10000",
        "abc",       "+5/3/2004",  "-5/3/2004", "5/3/2004/",
        "5/3/20a4",  "5/3/2004\n", "٥/3/2004",  "99999999999999999999/1/2000",
    };
    for (const char* texto : casos) EXPECT_FALSE(LeerFecha(texto).has_value()) << '"' << texto << '"';
    EXPECT_FALSE(LeerFecha(largo).has_value());
    // A trailing NUL inside the string is refused, so the whole length is read and not only up to
    // the first NUL.
    EXPECT_FALSE(LeerFecha(std::string("5/3/2004\0", 9)).has_value());
}

// A month of 0 is December of the year before and 13 is January of the next. A day of 0 is the
// last day of the month before: 0/3/2024 gives 29/2/2024.
TEST(ConstruirFecha, CarriesOutOfRangeMonthsAndDays) {
    // Expected: the first of the carried month plus dia - 1 days, by the Gregorian calendar.
    const struct {
        int anio, mes, dia;
        Fecha esperada;
    } casos[] = {
        {2004, 0, 15, F(15, 12, 2003)}, {2023, 2, 29, F(1, 3, 2023)}, {2004, 2, 31, F(2, 3, 2004)},
        {2024, 1, 0, F(31, 12, 2023)},  {2024, 3, 0, F(29, 2, 2024)}, {2003, 2, 31, F(3, 3, 2003)},
        {2004, -1, 1, F(1, 11, 2003)},  {2004, 13, 1, F(1, 1, 2005)}, {2004, -12, 1, F(1, 12, 2002)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConstruirFecha(c.anio, c.mes, c.dia), c.esperada) << c.anio << "/" << c.mes << "/" << c.dia;
}

TEST(Calendario, DayCountsAndDateValues) {
    EXPECT_EQ(SumarDias(F(1, 1, 2024), -1), F(31, 12, 2023));
    EXPECT_EQ(SumarDias(F(1, 3, 2024), -1), F(29, 2, 2024));
    EXPECT_EQ(DiferenciaDias(F(27, 2, 2024), F(2, 3, 2024)), 4);
    EXPECT_EQ(DiferenciaDias(F(2, 3, 2024), F(27, 2, 2024)), -4);
    // ValorFecha counts days from 30/12/1899, so 1/1/1900 is 2.
    EXPECT_EQ(ValorFecha(F(30, 12, 1899)), 0.0);
    EXPECT_EQ(ValorFecha(F(1, 1, 1900)), 2.0);
    EXPECT_EQ(ValorFecha(F(21, 1, 2004)), 38007.0);
    // FechaDeValor floors: 38007.99 stays on 21/1/2004, and -0.25 falls on day -1, 29/12/1899.
    EXPECT_EQ(FechaDeValor(38007.99), F(21, 1, 2004));
    EXPECT_EQ(FechaDeValor(-0.25), F(29, 12, 1899));
}

TEST(Formatear, WritesThePatternsInSpanish) {
    const Instante martes = local_days{year{2024} / 3 / 5} + hours{14} + minutes{3} + seconds{7};
    const Instante sabado = local_days{year{2023} / 9 / 30} + hours{0} + minutes{0} + seconds{0};
    // Year 999 shows that Formatear's year pattern pads to four digits, unlike TextoFecha.
    const Instante antiguo = local_days{year{999} / 1 / 7} + hours{23} + minutes{59} + seconds{59};
    // Expected: each date's weekday in the proleptic Gregorian calendar; Spanish names of days and months.
    const struct {
        Instante instante;
        Patron patron;
        const char* esperado;
    } casos[] = {
        {martes, Patron::Anio, "2024"},
        {martes, Patron::Mes, "3"},
        {martes, Patron::Dia, "5"},
        {martes, Patron::DiaSemana, "martes 5"},
        {martes, Patron::NombreMes, "marzo"},
        {martes, Patron::Hora, "14:03:07"},
        {sabado, Patron::DiaSemana, "sábado 30"},
        {sabado, Patron::NombreMes, "septiembre"},
        {sabado, Patron::Hora, "00:00:00"},
        {antiguo, Patron::Anio, "0999"},
        {antiguo, Patron::DiaSemana, "lunes 7"},
        {antiguo, Patron::Hora, "23:59:59"},
    };
    for (const auto& c : casos) EXPECT_EQ(Formatear(c.instante, c.patron), c.esperado);
}

// Every date the program writes, from the clock or from the search, has no
// leading zeros, in the year neither.
TEST(TextoFecha, WritesDayMonthYearWithoutLeadingZeros) {
    using namespace std::chrono;
    EXPECT_EQ(TextoFecha(year{2024} / 3 / 5), "5/3/2024");
    EXPECT_EQ(TextoFecha(year{100} / 1 / 1), "1/1/100");
    EXPECT_EQ(TextoFecha(year{9999} / 12 / 31), "31/12/9999");
    // 1500 is not a Gregorian leap year, so this three-integer form writes fields that the
    // year_month_day form would not take as a valid date.
    EXPECT_EQ(TextoFecha(1500, 2, 29), "29/2/1500");  // a Julian leap day, written as it stands
}

}  // namespace
}  // namespace selvora

/*
 * Tests the search for the first occurrence of a phase on or after a typed date, shown at an hour
 * offset, through ProximaFase. Fixed answers for early 2004 pin the exact texts; rejected inputs
 * pin the year range 101 to 9998 and an exact date format. Sweeps then compare each answer with
 * ProximaFaseLiteral, the day-by-day retry search, and check that it is a real date 0 to 30 days
 * after the given one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "busqueda_literal.h"
#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"

namespace selvora {
namespace {

using namespace std::chrono;

struct Resultado {
    bool encontrada;
    std::string fecha, hora;
};

Resultado Buscar(const std::string& fecha, int16_t fase, int16_t huso) {
    // Both outputs start as "previo" so a test can tell whether the search wrote them; every
    // failing case expects them emptied, not left as they were.
    Resultado r{false, "previo", "previo"};
    r.encontrada = ProximaFase(fecha, fase, huso, r.fecha, r.hora);
    return r;
}

// With sinSaltos false the literal search takes the path NeverSkipsAPhaseFarFromOurEra counts its
// differences against; every other caller keeps the default.
Resultado BuscarLiteral(const std::string& fecha, int16_t fase, int16_t huso, bool sinSaltos = true) {
    Resultado r{false, "previo", "previo"};
    r.encontrada = ProximaFaseLiteral(fecha, fase, huso, r.fecha, r.hora, sinSaltos);
    return r;
}

TEST(ProximaFase, NextPhasesOfEarly2004) {
    // The program's own answers; at offset 0 each is within 3 minutes of jd_ut in datos/fases_1900_2100.csv.
    const struct {
        const char* dada;
        int16_t fase;
        // Columns follow husos below. Phase 1 from 1/1/2004 is 21:07 at offset 0, 18:07 at -3 and
        // 23:07 at +2; from 29/2/2004, 22:43 plus 2 hours crosses into 21/3 at 0:43.
        const char* esperado[3][2];  // offsets 0, -3 and +2
    } casos[] = {
        {"1/1/2004", 1, {{"21/1/2004", "21hs 7min"}, {"21/1/2004", "18hs 7min"}, {"21/1/2004", "23hs 7min"}}},
        {"1/1/2004", 2, {{"29/1/2004", "6hs 5min"}, {"29/1/2004", "3hs 5min"}, {"29/1/2004", "8hs 5min"}}},
        {"1/1/2004", 3, {{"7/1/2004", "15hs 42min"}, {"7/1/2004", "12hs 42min"}, {"7/1/2004", "17hs 42min"}}},
        {"1/1/2004", 4, {{"15/1/2004", "4hs 48min"}, {"15/1/2004", "1hs 48min"}, {"15/1/2004", "6hs 48min"}}},
        {"21/1/2004",
         1,
         {{"21/1/2004", "21hs 7min"}, {"21/1/2004", "18hs 7min"}, {"21/1/2004", "23hs 7min"}}},
        {"22/1/2004",
         1,
         {{"20/2/2004", "9hs 19min"}, {"20/2/2004", "6hs 19min"}, {"20/2/2004", "11hs 19min"}}},
        {"29/2/2004",
         1,
         {{"20/3/2004", "22hs 43min"}, {"20/3/2004", "19hs 43min"}, {"21/3/2004", "0hs 43min"}}},
        {"29/2/2004", 3, {{"6/3/2004", "23hs 16min"}, {"6/3/2004", "20hs 16min"}, {"7/3/2004", "1hs 16min"}}},
        {"05/03/2004",
         3,
         {{"6/3/2004", "23hs 16min"}, {"6/3/2004", "20hs 16min"}, {"7/3/2004", "1hs 16min"}}},
    };
    const int16_t husos[] = {0, -3, 2};
    for (const auto& c : casos) {
        for (int i = 0; i < 3; ++i) {
            const Resultado r = Buscar(c.dada, c.fase, husos[i]);
            EXPECT_TRUE(r.encontrada);
            EXPECT_EQ(r.fecha, c.esperado[i][0]) << c.dada << " phase " << c.fase << " offset " << husos[i];
            EXPECT_EQ(r.hora, c.esperado[i][1]) << c.dada << " phase " << c.fase << " offset " << husos[i];
        }
    }
}

// Spaces around the date, impossible days, other separators, an embedded NUL, trailing non-ASCII
// and years 100 or 9999 all fail, while the edge years 101 and 9998 succeed (checked after the
// loop).
TEST(ProximaFase, TextsThatAreNotDatesOfTheSearchYearsFindNothing) {
    const std::vector<std::string> casos = {
        "",
        " 1/1/2004",
        "1/1/2004 ",
        "31/2/2004",
        "0/0/0",
        "1/1/99999",
        "abc",
        "1/1/100",
        "31/12/100",
        "1/1/9999",
        "-5",
        "1-1-2004",
        std::string(10000, '7'),
        std::string("1/1/2004\0", 9),
        "1/1/2004😀",
    };
    for (const std::string& fecha : casos) {
        for (int16_t fase : {int16_t{1}, int16_t{3}}) {
            const Resultado r = Buscar(fecha, fase, 0);
            EXPECT_FALSE(r.encontrada) << fecha.substr(0, 40);
            EXPECT_EQ(r.fecha, "");
            EXPECT_EQ(r.hora, "");
        }
    }
    EXPECT_TRUE(Buscar("1/1/101", 1, 0).encontrada);
    EXPECT_TRUE(Buscar("31/12/9998", 1, 0).encontrada);
}

// An offset of -32768 hours is about 1365 days, so the local date is pushed past 31/12/9999 and
// both searches must fail, not wrap around.
TEST(ProximaFase, SearchesThatWouldRetryPastTheCalendarFindNothing) {
    // Far west of Greenwich the retries must reach dates after 31/12/9999.
    for (const char* fecha : {"31/12/9998", "1/1/9997"}) {
        const Resultado r = Buscar(fecha, Numero(Fase::kNueva), -32768);
        EXPECT_FALSE(r.encontrada) << fecha;
        EXPECT_EQ(r.fecha, "");
        EXPECT_FALSE(BuscarLiteral(fecha, Numero(Fase::kNueva), -32768).encontrada) << fecha;
    }
    // Far east the answer still lies within a month of the date.
    const Resultado r = Buscar("1/12/9998", Numero(Fase::kLlena), 32767);
    ASSERT_TRUE(r.encontrada);
    EXPECT_LE(DiferenciaDias(year{9998} / 12 / 1, *LeerFecha(r.fecha)), 30) << r.fecha;
}

// Checks one search against the day-by-day retries and against what every
// answer must be: a real date, on or after the given date, within a lunation.
void CompararConLosReintentos(Fecha dada, int16_t fase, int16_t huso) {
    const std::string fecha = TextoFecha(dada);
    const Resultado r = Buscar(fecha, fase, huso);
    const Resultado esperado = BuscarLiteral(fecha, fase, huso);
    ASSERT_EQ(r.encontrada, esperado.encontrada) << fecha << " phase " << fase << " offset " << huso;
    ASSERT_EQ(r.fecha, esperado.fecha) << fecha << " phase " << fase << " offset " << huso;
    ASSERT_EQ(r.hora, esperado.hora) << fecha << " phase " << fase << " offset " << huso;
    ASSERT_TRUE(r.encontrada) << fecha;
    // A rounded time must carry into the hour, never read "60min".
    ASSERT_EQ(r.hora.find("60min"), std::string::npos) << fecha;
    // The 0 to 30 day window is checked only after 1583 and for offsets of at most 14 hours;
    // larger offsets move the local date by days, so there only agreement with the retries is
    // required.
    if (dada.year() > year{1583} && huso >= -14 && huso <= 14) {
        const auto encontrada = LeerFecha(r.fecha);
        ASSERT_TRUE(encontrada.has_value()) << r.fecha;
        const int dias = DiferenciaDias(dada, *encontrada);
        ASSERT_GE(dias, 0) << fecha << " gives " << r.fecha;
        ASSERT_LE(dias, 30) << fecha << " gives " << r.fecha;
    }
}

TEST(ProximaFase, AgreesWithTheDayByDayRetriesOnEveryDayOf1990To2040) {
    // Indexing by (i + fase) % 9 gives each day's four phases four different offsets and shifts
    // them by one each day.
    const int16_t husos[] = {-12, -6, -5, -3, 0, 1, 2, 9, 14};
    int i = 0;
    for (Fecha d = year{1990} / 1 / 1; d <= year{2040} / 12 / 31; d = SumarDias(d, 1), ++i)
        for (int16_t fase = 1; fase <= 4; ++fase) CompararConLosReintentos(d, fase, husos[(i + fase) % 9]);
}

TEST(ProximaFase, AgreesWithTheDayByDayRetriesOverAllYears) {
    // Every 13th day, each offset is held for four samples in a row, one per phase.
    const int16_t husos[] = {-12, -6, -3, 0, 2, 14, 13, -11};
    int i = 0;
    for (Fecha d = year{101} / 1 / 1; d <= year{9998} / 12 / 31; d = SumarDias(d, 13), ++i)
        CompararConLosReintentos(d, static_cast<int16_t>(i % 4 + 1), husos[i / 4 % 8]);
}

TEST(ProximaFase, ExtremeOffsetsAndPhaseNumbersStayBounded) {
    const int16_t husos[] = {-32768, 32767, -1000, 1000};
    // Phase numbers outside 1 to 4 and offsets far beyond 14 hours. As 7 and 4 share no factor,
    // every pair recurs each 28 samples over the roughly 720 dates of the 4999-day stride.
    const int16_t fases[] = {0, -1, 5, 32767, -32768, 1, 4};
    int i = 0;
    for (Fecha d = year{101} / 1 / 1; d <= year{9998} / 12 / 31; d = SumarDias(d, 4999), ++i)
        CompararConLosReintentos(d, fases[i % 7], husos[i % 4]);
}

TEST(ProximaFase, NeverSkipsAPhaseFarFromOurEra) {
    // Far in the future the lunation chosen from the date itself can already
    // be the second one on or after it; the first must be returned.
    int corregidas = 0;
    // Every fifth day for about 40 years from 1/1/9950.
    for (int dia = 0; dia < 366 * 40; dia += 5) {
        const std::string fecha = TextoFecha(SumarDias(year{9950} / 1 / 1, dia));
        const Resultado pasos = BuscarLiteral(fecha, Numero(Fase::kLlena), 0, false);
        const Resultado r = Buscar(fecha, Numero(Fase::kLlena), 0);
        ASSERT_TRUE(r.encontrada) << fecha;
        EXPECT_EQ(r.fecha, BuscarLiteral(fecha, Numero(Fase::kLlena), 0).fecha) << fecha;
        EXPECT_LE(DiferenciaDias(*LeerFecha(fecha), *LeerFecha(r.fecha)), 30) << fecha;
        if (pasos.fecha != r.fecha) ++corregidas;
    }
    // Requires at least one date where the uncorrected search differs, so the range really
    // exercises the correction.
    EXPECT_GT(corregidas, 0) << "no date of this range exercises the correction";
}

}  // namespace
}  // namespace selvora

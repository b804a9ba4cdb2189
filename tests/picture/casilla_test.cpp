#include "picture/casilla.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/phases/calendario.h"
#include "tests/dobles/calendario_ficticio.h"

namespace selvora {
namespace {

std::string Texto(const std::optional<Casilla>& c) {
    return c ? c->nombre + (c->elemento >= 0 ? "[" + std::to_string(c->elemento) + "]" : "") : "ninguna";
}

// January 2004: full moon 7/1, last quarter 15/1, new moon 21/1, first quarter
// 29/1, on the same local dates at offsets 0, -3 and +2.
TEST(ElegirCasilla, January2004AtThreeOffsets) {
    // Expected: family and length from those dates; the element is the days since the phase less one.
    const struct {
        const char* fecha;
        const char* casilla;
    } casos[] = {
        {"7/1/2004", "llena"},        {"8/1/2004", "LLM8[0]"},    {"10/1/2004", "LLM8[2]"},
        {"14/1/2004", "LLM8[6]"},     {"15/1/2004", "menguante"}, {"16/1/2004", "MN6[0]"},
        {"20/1/2004", "MN6[4]"},      {"21/1/2004", "nueva"},     {"22/1/2004", "NC8[0]"},
        {"28/1/2004", "NC8[6]"},      {"29/1/2004", "creciente"}, {"08/01/2004", "LLM8[0]"},
        {"0010/001/2004", "LLM8[2]"},
    };
    for (int16_t huso : {0, -3, 2})
        for (const auto& c : casos)
            EXPECT_EQ(Texto(ElegirCasilla(c.fecha, huso)), c.casilla) << c.fecha << " huso " << huso;
}

// The full moon of 6/3/2004 at 23:16 universal time falls on 7/3 at +2: the
// day of the phase shows its picture whatever the hour; the day before ends
// one interval and the day after opens the next.
TEST(ElegirCasilla, OffsetMovesThePhaseDay) {
    EXPECT_EQ(Texto(ElegirCasilla("6/3/2004", 0)), "llena");
    EXPECT_EQ(Texto(ElegirCasilla("7/3/2004", 2)), "llena");
    const auto despues = ElegirCasilla("7/3/2004", 0);
    ASSERT_TRUE(despues);
    EXPECT_EQ(despues->nombre.substr(0, 3), "LLM");
    EXPECT_EQ(despues->elemento, 0);
    const auto antes = ElegirCasilla("6/3/2004", 2);
    ASSERT_TRUE(antes);
    ASSERT_EQ(antes->nombre.substr(0, 3), "CLL");
    EXPECT_EQ(antes->elemento, std::stoi(antes->nombre.substr(3)) - 2);
}

TEST(ElegirCasilla, TextsThatAreNotDatesShowNothing) {
    for (const char* texto : {"", "abc", "31/2/2024", "1/13/2024", "0/1/2024", "5-3-2004", " 5/3/2004",
                              "5/3/2004 ", "5/3", "5/3/2004/1", "-5/3/2004", "1/1/10000", "1/1/99"})
        EXPECT_FALSE(ElegirCasilla(texto, 0)) << '"' << texto << '"';
}

// At the start of the calculable years the previous phase lies in year 100,
// where the search fails: the steps would never meet it. The answer is no
// picture, or the single picture when the date is itself a phase day.
TEST(ElegirCasilla, StartOfTheCalculableYears) {
    for (int16_t huso : {-6, -3, 0, 2}) {
        const auto casilla = ElegirCasilla("1/1/101", huso);
        EXPECT_TRUE(!casilla || casilla->elemento == -1) << Texto(casilla);
    }
    for (const char* texto : {"1/1/100", "31/12/9999"}) EXPECT_FALSE(ElegirCasilla(texto, 0)) << texto;
    for (const char* texto : {"1/3/101", "15/6/5000", "1/7/9998"})
        EXPECT_TRUE(ElegirCasilla(texto, 2)) << texto;
}

// Staged calendars: intervals that cross month and year ends, and lengths at
// and beyond the ends of the pictures.
TEST(ElegirCasilla, StagedIntervals) {
    // Expected by the same rule, from the two staged phase dates.
    const struct {
        const char* anterior;  // previous phase
        int16_t faseAnterior;
        const char* siguiente;  // next phase
        const char* fecha;
        const char* casilla;
    } casos[] = {
        {"27/2/2024", 4, "4/3/2024", "2/3/2024", "MN6[3]"},   // through 1/3, 29/2 and 28/2
        {"27/2/2023", 4, "5/3/2023", "2/3/2023", "MN6[2]"},   // no 29/2 in 2023
        {"31/12/2023", 1, "8/1/2024", "1/1/2024", "NC8[0]"},  // through the new year
        {"31/12/2023", 1, "8/1/2024", "7/1/2024", "NC8[6]"},
        {"1/6/2024", 2, "10/6/2024", "9/6/2024", "CLL9[7]"},  // longest interval, last day
        {"1/6/2024", 2, "10/6/2024", "2/6/2024", "CLL9[0]"},
        {"1/6/2024", 3, "7/6/2024", "6/6/2024", "LLM6[4]"},    // shortest interval
        {"1/6/2024", 3, "6/6/2024", "3/6/2024", "ninguna"},    // 5 days
        {"1/6/2024", 3, "11/6/2024", "10/6/2024", "ninguna"},  // 10 days
        {"1/6/2024", 3, "11/6/2024", "2/6/2024", "ninguna"},
        {"1/6/2024", 3, "11/6/2024", "11/6/2024", "menguante"},
    };
    for (const auto& c : casos) {
        const int16_t siguiente = c.faseAnterior % 4 + 1;
        // The other phases, and the next of the previous kind, come well after.
        const Fecha lejos = SumarDias(*LeerFecha(c.siguiente), 5);
        std::vector<std::pair<std::string, int16_t>> fases = {
            {c.anterior, c.faseAnterior},
            {c.siguiente, siguiente},
            {TextoFecha(SumarDias(lejos, 10)), c.faseAnterior}};
        for (int16_t f = 1; f <= 4; ++f)
            if (f != c.faseAnterior && f != siguiente) fases.push_back({TextoFecha(lejos), f});
        CalendarioFicticio calendario(fases);
        EXPECT_EQ(Texto(ElegirCasilla(*LeerFecha(c.fecha), 0, calendario.Buscador())), c.casilla) << c.fecha;
    }
}

// The backward search gives up once it is further back than the
// longest interval with pictures, instead of stepping on day after day.
TEST(ElegirCasilla, BackwardSearchStopsBeyondTheLongestInterval) {
    const struct {
        const char* desde;  // the search fails before this date
        const char* anterior;
    } casos[] = {
        {"1/1/100", "1/5/2024"},    // previous phase 40 days back
        {"20/5/2024", "1/5/2024"},  // the search fails from 20/5 back, as in year 100
    };
    for (const auto& c : casos) {
        CalendarioFicticio calendario(
            {{c.anterior, 3}, {"10/6/2024", 4}, {"20/6/2024", 1}, {"25/6/2024", 2}, {"5/7/2024", 3}},
            c.desde);
        EXPECT_FALSE(ElegirCasilla(*LeerFecha("8/6/2024"), 0, calendario.Buscador()));
        // Four searches for the next phase, then one per day back to 1/6.
        EXPECT_LE(calendario.llamadas, 4 + kIntervaloMasLargo);
    }
}

// Walking day by day through 1990-2040, the pictures run through each interval
// element by element and the single pictures follow the order of the phases.
TEST(ElegirCasilla, DayByDayFrom1990To2040) {
    const std::map<std::string, std::string> abre = {
        {"nueva", "NC"}, {"creciente", "CLL"}, {"llena", "LLM"}, {"menguante", "MN"}};
    const std::map<std::string, std::string> cierra = {
        {"NC", "creciente"}, {"CLL", "llena"}, {"LLM", "menguante"}, {"MN", "nueva"}};
    for (int16_t huso : {-6, -3, 2}) {
        Fecha dia{std::chrono::year{1990}, std::chrono::January, std::chrono::day{1}};
        const Fecha fin{std::chrono::year{2041}, std::chrono::January, std::chrono::day{1}};
        std::optional<Casilla> previa;
        std::map<int, int> largos;
        for (; dia != fin; dia = SumarDias(dia, 1)) {
            const auto casilla = ElegirCasilla(TextoFecha(dia), huso);
            ASSERT_TRUE(casilla) << TextoFecha(dia) << " huso " << huso;
            if (previa && previa->elemento < 0) {
                ASSERT_EQ(casilla->nombre.substr(0, casilla->nombre.size() - 1), abre.at(previa->nombre))
                    << TextoFecha(dia);
                ASSERT_EQ(casilla->elemento, 0) << TextoFecha(dia);
            } else if (previa) {
                const std::string familia = previa->nombre.substr(0, previa->nombre.size() - 1);
                const int largo = previa->nombre.back() - '0';
                const Casilla esperada = previa->elemento == largo - 2
                                             ? Casilla{cierra.at(familia), -1}
                                             : Casilla{previa->nombre, previa->elemento + 1};
                ASSERT_EQ(Texto(casilla), Texto(esperada)) << TextoFecha(dia) << " huso " << huso;
            }
            if (casilla->elemento == 0) ++largos[casilla->nombre.back() - '0'];
            previa = casilla;
        }
        // Intervals of every length with pictures occur in these years.
        for (int largo = 6; largo <= 9; ++largo) EXPECT_GT(largos[largo], 0) << largo;
    }
}

}  // namespace
}  // namespace selvora

namespace selvora {
namespace {

TEST(DescripcionCasilla, SaysWhatEachKindOfPictureShows) {
    // Expected: the Spanish names of the Moon's aspects over each stretch of the lunation.
    const struct {
        Casilla casilla;
        const char* descripcion;
    } casos[] = {
        {{"nueva", -1}, "luna nueva"},
        {{"creciente", -1}, "cuarto creciente"},
        {{"llena", -1}, "luna llena"},
        {{"menguante", -1}, "cuarto menguante"},
        {{"NC7", 2}, "luna creciente"},
        {{"CLL8", 0}, "creciente gibosa"},
        {{"LLM6", 5}, "menguante gibosa"},
        {{"MN9", 8}, "luna menguante"},
        {{"NC", 0}, ""},
        {{"XX7", 0}, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(DescripcionCasilla(c.casilla), c.descripcion) << c.casilla.nombre;
}

}  // namespace
}  // namespace selvora

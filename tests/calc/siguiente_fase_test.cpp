/*
 * Checks SiguienteFase, which gives the first principal phase on or after a date at a whole-hour
 * offset. It is tested against the real search's early-2004 phases, against a staged calendar
 * where three phases share one day, and for no answer when any single phase's search fails.
 */
#include "calc/phases/siguiente_fase.h"

#include <gtest/gtest.h>

#include "tests/dobles/calendario_ficticio.h"

namespace selvora {
namespace {

TEST(SiguienteFase, FirstPrincipalPhaseOnOrAfterTheDate) {
    // Expected: the early-2004 phases of tests/calc/proxima_fase_test.cpp, on each offset's local date.
    const struct {
        const char* fecha;
        int16_t huso;
        const char* esperada;
        int16_t fase;
    } casos[] = {
        {"1/1/2004", 0, "7/1/2004", 3},   {"7/1/2004", -3, "7/1/2004", 3},   {"8/1/2004", 2, "15/1/2004", 4},
        {"21/1/2004", 0, "21/1/2004", 1}, {"22/1/2004", 0, "29/1/2004", 2},  {"29/2/2004", 0, "6/3/2004", 3},
        {"29/2/2004", 2, "7/3/2004", 3},  {"05/03/2004", -3, "6/3/2004", 3},
    };
    // The cases 7/1 at -3 and 8/1 at +2 mark the bound: a phase on the date itself counts, one the
    // day before does not.
    for (const auto& c : casos) {
        const auto siguiente = SiguienteFase(*LeerFecha(c.fecha), c.huso);
        ASSERT_TRUE(siguiente) << c.fecha;
        EXPECT_EQ(TextoFecha(siguiente->local), c.esperada) << c.fecha;
        EXPECT_EQ(siguiente->fecha, *LeerFecha(c.esperada)) << c.fecha;
        EXPECT_EQ(Numero(siguiente->fase), c.fase) << c.fecha;
    }
}

TEST(SiguienteFase, OnATieTheLowerPhaseNumberWins) {
    // Phases 4, 2 and 3 share 9/6 and are listed out of order, so the lower number must win
    // regardless of listing order.
    CalendarioFicticio calendario({{"9/6/2024", 4}, {"9/6/2024", 2}, {"9/6/2024", 3}, {"12/6/2024", 1}});
    const auto siguiente = SiguienteFase(*LeerFecha("1/6/2024"), 0, calendario.Buscador());
    ASSERT_TRUE(siguiente);
    EXPECT_EQ(siguiente->fase, Fase::kCreciente);
    EXPECT_EQ(TextoFecha(siguiente->local), "9/6/2024");
}

// A phase that could not be searched might have come first: no answer then.
TEST(SiguienteFase, NoAnswerWhenAnySearchFails) {
    // No phase 2 or 4 here, so their searches fail; the answer is empty even though phase 1 on 3/6
    // is found.
    CalendarioFicticio sinCuartos({{"3/6/2024", 1}, {"10/6/2024", 3}});
    EXPECT_FALSE(SiguienteFase(*LeerFecha("1/6/2024"), 0, sinCuartos.Buscador()));
    EXPECT_FALSE(SiguienteFase(*LeerFecha("31/12/9999"), 0));
    EXPECT_FALSE(SiguienteFase(*LeerFecha("1/1/100"), 0));
}

}  // namespace
}  // namespace selvora

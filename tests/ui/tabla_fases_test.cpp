/*
 * Checks two helpers of the phase table. OrdenarTablaFases reorders the four columns of a
 * TablaFases by the calendar date written in each one. CalcularTablaFases fills the table with the
 * phases that follow a date at a given hour offset. Each test builds its tables with Tabla and
 * compares whole tables or single names, so a change in column order, date text or hour text shows
 * up as a failure.
 */
#include "ui/tabla_fases.h"

#include <gtest/gtest.h>

namespace selvora {
namespace {

// Copies the given columns into the front of a default table, and any slots left over keep their
// defaults. The list must not hold more columns than the table does. Every call here gives four.
TablaFases Tabla(std::initializer_list<ColumnaFase> columnas) {
    TablaFases t;
    std::copy(columnas.begin(), columnas.end(), t.begin());
    return t;
}

// By text "10/1/2025" would come before "2/1/2025" and "22/12/2024", but by date it comes last,
// after 22/12, 30/12 and 2/1. That is the difference the second case exercises.
TEST(OrdenarTablaFases, SortsByCalendarDateNotByText) {
    const struct {
        TablaFases antes, despues;
    } casos[] = {
        {Tabla({{"Nueva", "20/3/2004", "a"},
                {"Creciente", "28/3/2004", "b"},
                {"Llena", "6/4/2004", "c"},
                {"Menguante", "13/3/2004", "d"}}),
         Tabla({{"Menguante", "13/3/2004", "d"},
                {"Nueva", "20/3/2004", "a"},
                {"Creciente", "28/3/2004", "b"},
                {"Llena", "6/4/2004", "c"}})},
        {Tabla({{"Nueva", "2/1/2025", ""},
                {"Creciente", "30/12/2024", ""},
                {"Llena", "10/1/2025", ""},
                {"Menguante", "22/12/2024", ""}}),
         Tabla({{"Menguante", "22/12/2024", ""},
                {"Creciente", "30/12/2024", ""},
                {"Nueva", "2/1/2025", ""},
                {"Llena", "10/1/2025", ""}})},
        // Julian-calendar dates as the search writes them, leap day included.
        {Tabla({{"Nueva", "1/3/1500", ""},
                {"Creciente", "29/2/1500", ""},
                {"Llena", "15/3/1500", ""},
                {"Menguante", "22/2/1500", ""}}),
         Tabla({{"Menguante", "22/2/1500", ""},
                {"Creciente", "29/2/1500", ""},
                {"Nueva", "1/3/1500", ""},
                {"Llena", "15/3/1500", ""}})},
    };
    // Each case sorts a copy, so the const expected tables are never touched. The whole table is
    // compared, so each column's name and hour must move with its date.
    for (const auto& c : casos) {
        TablaFases t = c.antes;
        OrdenarTablaFases(t);
        EXPECT_EQ(t, c.despues);
    }
}

TEST(OrdenarTablaFases, SameDatesKeepTheOrderTheLoopLeaves) {
    // The loop is not stable: two phases on one day end in the order its
    // exchanges leave them, with nothing else to break the tie.
    TablaFases t = Tabla({{"Nueva", "5/1/2004", ""},
                          {"Creciente", "5/1/2004", ""},
                          {"Llena", "1/1/2004", ""},
                          {"Menguante", "9/1/2004", ""}});
    OrdenarTablaFases(t);
    // Llena (1/1) comes first and Menguante (9/1) last. The two 5/1 phases come out as Creciente
    // then Nueva, the reverse of their input order.
    EXPECT_EQ(t[0].nombre, "Llena");
    EXPECT_EQ(t[1].nombre, "Creciente");
    EXPECT_EQ(t[2].nombre, "Nueva");
    EXPECT_EQ(t[3].nombre, "Menguante");
}

// At -3 the first phase after 1/1/2004 is a full moon, so the table starts with Llena rather than
// with Nueva. Hours are written as "Nhs Mmin" without leading zeros.
TEST(CalcularTablaFases, TheFourPhasesAfterADateInDateOrder) {
    const TablaFases t = CalcularTablaFases("1/1/2004", -3);
    const TablaFases esperada = Tabla({{"Llena", "7/1/2004", "12hs 42min"},
                                       {"Menguante", "15/1/2004", "1hs 48min"},
                                       {"Nueva", "21/1/2004", "18hs 7min"},
                                       {"Creciente", "29/1/2004", "3hs 5min"}});
    EXPECT_EQ(t, esperada);
}

TEST(CalcularTablaFases, ATextThatIsNotADateLeavesNamesWithoutDates) {
    // 31/2/2004 is not a real day, so the result keeps the four names in their fixed order with
    // empty dates and hours. The offset plays no part here.
    const TablaFases t = CalcularTablaFases("31/2/2004", 0);
    EXPECT_EQ(t, Tabla({{"Nueva", "", ""}, {"Creciente", "", ""}, {"Llena", "", ""}, {"Menguante", "", ""}}));
}

}  // namespace
}  // namespace selvora

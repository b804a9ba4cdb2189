#include "calc/phases/tabla_fases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace selvora {
namespace {

// A column as the table shows it: phase name, date and time texts, as the
// search writes them (dates before 1582 in the Julian calendar, so the
// numbers are taken as they stand); an empty date is a search with no answer.
struct ColumnaEsperada {
    const char* nombre;
    const char* fecha;
    const char* hora;
};

ColumnaFase Columna(const ColumnaEsperada& fila) {
    for (const Fase fase : kFases) {
        if (Nombres(fase).tabla != fila.nombre) continue;
        if (*fila.fecha == '\0') return {fase, std::nullopt};
        HoraLocal local{};
        std::sscanf(fila.fecha, "%d/%d/%d", &local.dia, &local.mes, &local.anio);
        std::sscanf(fila.hora, "%dhs %dmin", &local.hora, &local.minutos);
        return {fase, local};
    }
    ADD_FAILURE() << fila.nombre;
    return {};
}

TablaFases Tabla(std::initializer_list<ColumnaEsperada> filas) {
    TablaFases t;
    std::transform(filas.begin(), filas.end(), t.begin(), Columna);
    return t;
}

TEST(OrdenarTablaFases, SortsByCalendarDateNotByText) {
    // Made-up rows; each expected table is the same rows put in calendar order.
    const struct {
        TablaFases antes, despues;
    } casos[] = {
        {Tabla({{"Nueva", "20/3/2004", "1hs 0min"},
                {"Creciente", "28/3/2004", "2hs 0min"},
                {"Llena", "6/4/2004", "3hs 0min"},
                {"Menguante", "13/3/2004", "4hs 0min"}}),
         Tabla({{"Menguante", "13/3/2004", "4hs 0min"},
                {"Nueva", "20/3/2004", "1hs 0min"},
                {"Creciente", "28/3/2004", "2hs 0min"},
                {"Llena", "6/4/2004", "3hs 0min"}})},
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
    EXPECT_EQ(t[0].fase, Fase::kLlena);
    EXPECT_EQ(t[1].fase, Fase::kCreciente);
    EXPECT_EQ(t[2].fase, Fase::kNueva);
    EXPECT_EQ(t[3].fase, Fase::kMenguante);
}

// The values: January 2004 at GMT-3 as the series gives it (full moon
// 7/1 15:42 UT, the same instants as in the date query window's tests).
TEST(CalcularTablaFases, TheFourPhasesAfterADateInDateOrder) {
    const TablaFases t = CalcularTablaFases(*LeerFecha("1/1/2004"), -3);
    const TablaFases esperada = Tabla({{"Llena", "7/1/2004", "12hs 42min"},
                                       {"Menguante", "15/1/2004", "1hs 48min"},
                                       {"Nueva", "21/1/2004", "18hs 7min"},
                                       {"Creciente", "29/1/2004", "3hs 5min"}});
    EXPECT_EQ(t, esperada);
    const TextosColumna textos = Textos(t[1]);
    EXPECT_EQ(textos.nombre, "Menguante");
    EXPECT_EQ(textos.fecha, "15/1/2004");
    EXPECT_EQ(textos.hora, "1hs 48min");
}

TEST(CalcularTablaFases, ADateOutsideTheSearchYearsLeavesNamesWithoutDates) {
    for (const char* fecha : {"1/1/100", "31/12/9999"}) {
        const TablaFases t = CalcularTablaFases(*LeerFecha(fecha), 0);
        EXPECT_EQ(
            t, Tabla({{"Nueva", "", ""}, {"Creciente", "", ""}, {"Llena", "", ""}, {"Menguante", "", ""}}));
        EXPECT_EQ(Textos(t[2]).nombre, "Llena");
        EXPECT_EQ(Textos(t[2]).fecha, "");
    }
}

}  // namespace
}  // namespace selvora

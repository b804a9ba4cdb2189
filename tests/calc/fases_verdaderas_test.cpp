// The phase instants against an independent ephemeris: every principal phase
// from 1900 to 2100 as computed by PyEphem (tools/fases_verdaderas.py wrote the
// data file; its header says how). The series gives dynamical time, so it is
// held against the ephemeris's TT; the UT figures are printed for reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"
#include "calc/phases/lunacion.h"
#include "tabla_csv.h"

namespace selvora {
namespace {

using namespace std::chrono;

// The series against the ephemeris's TT over 1900-2100, at every phase of
// every kind, lies between -1.04 minutes (first quarter of 2100-12-08) and
// +1.56 minutes (first quarter of 1981-07-09). Nearly all of that is the
// planetary terms the series leaves out (the largest, 28 seconds, has a period
// of about 270 years, hence the slow drift over the two centuries); what the
// 25 terms and W leave besides stays within a quarter of a minute. The bounds
// add six seconds to each side of the measured band.
constexpr double kMenorMinutos = -1.15;
constexpr double kMayorMinutos = 1.65;

using prueba::kDesde1900;
using prueba::kHasta2101;
// Consecutive principal phases are never more than this many days apart.
constexpr double kMayorIntervalo = 9.0;

struct FaseVerdadera {
    int16_t fase;
    double ut, tt;  // Julian day in UT, Julian Ephemeris Day in TT
};

struct Datos {
    std::vector<FaseVerdadera> filas;
    long declaradas = -1;  // the row count the header states
};

Datos LeerDatos(const char* ruta) {
    const prueba::TablaCsv<3> tabla = prueba::LeerTablaCsv<3>(ruta);
    Datos datos{{}, tabla.declaradas};
    for (const auto& [fase, ut, tt] : tabla.filas)
        datos.filas.push_back({static_cast<int16_t>(fase), ut, tt});
    return datos;
}

// "2073-05-12" for a Julian day.
std::string TextoJuliano(double juliano) {
    const year_month_day f{sys_days{days{static_cast<long>(std::floor(juliano + 0.5)) - 2440588}}};
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02u-%02u", int{f.year()}, unsigned{f.month()},
                  unsigned{f.day()});
    return texto;
}

const char* NombreFase(int16_t fase) {
    static const char* const kNombresEnIngles[] = {"new moon", "first quarter", "full moon", "last quarter"};
    return kNombresEnIngles[fase - 1];
}

// Lunation number (fraction included) of the phase of kind `fase` nearest the
// instant `jde`: the periodic terms move a phase less than a day from its mean.
double LunacionDe(double jde, int16_t fase) {
    const double fraccion = FraccionDeFase(fase);
    return std::round((jde - 2451550.09765) / 29.530588853 - fraccion) + fraccion;
}

// A date whose lunation is `k` (whole): NumeroLunacion counts lunations from
// 1 January 2000 at 12.3685 a year, anchored one month back, so the date one
// month after 2000-01-01 + k lunations sits in the middle of lunation k.
double FechaDeLunacion(double k) {
    const double centro = 2451544.5 + 29.530588853 * k;
    const year_month_day f{sys_days{days{static_cast<long>(std::floor(centro + 0.5)) - 2440588}}};
    return ValorFecha(ConstruirFecha(int{f.year()}, static_cast<int>(unsigned{f.month()}) + 1,
                                     static_cast<int>(unsigned{f.day()})));
}

struct Extremo {
    double minutos;
    double juliano;  // the true instant, UT
    int16_t fase;
};

std::string Texto(const Extremo& e) {
    char texto[96];
    std::snprintf(texto, sizeof texto, "%+.2f min at %s %s", e.minutos, TextoJuliano(e.juliano).c_str(),
                  NombreFase(e.fase));
    return texto;
}

TEST(FasesVerdaderas, TheDataCoverEveryPhaseOf1900To2100InOrder) {
    const Datos datos = LeerDatos(SELVORA_FASES_VERDADERAS);
    ASSERT_FALSE(datos.filas.empty()) << "no rows read from " << SELVORA_FASES_VERDADERAS;
    EXPECT_EQ(static_cast<long>(datos.filas.size()), datos.declaradas);
    EXPECT_GE(datos.filas.front().ut, kDesde1900);
    EXPECT_LT(datos.filas.front().ut, kDesde1900 + kMayorIntervalo);
    EXPECT_LT(datos.filas.back().ut, kHasta2101);
    EXPECT_GT(datos.filas.back().ut, kHasta2101 - kMayorIntervalo);
    for (size_t i = 1; i < datos.filas.size(); ++i) {
        const FaseVerdadera &a = datos.filas[i - 1], &b = datos.filas[i];
        ASSERT_TRUE(a.fase >= 1 && a.fase <= 4 && b.fase >= 1 && b.fase <= 4) << "row " << i;
        // Each phase the next quarter of a lunation after the one before: none
        // missing, none twice.
        EXPECT_EQ(b.fase, a.fase % 4 + 1) << "after " << TextoJuliano(a.ut);
        EXPECT_EQ(LunacionDe(b.tt, b.fase), LunacionDe(a.tt, a.fase) + 0.25) << "after " << TextoJuliano(a.ut);
        // TT - UT is delta T, a few seconds to a few minutes in these years.
        EXPECT_TRUE(b.tt - b.ut > -10.0 / 86400 && b.tt - b.ut < 300.0 / 86400) << TextoJuliano(b.ut);
    }
}

TEST(FasesVerdaderas, SeriesInstantsMatchTheEphemeris) {
    const Datos datos = LeerDatos(SELVORA_FASES_VERDADERAS);
    ASSERT_FALSE(datos.filas.empty()) << "no rows read from " << SELVORA_FASES_VERDADERAS;

    // Lowest and highest error against TT for each kind of phase, and against
    // UT over all of them.
    Extremo menor[4], mayor[4];
    for (int16_t f = 1; f <= 4; ++f) {
        menor[f - 1] = {HUGE_VAL, 0, f};
        mayor[f - 1] = {-HUGE_VAL, 0, f};
    }
    Extremo menorUT{HUGE_VAL, 0, 1}, mayorUT{-HUGE_VAL, 0, 1};
    for (const FaseVerdadera& v : datos.filas) {
        const double k = LunacionDe(v.tt, v.fase);
        const double fecha = FechaDeLunacion(k - FraccionDeFase(v.fase));
        ASSERT_EQ(NumeroLunacion(FechaDeValor(fecha)) + FraccionDeFase(v.fase), k) << TextoJuliano(v.ut);
        const double jde = CalcularFase(fecha, v.fase);
        const Extremo tt{(jde - v.tt) * 1440, v.ut, v.fase}, ut{(jde - v.ut) * 1440, v.ut, v.fase};
        const int i = v.fase - 1;
        if (tt.minutos < menor[i].minutos) menor[i] = tt;
        if (tt.minutos > mayor[i].minutos) mayor[i] = tt;
        if (ut.minutos < menorUT.minutos) menorUT = ut;
        if (ut.minutos > mayorUT.minutos) mayorUT = ut;
    }

    Extremo peor = menor[0];
    for (int i = 0; i < 4; ++i) {
        std::cout << NombreFase(static_cast<int16_t>(i + 1)) << " against TT: from " << Texto(menor[i])
                  << " to " << Texto(mayor[i]) << "\n";
        for (const Extremo& e : {menor[i], mayor[i]})
            if (std::abs(e.minutos) > std::abs(peor.minutos)) peor = e;
        EXPECT_GE(menor[i].minutos, kMenorMinutos) << Texto(menor[i]);
        EXPECT_LE(mayor[i].minutos, kMayorMinutos) << Texto(mayor[i]);
    }
    std::cout << "against UT: from " << Texto(menorUT) << " to " << Texto(mayorUT) << "\n";
    std::cout << "largest error against TT " << Texto(peor) << "\n";
    RecordProperty("largest_error_tt", Texto(peor));
}

}  // namespace
}  // namespace selvora

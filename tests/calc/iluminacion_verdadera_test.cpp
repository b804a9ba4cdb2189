// The Moon's lit fraction against an independent ephemeris: PyEphem's
// fraction from 1900 to 2100 (tools/iluminacion_verdadera.py wrote the data
// file; its header says how). The library's fraction is that of its own
// apparent places of the Sun and the Moon, so the comparison is one of the
// two theories of motion; the UT figures add the delta T models.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "calc/moon/iluminacion.h"
#include "calc/moon/tiempo_dinamico.h"
#include "tabla_csv.h"

namespace selvora {
namespace {

using namespace std::chrono;

using prueba::kDesde1900;
using prueba::kHasta2101;
constexpr double kDesde2005 = 2453371.5;  // 2005-01-01 0h

// The kinds of row.
constexpr int kFilaRejilla = 0, kFilaNueva = 1, kFilaLlena = 3;

// The fraction computed in TT against the library's, in percentage points,
// over 1900-2100 lies from -0.0023 to +0.0023 on the grid (the Moon's
// longitude, within about 11 arcseconds of the library's, is nearly all of
// it), from -0.0003 to +0.0001 at new moon and from -0.0001 to +0.0002 at
// full moon, where only the latitude counts. The bounds add a little to each:
// the largest longitude term (6288774 sin M') moved by 0.0012 degree, 4.3
// arcseconds, fails them, and the largest latitude term (5128122 sin F) by
// 30 arcseconds.
struct Cota {
    int tipo;
    const char* nombre;
    double puntos;
};
constexpr Cota kCotas[] = {
    {kFilaRejilla, "grid", 0.0030},
    {kFilaNueva, "new moons", 0.0005},
    {kFilaLlena, "full moons", 0.0005},
};
// From universal time the two delta T models add their difference: -0.0039
// to +0.0040 points, most of it past 2020 where both extrapolate.
constexpr double kCotaUT = 0.0050;
// The polynomials against the library's delta T from 1900 to 2004, the years
// both fit to observations: from -0.43 s (1927) to +0.22 s (1957). After 2005
// the polynomials run ahead, 1.7 s by 2018 and 23 s by 2100.
constexpr double kCotaDeltaT = 0.6;

struct IluminacionVerdadera {
    int tipo;  // kFilaRejilla, kFilaNueva or kFilaLlena
    double ut, tt;
    double fraccion;    // from the library's positions, (1 + cos i) / 2
    double faseEphem;   // the library's own Moon.phase / 100
    double elongacion;  // degrees, positive east of the Sun
};

struct DatosDeLuz {
    std::vector<IluminacionVerdadera> filas;
    long declaradas = -1;
};

DatosDeLuz LeerLuces(const char* ruta) {
    const prueba::TablaCsv<6> tabla = prueba::LeerTablaCsv<6>(ruta);
    DatosDeLuz datos{{}, tabla.declaradas};
    for (const auto& v : tabla.filas)
        datos.filas.push_back({static_cast<int>(v[0]), v[1], v[2], v[3], v[4], v[5]});
    return datos;
}

// "1907-03-02 17.25h" for a Julian day.
std::string TextoJulianoConHora(double juliano) {
    const double dia = std::floor(juliano + 0.5);
    const year_month_day f{sys_days{days{static_cast<long>(dia) - 2440588}}};
    const double horas = (juliano + 0.5 - dia) * 24;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d-%02u-%02u %05.2fh", int{f.year()}, unsigned{f.month()},
                  unsigned{f.day()}, horas);
    return texto;
}

struct ExtremoEnPuntos {
    double puntos = 0;  // percentage points
    double juliano = 0;
};

std::string Texto(const ExtremoEnPuntos& e) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%+.4f points at %s UT", e.puntos, TextoJulianoConHora(e.juliano).c_str());
    return texto;
}

struct Banda {
    ExtremoEnPuntos menor{HUGE_VAL}, mayor{-HUGE_VAL};
    void Anotar(double puntos, double juliano) {
        if (puntos < menor.puntos) menor = {puntos, juliano};
        if (puntos > mayor.puntos) mayor = {puntos, juliano};
    }
    ExtremoEnPuntos Peor() const { return std::abs(menor.puntos) > std::abs(mayor.puntos) ? menor : mayor; }
    std::string TextoBanda() const { return "from " + Texto(menor) + " to " + Texto(mayor); }
};

TEST(IluminacionVerdadera, TheDataCover1900To2100WithFractionsAndElongations) {
    const DatosDeLuz datos = LeerLuces(SELVORA_ILUMINACION_VERDADERA);
    ASSERT_FALSE(datos.filas.empty()) << "no rows read from " << SELVORA_ILUMINACION_VERDADERA;
    EXPECT_EQ(static_cast<long>(datos.filas.size()), datos.declaradas);
    EXPECT_EQ(datos.filas.front().ut, kDesde1900);
    EXPECT_GT(datos.filas.back().ut, kHasta2101 - 10);
    EXPECT_LT(datos.filas.back().ut, kHasta2101);
    int nuevas = 0, llenas = 0;
    for (size_t i = 0; i < datos.filas.size(); ++i) {
        const IluminacionVerdadera& v = datos.filas[i];
        ASSERT_TRUE(v.tipo == kFilaRejilla || v.tipo == kFilaNueva || v.tipo == kFilaLlena) << TextoJulianoConHora(v.ut);
        if (i > 0) {
            EXPECT_GT(v.ut, datos.filas[i - 1].ut) << TextoJulianoConHora(v.ut);
        }
        EXPECT_TRUE(v.fraccion >= 0 && v.fraccion <= 1) << TextoJulianoConHora(v.ut);
        EXPECT_TRUE(v.elongacion > -180 && v.elongacion <= 180) << TextoJulianoConHora(v.ut);
        // At new moon the Moon is at most its latitude, 5.3 degrees, from the
        // Sun; at full moon as far from opposite.
        if (v.tipo == kFilaNueva) {
            ++nuevas;
            EXPECT_LT(std::abs(v.elongacion), 5.4) << TextoJulianoConHora(v.ut);
        }
        if (v.tipo == kFilaLlena) {
            ++llenas;
            EXPECT_GT(std::abs(v.elongacion), 174.6) << TextoJulianoConHora(v.ut);
        }
        EXPECT_TRUE(v.tt - v.ut > -10.0 / 86400 && v.tt - v.ut < 300.0 / 86400) << TextoJulianoConHora(v.ut);
    }
    // Every third of the some 2487 new and full moons of the two centuries.
    EXPECT_NEAR(nuevas, 829, 1);
    EXPECT_NEAR(llenas, 829, 1);
}

TEST(IluminacionVerdadera, FractionMatchesTheEphemeris) {
    const DatosDeLuz datos = LeerLuces(SELVORA_ILUMINACION_VERDADERA);
    ASSERT_FALSE(datos.filas.empty()) << "no rows read from " << SELVORA_ILUMINACION_VERDADERA;
    Banda porTipo[4], contraUT, contraFase;
    for (const IluminacionVerdadera& v : datos.filas) {
        const IluminacionLuna tt = CalcularIluminacionDinamica(v.tt);
        const IluminacionLuna ut = CalcularIluminacion(v.ut);
        porTipo[v.tipo].Anotar((tt.fraccion - v.fraccion) * 100, v.ut);
        contraUT.Anotar((ut.fraccion - v.fraccion) * 100, v.ut);
        contraFase.Anotar((ut.fraccion - v.faseEphem) * 100, v.ut);
        // The elongation in longitude and the library's angular one share
        // their sign wherever the Moon is well away from the Sun's line.
        const double lejania = std::min(std::abs(v.elongacion), 180 - std::abs(v.elongacion));
        if (lejania > 6) {
            EXPECT_EQ(ut.creciente, v.elongacion > 0) << TextoJulianoConHora(v.ut);
        }
    }

    ExtremoEnPuntos peor{0};
    for (const Cota& c : kCotas) {
        const Banda& b = porTipo[c.tipo];
        std::cout << c.nombre << " against TT: " << b.TextoBanda() << "\n";
        EXPECT_LE(std::abs(b.menor.puntos), c.puntos) << c.nombre << " " << Texto(b.menor);
        EXPECT_LE(std::abs(b.mayor.puntos), c.puntos) << c.nombre << " " << Texto(b.mayor);
        if (std::abs(b.Peor().puntos) > std::abs(peor.puntos)) peor = b.Peor();
    }
    std::cout << "from universal time: " << contraUT.TextoBanda() << "\n";
    EXPECT_LE(std::abs(contraUT.Peor().puntos), kCotaUT) << Texto(contraUT.Peor());
    std::cout << "against the library's Moon.phase: " << contraFase.TextoBanda() << "\n";
    std::cout << "largest error against TT " << Texto(peor) << "\n";
    RecordProperty("largest_error_tt", Texto(peor));
}

// Up to 2005 the library's delta T is the observed one, and the polynomials
// fits to the same observations.
TEST(IluminacionVerdadera, DeltaTFollowsTheObservedRecord) {
    const DatosDeLuz datos = LeerLuces(SELVORA_ILUMINACION_VERDADERA);
    ASSERT_FALSE(datos.filas.empty()) << "no rows read from " << SELVORA_ILUMINACION_VERDADERA;
    ExtremoEnPuntos peor{0};
    for (const IluminacionVerdadera& v : datos.filas) {
        if (v.ut >= kDesde2005) break;
        const double segundos = (JulianoDinamico(v.ut) - v.tt) * 86400;
        if (std::abs(segundos) > std::abs(peor.puntos)) peor = {segundos, v.ut};
    }
    std::printf("largest delta T difference 1900-2004: %+.2f s at %s\n", peor.puntos,
                TextoJulianoConHora(peor.juliano).c_str());
    EXPECT_LE(std::abs(peor.puntos), kCotaDeltaT) << TextoJulianoConHora(peor.juliano);
}

}  // namespace
}  // namespace selvora

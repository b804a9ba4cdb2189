// Eclipses of the Sun against an independent computation: every new moon of
// 1700 to 2200 with PyEphem's own Sun and Moon and the same shadow geometry
// (tools/eclipses_sol_verdaderas.py, tests/calc/datos/eclipses_sol.csv).
#include "calc/moon/eclipse_sol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/phases/fase.h"
#include "calc/phases/lunacion.h"
#include "tests/calc/tabla_csv.h"

namespace selvora {
namespace {

// Every eclipse the reference lists is found and none it does not list, the
// greatest eclipse within a minute and gamma within 0.002 Earth radii, of the
// same kind; only where the reference puts a shadow's edge within 0.003
// Earth radii of the Earth's limb, or the umbra's vertex as near the surface,
// may the two theories tell the eclipse or its kind apart.
TEST(EclipseDeSol, EveryEclipseFrom1700To2200AgainstPyEphem) {
    const prueba::TablaCsv<5> tabla = prueba::LeerTablaCsv<5>(SELVORA_ECLIPSES_SOL);
    ASSERT_EQ(static_cast<long>(tabla.filas.size()), tabla.declaradas);
    ASSERT_GT(tabla.filas.size(), 1150u);

    std::vector<EclipseSol> hallados;
    const int16_t nueva = Numero(Fase::kNueva);
    for (double k = std::floor((prueba::kDesde1700 - kNuevaMediaCero) / kLunacionMedia) - 1;; ++k) {
        const double jde = FaseDeLunacion(k, nueva);
        if (jde >= prueba::kHasta2201) break;
        if (jde < prueba::kDesde1700) continue;
        if (const std::optional<EclipseSol> e = EclipseDeSol(jde)) hallados.push_back(*e);
    }

    constexpr double kMargen = 0.003, kBorde = 0.9972;
    double peorMaximo = 0, peorGamma = 0;
    int emparejados = 0, alBorde = 0;
    std::vector<std::string> faltas;
    size_t j = 0;
    for (const auto& f : tabla.filas) {
        const double fuera = std::abs(f[1]), penumbra = f[2], umbra = f[3];
        const bool rozando = std::abs(fuera - (kBorde + penumbra)) < kMargen;
        while (j < hallados.size() && hallados[j].maximo < f[0] - 0.5) {
            faltas.push_back("invented at " + std::to_string(hallados[j].maximo));
            ++j;
        }
        if (j == hallados.size() || hallados[j].maximo > f[0] + 0.5) {
            if (rozando)
                ++alBorde;
            else
                faltas.push_back("missed at " + std::to_string(f[0]));
            continue;
        }
        const EclipseSol& e = hallados[j++];
        ++emparejados;
        peorMaximo = std::max(peorMaximo, std::abs(e.maximo - f[0]) * 86400);
        peorGamma = std::max(peorGamma, std::abs(e.gamma - f[1]));
        const auto tipo = static_cast<TipoEclipseSol>(f[4]);
        const double superficie = fuera < 1 ? std::abs(umbra - std::sqrt(1 - fuera * fuera) * 0.0046) : 1;
        const bool dudoso = std::abs(fuera - (kBorde + std::abs(umbra))) < kMargen ||
                            std::abs(umbra) < kMargen || superficie < kMargen;
        if (e.tipo != tipo) {
            if (dudoso)
                ++alBorde;
            else
                faltas.push_back("kind differs at " + std::to_string(f[0]));
        }
    }
    for (; j < hallados.size(); ++j) faltas.push_back("invented at " + std::to_string(hallados[j].maximo));
    std::printf(
        "%d eclipses of the Sun matched, %d told apart at an edge; largest errors: greatest eclipse %.1f s, "
        "gamma %.5f Earth radii\n",
        emparejados, alBorde, peorMaximo, peorGamma);
    EXPECT_EQ(faltas, std::vector<std::string>{});
    EXPECT_LT(peorMaximo, 60);
    EXPECT_LT(peorGamma, 0.002);
}

// Published eclipses, as the Five Millennium Canon of Solar Eclipses
// (Espenak and Meeus, NASA) gives their kind and gamma.
TEST(EclipseDeSol, PublishedEclipses) {
    const struct {
        double nueva;  // Julian day UT near the new moon
        TipoEclipseSol tipo;
        double gamma;
    } casos[] = {
        {2460409.26, TipoEclipseSol::kTotal, 0.3431},     // 8/4/2024
        {2460054.68, TipoEclipseSol::kHibrido, -0.3952},  // 20/4/2023
        {2460586.28, TipoEclipseSol::kAnular, -0.3509},   // 2/10/2024
    };
    for (const auto& c : casos) {
        const std::optional<EclipseSol> e = EclipseDeSol(c.nueva);
        ASSERT_TRUE(e) << c.nueva;
        EXPECT_EQ(e->tipo, c.tipo) << c.nueva;
        EXPECT_NEAR(e->gamma, c.gamma, 0.001) << c.nueva;
    }
    EXPECT_FALSE(EclipseDeSol(2460409.26 + 29.53));  // the next new moon
    EXPECT_FALSE(EclipseDeSol(NAN));
}

}  // namespace
}  // namespace selvora

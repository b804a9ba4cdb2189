// Eclipses of the Moon against an independent computation: every full moon
// of 1700 to 2200 with PyEphem's own Sun and Moon and the same shadow rule
// (tools/eclipses_verdaderas.py, tests/calc/datos/eclipses_luna.csv).
#include "calc/moon/eclipse_luna.h"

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

// Every eclipse the reference lists is found, at its greatest eclipse within a
// minute and its magnitudes within 0.01, its contacts within a minute, of the
// same kind (contacts where the limb grazes an edge aside); none is found that it does not list. Only the
// faintest (a penumbral magnitude under 0.05, invisible to the eye) may be missed or added, where the two
// theories put the Moon's limb on either side of the penumbra's edge.
TEST(EclipseDeLuna, EveryEclipseFrom1700To2200AgainstPyEphem) {
    const prueba::TablaCsv<9> tabla = prueba::LeerTablaCsv<9>(SELVORA_ECLIPSES_LUNA);
    ASSERT_EQ(static_cast<long>(tabla.filas.size()), tabla.declaradas);
    ASSERT_GT(tabla.filas.size(), 1150u);

    std::vector<EclipseLuna> hallados;
    const int16_t llena = Numero(Fase::kLlena);
    for (double k = std::floor((prueba::kDesde1700 - kNuevaMediaCero) / kLunacionMedia) - 1;; ++k) {
        const double jde = FaseDeLunacion(k + FraccionDeFase(llena), llena);
        if (jde >= prueba::kHasta2201) break;
        if (jde < prueba::kDesde1700) continue;
        if (const std::optional<EclipseLuna> e = EclipseDeLuna(jde)) hallados.push_back(*e);
    }

    double peorMaximo = 0, peorContacto = 0, peorPenumbral = 0, peorUmbral = 0;
    int tenues = 0, emparejados = 0;
    std::vector<std::string> faltas;
    size_t j = 0;
    for (const auto& f : tabla.filas) {
        while (j < hallados.size() && hallados[j].maximo < f[0] - 0.5) {
            // Found, and not in the reference.
            if (hallados[j].magnitudPenumbral >= 0.05)
                faltas.push_back("invented at " + std::to_string(hallados[j].maximo));
            else
                ++tenues;
            ++j;
        }
        if (j == hallados.size() || hallados[j].maximo > f[0] + 0.5) {
            if (f[1] >= 0.05)
                faltas.push_back("missed at " + std::to_string(f[0]));
            else
                ++tenues;
            continue;
        }
        const EclipseLuna& e = hallados[j++];
        ++emparejados;
        peorMaximo = std::max(peorMaximo, std::abs(e.maximo - f[0]) * 86400);
        peorPenumbral = std::max(peorPenumbral, std::abs(e.magnitudPenumbral - f[1]));
        peorUmbral = std::max(peorUmbral, std::abs(e.magnitudUmbral - f[2]));
        for (size_t c = 0; c < 6; ++c) {
            const bool tiene = f[3 + c] != 0, calculado = !std::isnan(e.contactos[c]);
            // Where the Moon's limb only grazes an edge, its contacts slide
            // along it: a minute and more for a hundredth of magnitude.
            const double margen = c == 0 || c == 5 ? f[1] : c == 2 || c == 3 ? f[2] - 1 : f[2];
            if (tiene && calculado && margen > 0.01)
                peorContacto = std::max(peorContacto, std::abs(e.contactos[c] - f[3 + c]) * 86400);
            else if (tiene != calculado && std::abs(f[2]) > 0.01 && std::abs(f[2] - 1) > 0.01)
                faltas.push_back("contact " + std::to_string(c) + " differs at " + std::to_string(f[0]));
        }
        const TipoEclipseLuna tipo = f[2] >= 1  ? TipoEclipseLuna::kTotal
                                     : f[2] > 0 ? TipoEclipseLuna::kParcial
                                                : TipoEclipseLuna::kPenumbral;
        if (e.tipo != tipo && std::abs(f[2]) > 0.01 && std::abs(f[2] - 1) > 0.01)
            faltas.push_back("kind differs at " + std::to_string(f[0]));
    }
    for (; j < hallados.size(); ++j)
        if (hallados[j].magnitudPenumbral >= 0.05)
            faltas.push_back("invented at " + std::to_string(hallados[j].maximo));
    std::printf(
        "%d eclipses matched, %d faint ones (penumbral magnitude under 0.05) in one list only; largest "
        "errors: greatest eclipse %.1f s, contacts %.1f s, penumbral magnitude %.4f, umbral %.4f\n",
        emparejados, tenues, peorMaximo, peorContacto, peorPenumbral, peorUmbral);
    EXPECT_EQ(faltas, std::vector<std::string>{});
    EXPECT_LT(peorMaximo, 60);
    EXPECT_LT(peorContacto, 60);
    EXPECT_LT(peorPenumbral, 0.01);
    EXPECT_LT(peorUmbral, 0.01);
}

// A published eclipse: 7 September 2025 as the Five Millennium Canon of Lunar
// Eclipses (Espenak and Meeus, NASA) gives it, by way of Wikipedia's
// "September 2025 lunar eclipse": penumbral magnitude 2.34591, umbral
// 1.36379, greatest eclipse 18:11:43 UT, contacts P1 15:28:21, U1 16:27:02,
// U2 17:30:41, U3 18:52:47, U4 19:56:26, P4 20:55:00 UT.
TEST(EclipseDeLuna, SeptemberSeventh2025AsPublished) {
    const auto ut = [](int h, int m, int s) { return 2460925.5 + (h * 3600 + m * 60 + s) / 86400.0; };
    const std::optional<EclipseLuna> e = EclipseDeLuna(2460926.26);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoEclipseLuna::kTotal);
    const double publicados[] = {ut(15, 28, 21), ut(16, 27, 2),  ut(17, 30, 41),
                                 ut(18, 52, 47), ut(19, 56, 26), ut(20, 55, 0)};
    double peor = std::abs(e->maximo - ut(18, 11, 43)) * 86400;
    for (size_t c = 0; c < 6; ++c) peor = std::max(peor, std::abs(e->contactos[c] - publicados[c]) * 86400);
    std::printf(
        "7/9/2025: largest error in time %.1f s; magnitudes %.4f and %.4f against 2.34591 and 1.36379\n",
        peor, e->magnitudPenumbral, e->magnitudUmbral);
    EXPECT_LT(peor, 60);
    EXPECT_NEAR(e->magnitudPenumbral, 2.34591, 0.01);
    EXPECT_NEAR(e->magnitudUmbral, 1.36379, 0.01);
}

// No eclipse far from a full moon, and none for an instant that is no number.
TEST(EclipseDeLuna, NoneAwayFromTheFullMoonOrForNoInstant) {
    const double llena2025 = 2460926.258;  // 7/9/2025, a total eclipse
    ASSERT_TRUE(EclipseDeLuna(llena2025));
    for (const double t : {llena2025 - 7.4, llena2025 + 14.8, double(NAN), double(INFINITY)})
        EXPECT_FALSE(EclipseDeLuna(t)) << t;
}

}  // namespace
}  // namespace selvora

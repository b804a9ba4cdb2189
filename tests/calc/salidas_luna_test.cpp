// The Moon's rise, transit and set against an independent ephemeris: PyEphem
// in the US Naval Observatory's convention (tools/salidas_verdaderas.py wrote
// the data file; its header says how), 5,430 days at 15 places from 55° south
// to 60° north, 1900 to 2100. And, beyond the ephemeris's reach near the
// poles, the search held against a plain scan of the altitude.
#include "calc/moon/salidas_luna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "tabla_csv.h"

namespace selvora {
namespace {

constexpr double kSegundo = 1.0 / 86400;
// An event this close to its window's edge may fall in the window beside it,
// on either side: the two calculations differ by seconds.
constexpr double kJuntoAlBorde = 60 * kSegundo;

struct Errores {
    double mayor = 0;  // seconds
    double juliano = 0;
    long sucesos = 0, mismoMinuto = 0;
    void Anotar(double calculado, double esperado) {
        const double e = (calculado - esperado) / kSegundo;
        ++sucesos;
        // The same minute as the ephemeris's, each rounded as a table shows it.
        if (std::lround(calculado * 1440) == std::lround(esperado * 1440)) ++mismoMinuto;
        if (std::abs(e) > std::abs(mayor)) {
            mayor = e;
            juliano = esperado;
        }
    }
};

TEST(SucesosLuna, AgainstTheEphemerisAtFifteenPlaces) {
    const prueba::TablaCsv<11> tabla = prueba::LeerTablaCsv<11>(SELVORA_SALIDAS_VERDADERAS);
    ASSERT_EQ(static_cast<long>(tabla.filas.size()), tabla.declaradas);
    Errores errores[3];
    double mayorAltura = 0;
    std::vector<std::string> faltas;
    for (const auto& f : tabla.filas) {
        const Coordenadas lugar{f[1], f[2]};
        const double desde = f[3], hasta = desde + 1;
        // The ephemeris's events of the window, by kind: rises, transit, sets.
        const std::vector<double> esperados[3] = {{f[5], f[6]}, {f[7]}, {f[9], f[10]}};
        std::vector<SucesoLuna> calculados = SucesosLuna(lugar, desde, hasta);
        for (int tipo = 0; tipo < 3; ++tipo) {
            for (const double esperado : esperados[tipo]) {
                if (esperado == 0) continue;
                const auto hallado =
                    std::find_if(calculados.begin(), calculados.end(), [&](const SucesoLuna& s) {
                        return static_cast<int>(s.tipo) == tipo &&
                               std::abs(s.juliano - esperado) < kJuntoAlBorde;
                    });
                if (hallado == calculados.end()) {
                    if (esperado - desde > kJuntoAlBorde && hasta - esperado > kJuntoAlBorde)
                        faltas.push_back("missing event " + std::to_string(tipo) + " at JD " +
                                         std::to_string(esperado));
                    continue;
                }
                errores[tipo].Anotar(hallado->juliano, esperado);
                if (tipo == 1) mayorAltura = std::max(mayorAltura, std::abs(hallado->altura - f[8]));
                calculados.erase(hallado);
            }
        }
        // Whatever the ephemeris has not, only next to the window's edges.
        for (const SucesoLuna& s : calculados)
            if (s.juliano - desde > kJuntoAlBorde && hasta - s.juliano > kJuntoAlBorde)
                faltas.push_back("extra event " + std::to_string(static_cast<int>(s.tipo)) + " at JD " +
                                 std::to_string(s.juliano));
    }
    const char* nombres[3] = {"rise", "transit", "set"};
    for (int tipo = 0; tipo < 3; ++tipo) {
        const Errores& e = errores[tipo];
        std::printf("%-7s %5ld events, largest error %+.1f s (JD %.5f), same minute %.2f %%\n", nombres[tipo],
                    e.sucesos, e.mayor, e.juliano, 100.0 * e.mismoMinuto / e.sucesos);
        EXPECT_LE(std::abs(e.mayor), 60) << nombres[tipo];
        EXPECT_GE(100.0 * e.mismoMinuto / e.sucesos, 99) << nombres[tipo];
    }
    std::printf("transit altitude: largest difference %.4f°\n", mayorAltura);
    EXPECT_LT(mayorAltura, 0.01);
    EXPECT_EQ(faltas, std::vector<std::string>{});
}

// Near the poles, where the Moon stays up or down for days and may graze the
// horizon: every crossing a scan of the altitude each minute finds is a rise
// or a set found, between the same two minutes, and no other.
TEST(SucesosLuna, NearThePolesEveryCrossingOfAScanAndNoOther) {
    const Coordenadas lugares[] = {{69.65, 18.96}, {78.22, 15.65}, {-77.85, 166.67}, {89.9, 0}, {-89.9, 0}};
    // Days on which the Moon only grazes the horizon there, up for half an
    // hour about its transit, each begun ten minutes before its rise so that
    // the rise and the set fall between the same two hourly samples.
    const struct {
        Coordenadas lugar;
        double desde;
    } rozando[] = {{{69.65, 18.96}, 2461313.006944},   {{69.65, 18.96}, 2462069.170833},
                   {{78.22, 15.65}, 2461296.993056},   {{-77.85, 166.67}, 2462413.381944},
                   {{-77.85, 166.67}, 2462495.152778}, {{72.00, -40.00}, 2461537.831944}};
    std::vector<std::pair<Coordenadas, double>> casos;
    for (const Coordenadas lugar : lugares)
        for (double desde = 2461041.5; desde < 2461041.5 + 60; desde += 1)  // 2026-01-01 and on
            casos.push_back({lugar, desde});
    for (const auto& r : rozando) casos.push_back({r.lugar, r.desde});
    long dias = 0, sinSalida = 0;
    for (const auto& caso : casos) {
        // Named, not bound: the scan below captures them.
        const Coordenadas lugar = caso.first;
        const double desde = caso.second;
        {
            const std::vector<SucesoLuna> sucesos = SucesosLuna(lugar, desde, desde + 1);
            std::vector<double> cruces;
            auto sobre = [&](double t) {
                const LunaEnElCielo luna = LunaDesde(lugar, t);
                return luna.altura > -34.0 / 60 - luna.semidiametro;
            };
            bool antes = sobre(desde);
            for (int minuto = 1; minuto <= 1440; ++minuto) {
                const double t = desde + minuto / 1440.0;
                if (const bool ahora = sobre(t); ahora != antes) {
                    cruces.push_back(t);
                    antes = ahora;
                }
            }
            std::vector<double> halladas;
            for (const SucesoLuna& s : sucesos)
                if (s.tipo != TipoSuceso::kCulminacion) halladas.push_back(s.juliano);
            ASSERT_EQ(halladas.size(), cruces.size()) << lugar.latitud << " JD " << desde;
            for (size_t i = 0; i < cruces.size(); ++i) {
                EXPECT_GT(halladas[i], cruces[i] - 1 / 1440.0 - 1e-7) << lugar.latitud << " JD " << desde;
                EXPECT_LE(halladas[i], cruces[i] + 1e-7) << lugar.latitud << " JD " << desde;
            }
            ++dias;
            sinSalida += std::none_of(sucesos.begin(), sucesos.end(),
                                      [](const SucesoLuna& s) { return s.tipo == TipoSuceso::kSalida; });
        }
    }
    std::printf("%ld days near the poles, %ld without a moonrise\n", dias, sinSalida);
    EXPECT_GT(sinSalida, dias / 3);  // at these latitudes the Moon stays up or down for days
}

}  // namespace
}  // namespace selvora

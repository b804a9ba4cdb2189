// A day's rise, transit and set at the country's clock, and their words: the
// day from its midnight to the next at that clock (23 or 25 hours where the
// clock changes), a typed place, and the compass points.
#include "calc/program/sucesos_del_dia.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/phases/hora_local.h"
#include "calc/program/coordenadas.h"
#include "calc/program/luna_hoy.h"
#include "tests/dobles/puros.h"

namespace selvora {
namespace {

using namespace std::chrono;

TEST(LeerCoordenadas, TheWaysAPlaceIsWritten) {
    const struct {
        const char* texto;
        std::optional<Coordenadas> leidas;
    } casos[] = {
        {"-34.6,-58.4", Coordenadas{-34.6, -58.4}},
        {"-34.6, -58.4", Coordenadas{-34.6, -58.4}},
        {"-34,6 -58,4", Coordenadas{-34.6, -58.4}},
        {"-34.6 -58.4", Coordenadas{-34.6, -58.4}},
        {"  +40  -3 ", Coordenadas{40, -3}},
        {"34°36'S 58°23'O", Coordenadas{-(34 + 36 / 60.0), -(58 + 23 / 60.0)}},
        {"34°36'S 58°23'W", Coordenadas{-(34 + 36 / 60.0), -(58 + 23 / 60.0)}},
        {"40°25'N 3°42'E", Coordenadas{40 + 25 / 60.0, 3 + 42 / 60.0}},
        {"38°43'n 9°8'30\"o", Coordenadas{38 + 43 / 60.0, -(9 + 8 / 60.0 + 30 / 3600.0)}},
        {"23°33'S 46°38'O", Coordenadas{-(23 + 33 / 60.0), -(46 + 38 / 60.0)}},
        {"15°47'S 47°52'L", Coordenadas{-(15 + 47 / 60.0), 47 + 52 / 60.0}},  // Portuguese east
        {"90,0 180,0", Coordenadas{90, 180}},
        {"90.1,0", std::nullopt},           // beyond the pole
        {"0,180.5", std::nullopt},          // beyond the antimeridian
        {"-34,6,-58,4", std::nullopt},      // commas both ways
        {"-34.6", std::nullopt},            // one number
        {"-34.6,-58.4,1", std::nullopt},    // three
        {"34°60'S 58°0'O", std::nullopt},   // 60 minutes
        {"34°36'O 58°23'S", std::nullopt},  // the letters swapped
        {"34°36' 58°23'", std::nullopt},    // no hemisphere
        {"abc def", std::nullopt},
        {"nan nan", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : casos) {
        const std::optional<Coordenadas> leidas = LeerCoordenadas(c.texto);
        ASSERT_EQ(leidas.has_value(), c.leidas.has_value()) << c.texto;
        if (!leidas) continue;
        EXPECT_NEAR(leidas->latitud, c.leidas->latitud, 1e-9) << c.texto;
        EXPECT_NEAR(leidas->longitud, c.leidas->longitud, 1e-9) << c.texto;
    }
}

// A place is named by its coordinates to the minute, in a form read back to
// within half a minute; a value rounding to 0' has no southern or western sign.
TEST(TextoCoordenadas, ToTheMinuteAndReadBack) {
    const struct {
        Coordenadas lugar;
        const char* texto;
    } casos[] = {
        {{-34.6037, -58.3816}, "34°36'S 58°23'O"},
        {{40.4168, -3.7038}, "40°25'N 3°42'O"},
        {{-0.004, 0.004}, "0°0'N 0°0'E"},
        {{-33.99999, 179.99999}, "34°0'S 180°0'E"},
        {{90, -180}, "90°0'N 180°0'O"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoCoordenadas(c.lugar), c.texto);
        const std::optional<Coordenadas> leidas = LeerCoordenadas(TextoCoordenadas(c.lugar));
        ASSERT_TRUE(leidas) << c.texto;
        EXPECT_NEAR(leidas->latitud, c.lugar.latitud, 0.5 / 60 + 1e-9) << c.texto;
        EXPECT_NEAR(leidas->longitud, c.lugar.longitud, 0.5 / 60 + 1e-9) << c.texto;
    }
}

TEST(Rumbo, SixteenPointsAndTheirEdges) {
    const struct {
        double acimut;
        const char* rumbo;
    } casos[] = {{0, "N"},       {11.2, "N"},    {11.3, "NNE"}, {67.5, "ENE"},  {90, "E"},    {180, "S"},
                 {202.5, "SSO"}, {247.5, "OSO"}, {270, "O"},    {337.5, "NNO"}, {348.8, "N"}, {359.9, "N"}};
    for (const auto& c : casos) EXPECT_EQ(Rumbo(c.acimut), c.rumbo) << c.acimut;
}

// Madrid's clock on the days summer time begins (29/3/2026, 23 hours) and
// ends (25/10/2026, 25 hours): the day's events are every event whose local
// date, as the table reads it, is that day, and no other.
TEST(SucesosDelDia, TheDayOfTheClockAlsoWhenItChanges) {
    const Coordenadas madrid{40.4168, -3.7038};
    const prueba::ZonasDePrueba zonas =
        prueba::ZonasDePrueba()
            .Con("Prueba/Primavera", 3600, sys_days{2026y / 3 / 29} + 1h, 7200)
            .Con("Prueba/Otono", 7200, sys_days{2026y / 10 / 25} + 1h, 3600);
    for (const auto& [zona, dia] :
         {std::pair{"Prueba/Primavera", 2026y / 3 / 29}, std::pair{"Prueba/Otono", 2026y / 10 / 25}}) {
        const Huso huso(zonas.Abrir(zona));
        for (int d = -1; d <= 1; ++d) {
            const Fecha fecha = SumarDias(Fecha{dia}, d);
            const std::vector<SucesoLuna> delDia = SucesosDelDia(madrid, fecha, huso);
            // The same from three days of events, kept by their local date.
            const double centro = JulianoDeHoraLocal(fecha, hours(12), huso);
            std::vector<double> esperados;
            for (const SucesoLuna& s : SucesosLuna(madrid, centro - 1.5, centro + 1.5)) {
                const HoraLocal local = *HoraLocalDe(s.juliano - 30.0 / 86400, huso);  // not rounded up
                if (FechaDe(local) == fecha) esperados.push_back(s.juliano);
            }
            // Each pinned to a tenth of a second by its own search: the same to a second.
            ASSERT_EQ(delDia.size(), esperados.size()) << zona << " " << TextoFecha(fecha);
            for (size_t i = 0; i < esperados.size(); ++i)
                EXPECT_NEAR(delDia[i].juliano, esperados[i], 1.0 / 86400) << zona << " " << TextoFecha(fecha);
            EXPECT_FALSE(delDia.empty());
        }
    }
}

// The terminal's lines and the window's sentences for the same days.
TEST(LineasDelDia, NoneOneAndTwoOfAKind) {
    const Huso huso(-3);
    // 14/12/2026 at GMT -3: 10hs 20min, 17hs 11min, 23hs 53min.
    const double salida = 2461388.5 + 13.0 / 24 + 20.0 / 1440,
                 culminacion = 2461388.5 + 20.0 / 24 + 11.0 / 1440,
                 puesta = 2461389.5 + 2.0 / 24 + 53.0 / 1440;
    const SucesoLuna s{TipoSuceso::kSalida, salida, 107.1, -0.8},
        c{TipoSuceso::kCulminacion, culminacion, 0, 67.7}, p{TipoSuceso::kPuesta, puesta, 256.4, -0.8};
    const struct {
        std::vector<SucesoLuna> sucesos;
        std::vector<std::string> lineas, frases;
    } casos[] = {
        {{s, c, p},
         {"Salida: 10hs 20min por el ESE", "Culminación: 17hs 11min a 68°", "Puesta: 23hs 53min por el OSO"},
         {"Sale a las 10:20 por el ESE", "Culmina a las 17:11 a 68° de altura",
          "Se pone a las 23:53 por el OSO"}},
        {{},
         {"Salida: no sale en todo el día", "Culminación: no culmina en todo el día",
          "Puesta: no se pone en todo el día"},
         {"Hoy no sale", "Hoy no culmina", "Hoy no se pone"}},
        {{s, c, p, SucesoLuna{TipoSuceso::kSalida, salida + 0.55, 60, -0.8}},
         {"Salida: 10hs 20min por el ESE y 23hs 32min por el ENE", "Culminación: 17hs 11min a 68°",
          "Puesta: 23hs 53min por el OSO"},
         {"Sale a las 10:20 por el ESE y a las 23:32 por el ENE", "Culmina a las 17:11 a 68° de altura",
          "Se pone a las 23:53 por el OSO"}},
        // Minutes under ten keep their two digits on a clock.
        {{SucesoLuna{TipoSuceso::kPuesta, 2461388.5 + 3.0 / 24 + 5.0 / 1440, 250, -0.8}},
         {"Salida: no sale en todo el día", "Culminación: no culmina en todo el día",
          "Puesta: 0hs 5min por el OSO"},
         {"Hoy no sale", "Hoy no culmina", "Se pone a las 0:05 por el OSO"}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(LineasDelDia(caso.sucesos, huso), caso.lineas);
        EXPECT_EQ(FrasesDelDia(caso.sucesos, huso), caso.frases);
    }
}

// The countdown to the next phase: days to the hour, hours and minutes
// under a day, one of a unit in the singular.
TEST(TextoFaltan, EachSpanInItsUnits) {
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    const struct {
        seconds faltan;
        const char* texto;
    } casos[] = {
        {seconds(0), "Falta menos de un minuto"},
        {seconds(59), "Falta menos de un minuto"},
        {minutes(1), "Falta 1 minuto"},
        {minutes(12) + seconds(59), "Faltan 12 minutos"},
        {hours(1), "Falta 1 hora"},
        {hours(2), "Faltan 2 horas"},
        {hours(5) + minutes(3), "Faltan 5 horas y 3 minutos"},
        {hours(23) + minutes(59), "Faltan 23 horas y 59 minutos"},
        {hours(24), "Falta 1 día"},
        {hours(24) + minutes(29), "Falta 1 día"},
        {hours(24) + minutes(30), "Faltan 1 día y 1 hora"},
        {hours(57) + minutes(40), "Faltan 2 días y 10 horas"},
        {hours(29 * 24 + 23) + minutes(31), "Faltan 30 días"},
        {seconds(-5), "Falta menos de un minuto"},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoFaltan(c.faltan), c.texto) << c.faltan.count();
}

}  // namespace
}  // namespace selvora

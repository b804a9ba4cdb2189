// The terminal at the system's real clocks (the machine's tzdata, read through
// Qt): the calendar file names each phase once whatever the clock, and
// --zona takes every zone of the database by any of its names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/phases/fase.h"
#include "calc/program/paises.h"
#include "lectura_ics.h"
#include "services/timezones/eleccion_horaria.h"
#include "services/timezones/zonas_qt.h"
#include "terminal/linea_ordenes.h"
#include "tests/calc/tabla_csv.h"
#include "tests/temporal.h"

namespace selvora {
namespace {

const ZonasDelSistema kZonas;

const Contexto kContexto{Fecha{}, {}, {}, &kZonas};

// The series against the ephemeris's TT lies from -1.15 to +1.65 minutes
// (tests/calc/fases_verdaderas_test.cpp); a minute written rounded adds half
// a minute either way.
constexpr double kMenorMinutos = -1.15 - 0.5;
constexpr double kMayorMinutos = 1.65 + 0.5;

struct FaseVerdadera {
    Fase fase;
    double tt;  // Julian Ephemeris Day
};

// The ephemeris's phases (tools/fases_verdaderas.py), in order.
std::vector<FaseVerdadera> LeerEfemerides() {
    std::vector<FaseVerdadera> fases;
    for (const auto& [fase, ut, tt] : prueba::LeerTablaCsv<3>(SELVORA_FASES_VERDADERAS).filas)
        fases.push_back({static_cast<Fase>(fase), tt});
    return fases;
}

// "20280317T232500Z" as a Julian day.
double JulianoDe(const std::string& utc) {
    int a = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    EXPECT_EQ(std::sscanf(utc.c_str(), "%4d%2d%2dT%2d%2d%2dZ", &a, &m, &d, &h, &min, &s), 6) << utc;
    using namespace std::chrono;
    const sys_days dia{year{a} / m / d};
    return 2440587.5 + dia.time_since_epoch().count() + (h * 3600 + min * 60 + s) / 86400.0;
}

// Each phase of 1950 to 2049 has one identifier and one instant in the
// calendar file, at every fixed offset of the country table and at every
// country's real clock: a calendar program that imports two countries' files
// lists it once. Each event is the ephemeris's phase nearest its instant, and
// every phase of those years is there, at every clock.
TEST(CalendarioRelojes, EachPhaseHasOneIdentifierAndInstantAtEveryClock) {
    const std::vector<FaseVerdadera> efemerides = LeerEfemerides();
    ASSERT_FALSE(efemerides.empty()) << SELVORA_FASES_VERDADERAS;
    std::vector<std::vector<std::string>> relojes;
    std::set<int16_t> husos;
    std::set<std::string_view> zonas;
    for (const Pais& p : kPaises) {
        if (husos.insert(p.husoHoras).second) relojes.push_back({"--gmt", TextoHuso(p.husoHoras)});
        if (zonas.insert(p.zona).second) relojes.push_back({"--zona", std::string(p.zona)});
    }

    std::map<size_t, std::pair<std::string, std::string>> porFase;  // ephemeris row: UID, DTSTART
    const double desde = JulianoDe("19500102T000000Z"), hasta = JulianoDe("20491231T000000Z");
    double peor = 0;
    std::string dondePeor;
    size_t eventos = 0;
    for (const std::vector<std::string>& reloj : relojes) {
        std::vector<std::string> argumentos{"--calendario", "1/1/1950", "31/12/2049"};
        argumentos.insert(argumentos.end(), reloj.begin(), reloj.end());
        const Respuesta r = Responder(argumentos, kContexto);
        ASSERT_EQ(r.estado, 0) << reloj[1] << ": " << r.errores;
        std::set<size_t> vistas;
        for (const prueba::Evento& ev : prueba::Eventos(r.salida)) {
            const auto fase =
                std::ranges::find_if(kFases, [&](Fase f) { return ev.at("SUMMARY") == Nombres(f).bandeja; });
            ASSERT_NE(fase, kFases.end()) << ev.at("SUMMARY");
            const double juliano = JulianoDe(ev.at("DTSTART"));
            // The ephemeris's phase of that kind nearest the instant.
            size_t mejor = efemerides.size();
            for (auto i = static_cast<size_t>(
                     std::ranges::lower_bound(efemerides, juliano - 2, {}, &FaseVerdadera::tt) -
                     efemerides.begin());
                 i < efemerides.size() && efemerides[i].tt < juliano + 2; ++i)
                if (efemerides[i].fase == *fase) mejor = i;
            ASSERT_LT(mejor, efemerides.size()) << ev.at("UID");
            const double minutos = (juliano - efemerides[mejor].tt) * 1440;
            EXPECT_TRUE(minutos >= kMenorMinutos && minutos <= kMayorMinutos)
                << ev.at("UID") << ": " << minutos;
            if (std::abs(minutos) > std::abs(peor)) {
                peor = minutos;
                dondePeor = ev.at("UID");
            }
            const auto [visto, nuevo] = porFase.emplace(mejor, std::pair(ev.at("UID"), ev.at("DTSTART")));
            EXPECT_EQ(visto->second.first, ev.at("UID")) << reloj[1];
            EXPECT_EQ(visto->second.second, ev.at("DTSTART")) << reloj[1] << " " << ev.at("UID");
            EXPECT_TRUE(vistas.insert(mejor).second) << reloj[1] << ": twice " << ev.at("UID");
            ++eventos;
        }
        for (size_t i = 0; i < efemerides.size(); ++i)
            if (efemerides[i].tt >= desde && efemerides[i].tt < hasta) {
                EXPECT_TRUE(vistas.contains(i)) << reloj[1] << ": no phase near JDE " << efemerides[i].tt;
            }
    }
    std::cout << eventos << " events of " << porFase.size() << " phases checked at " << relojes.size()
              << " clocks; largest error against the ephemeris's TT " << peor << " min (" << dondePeor
              << ")\n";
    EXPECT_EQ(relojes.size(), 6u + 22u);
    EXPECT_GE(porFase.size(), 4948u);
}

// --zona takes a zone by any name the database has for it, its older names
// and the zones of no place included, each read at its own clock: in January
// 2026, with no summer time anywhere here, the phases of its fixed offset.
TEST(ZonaRelojes, EveryNameOfTheDatabaseIsAZone) {
    const struct {
        const char* zona;
        const char* gmt;  // the zone's offset in January 2026, from the tz database's rules
    } casos[] = {
        {"America/Argentina/Buenos_Aires", "-3"},
        {"America/Buenos_Aires", "-3"},
        {"America/Cordoba", "-3"},
        {"Europe/Kiev", "+2"},
        {"Etc/UTC", "0"},
        {"Etc/GMT+4", "-4"},  // POSIX's sign: four hours west
        {"GMT", "0"},
        {"CET", "+1"},
        {"EST5EDT", "-5"},
        {"Europe/Madrid", "+1"},
    };
    for (const auto& c : casos) {
        const Respuesta zona = Responder({"--fases", "1/1/2026", "--zona", c.zona}, kContexto);
        EXPECT_EQ(zona.estado, 0) << c.zona;
        EXPECT_EQ(zona.errores, "") << c.zona;
        EXPECT_EQ(zona.salida, Responder({"--fases", "1/1/2026", "--gmt", c.gmt}, kContexto).salida)
            << c.zona;
    }
    // What the database lacks, or holds but is no zone's name, is refused.
    for (const char* nombre : {"Mars/Olympus", "UTC+03:00", "europe/madrid", "America", "zone.tab", "Europe/",
                               "/usr/share/zoneinfo/Europe/Madrid", "Europe/../Europe/Madrid",
                               "right/Europe/Madrid", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        const Respuesta r = Responder({"--fases", "1/1/2026", "--zona", nombre}, kContexto);
        EXPECT_EQ(r.estado, 2) << nombre;
        EXPECT_EQ(r.salida, "") << nombre;
        EXPECT_EQ(r.errores, std::string("selvora: zona horaria desconocida: \"") + nombre +
                                 "\" (un nombre de la base de zonas del sistema, como Europe/Madrid)\n");
    }
}

// With no settings file, a country named at the terminal is at its own
// clock, as a new installation's windows are, wherever the computer is: the
// first quarter of 16/12/2026 23:44 in Mexico City, not the next day at the
// table's -5.
TEST(TerminalRelojes, WithNoSettingsACountryIsAtItsOwnClock) {
    using namespace std::chrono;
    const prueba::CarpetaTemporal carpeta;
    const EleccionHoraria sinNada =
        LeerEleccionHoraria(Ajustes(carpeta.Ruta("luna.cfg")), kZonas, sys_days{year{2026} / 12 / 14});
    const Contexto c{Fecha{year{2026} / 12 / 14}, sinNada, sys_days{year{2026} / 12 / 14}, &kZonas};
    for (const char* pais : {"Mexico D.F.", "M\u00e9xico D.F.", "mexico"}) {
        const Respuesta r = Responder({"--fases", "14/12/2026", "--pais", pais}, c);
        EXPECT_EQ(r.estado, 0) << pais << r.errores;
        EXPECT_NE(r.salida.find("Creciente  16/12/2026  23hs 44min\n"), std::string::npos)
            << pais << r.salida;
    }
}

}  // namespace
}  // namespace selvora

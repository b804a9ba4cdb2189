// The terminal at a real clock: --zona, and --pais following the saved
// choice, with a zone of the test's own whose summer time begins at 1:00 UT
// on 29/3/2026, so the answers do not depend on the machine's tzdata.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lectura_ics.h"
#include "terminal/linea_ordenes.h"
#include "tests/dobles/puros.h"

namespace selvora {
namespace {

using namespace std::chrono;

// Summer time from 1:00 UT on 29/3/2026, under a test's name and Madrid's.
const prueba::ZonasDePrueba kZonasConVerano = [] {
    prueba::ZonasDePrueba zonas;
    for (const char* nombre : {"Test/Verano", "Europe/Madrid"})
        zonas.Con(nombre, 3600, sys_days(year{2026} / 3 / 29) + hours(1), 7200);
    return zonas;
}();

Contexto En(const char* pais, bool horaOficial) {
    return {year{2026} / 3 / 1, {pais, horaOficial, false}, sys_days(year{2026} / 3 / 1), &kZonasConVerano};
}

// The lines of --fases, by phase name.
std::map<std::string, std::string> Fases(const std::vector<std::string>& argumentos, const Contexto& c) {
    const Respuesta r = Responder(argumentos, c);
    EXPECT_EQ(r.estado, 0) << r.errores;
    std::map<std::string, std::string> lineas;
    size_t inicio = 0;
    for (size_t fin; (fin = r.salida.find('\n', inicio)) != std::string::npos; inicio = fin + 1) {
        const std::string linea = r.salida.substr(inicio, fin - inicio);
        lineas[linea.substr(0, linea.find(' '))] = linea;
    }
    return lineas;
}

// Before the change the zone's answer is GMT +1's, after it GMT +2's; the
// saved country follows the saved choice, and --gmt is a fixed offset always.
TEST(TerminalZona, EachPhaseAtTheOffsetOfItsOwnInstant) {
    const Contexto c = En("", false);
    const auto antes = Fases({"--fases", "1/3/2026", "--gmt", "1"}, c);
    const auto despues = Fases({"--fases", "1/3/2026", "--gmt", "2"}, c);
    const auto zona = Fases({"--fases", "1/3/2026", "--zona", "Test/Verano"}, c);
    // 3/3 Llena, 11/3 Menguante, 19/3 Nueva, 25/3 Creciente: all before the change.
    EXPECT_EQ(zona, antes);
    const auto abril = Fases({"--fases", "1/4/2026", "--zona=Test/Verano"}, c);
    EXPECT_EQ(abril, Fases({"--fases", "1/4/2026", "--gmt", "2"}, c));
    EXPECT_NE(abril, Fases({"--fases", "1/4/2026", "--gmt", "1"}, c));

    EXPECT_EQ(Fases({"--fases", "1/4/2026", "--pais", "espa\u00f1a"}, En("", true)), abril);
    EXPECT_EQ(Fases({"--fases", "1/4/2026"}, En("Espa\u00f1a", true)), abril);
    EXPECT_EQ(Fases({"--fases", "1/4/2026", "--pais", "espa\u00f1a"}, En("", false)),
              Fases({"--fases", "1/4/2026", "--gmt", "2"}, c));
    EXPECT_EQ(Fases({"--fases", "1/3/2026"}, En("Espa\u00f1a", false)), despues);
}

// In the calendar file the instants stay universal; each description names
// the offset of its own phase.
TEST(TerminalZona, TheCalendarNamesEachPhasesOwnOffset) {
    const Contexto c = En("", false);
    const auto eventos = [&](std::vector<std::string> a) { return prueba::Eventos(Responder(a, c).salida); };
    const auto zona = eventos({"--calendario", "1/3/2026", "30/4/2026", "--zona", "Test/Verano"});
    const auto gmt0 = eventos({"--calendario", "1/3/2026", "30/4/2026", "--gmt", "0"});
    ASSERT_EQ(zona.size(), gmt0.size());
    ASSERT_GE(zona.size(), 8u);
    for (size_t k = 0; k < zona.size(); ++k) {
        EXPECT_EQ(zona[k].at("DTSTART"), gmt0[k].at("DTSTART"));
        const bool verano = zona[k].at("DTSTART") > "20260329T010000Z";
        EXPECT_TRUE(zona[k]
                        .at("DESCRIPTION")
                        .ends_with(verano ? "(Test/Verano\\, GMT +2)" : "(Test/Verano\\, GMT +1)"))
            << zona[k].at("DESCRIPTION");
    }
}

TEST(TerminalZona, AnUnknownZoneIsOneLineAndStatusTwo) {
    const Contexto sinBase{year{2026} / 3 / 1, {}, {}, nullptr};
    for (const Contexto& c : {En("", false), sinBase}) {
        const Respuesta r = Responder({"--fases", "--zona", "Marte/Olimpo"}, c);
        EXPECT_EQ(r.estado, 2);
        EXPECT_EQ(r.salida, "");
        EXPECT_EQ(r.errores,
                  "selvora: zona horaria desconocida: \"Marte/Olimpo\" (un nombre de la base de zonas del "
                  "sistema, como Europe/Madrid)\n");
    }
    EXPECT_EQ(Responder({"--fases", "--zona", "Test/Verano", "--gmt", "1"}, En("", false)).errores,
              "selvora: --pais, --gmt y --zona no van juntos: elija uno\n");
}

}  // namespace
}  // namespace selvora

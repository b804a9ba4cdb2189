// "--calendario" on its own: its identifiers, header, escaping and folding,
// the periods and arguments it refuses, and writing the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "lectura_ics.h"
#include "terminal/icalendar.h"
#include "terminal/linea_ordenes.h"
#include "tests/temporal.h"

namespace selvora {
namespace {

using prueba::Desplegar;
using prueba::Evento;
using prueba::Eventos;

// The same phase always has the same identifier and instant, whatever the
// offset and period it was written for: importing twice replaces.
TEST(Calendario, TheSamePhaseKeepsItsIdentifier) {
    const auto uids = [](std::vector<std::string> a) {
        std::map<std::string, std::string> porUid;
        for (const Evento& ev : Eventos(Responder(a, {}).salida)) {
            EXPECT_TRUE(porUid.emplace(ev.at("UID"), ev.at("DTSTART")).second) << "repeated " << ev.at("UID");
        }
        return porUid;
    };
    const auto enero = uids({"--calendario", "1/1/2030", "31/1/2030", "--gmt", "-3"});
    const auto eneroTokio = uids({"--calendario", "1/1/2030", "31/1/2030", "--gmt", "+9"});
    const auto anio = uids({"--calendario", "1/12/2029", "31/12/2030", "--pais", "Argentina"});
    ASSERT_EQ(enero.size(), 4u);
    for (const auto& [uid, inicio] : enero) {
        EXPECT_EQ(anio.at(uid), inicio);
        // Local dates differ by twelve hours: a phase near midnight falls
        // outside the other's month; those inside are the same events.
        if (eneroTokio.contains(uid)) {
            EXPECT_EQ(eneroTokio.at(uid), inicio);
        }
    }
}

TEST(Calendario, HeaderStampAndEscaping) {
    const std::string ics = Responder({"--calendario", "1/1/2004", "10/1/2004", "--pais", "Perú"},
                                      {Fecha{},
                                       {},
                                       std::chrono::sys_days(std::chrono::year{2026} / 12 / 13) +
                                           std::chrono::hours(18) + std::chrono::seconds(7)})
                                .salida;
    const std::vector<std::string> lineas = Desplegar(ics);
    ASSERT_GE(lineas.size(), 4u);
    EXPECT_EQ(lineas[0], "BEGIN:VCALENDAR");
    EXPECT_EQ(lineas[1], "VERSION:2.0");
    EXPECT_EQ(lineas[2], "PRODID:-//Selvora//Selvora 1.0//ES");
    EXPECT_EQ(lineas.back(), "END:VCALENDAR");
    const std::vector<Evento> eventos = Eventos(ics);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].at("DTSTAMP"), "20261213T180007Z");
    EXPECT_EQ(eventos[0].at("DTSTART"), "20040107T154200Z");
    EXPECT_EQ(eventos[0].at("DESCRIPTION"), "Luna Llena: 7/1/2004 10hs 42min (Perú\\, GMT -5)");
    // A country typed without its accent is named as the table writes it.
    EXPECT_EQ(Eventos(Responder({"--calendario", "1/1/2004", "10/1/2004", "--pais", "peru"}, {}).salida)
                  .at(0)
                  .at("DESCRIPTION"),
              "Luna Llena: 7/1/2004 10hs 42min (Perú\\, GMT -5)");

    // Expected: RFC 5545's escapes for TEXT values (section 3.3.11).
    const struct {
        std::string texto, escapado;
    } textos[] = {{"a,b;c\\d", "a\\,b\\;c\\\\d"},
                  {"uno\ndos", "uno\\ndos"},
                  {"uno\r\ndos", "uno\\ndos"},
                  {"Perú", "Perú"}};
    for (const auto& t : textos) EXPECT_EQ(EscaparTexto(t.texto), t.escapado);
}

// A country is named in the descriptions as people see it, however it was
// typed or saved: Mexico City with its accent.
TEST(Calendario, TheCountryIsNamedAsShown) {
    const std::vector<std::string> periodo{"--calendario", "1/1/2004", "10/1/2004"};
    const struct {
        std::vector<std::string> lugar;
        std::string guardado, descripcion;
    } casos[] = {
        {{"--pais", "mexico"}, "", "Luna Llena: 7/1/2004 10hs 42min (México D.F.\\, GMT -5)"},
        {{"--pais", "Ciudad de México"}, "", "Luna Llena: 7/1/2004 10hs 42min (México D.F.\\, GMT -5)"},
        {{"--pais", "Mexico D.F."}, "", "Luna Llena: 7/1/2004 10hs 42min (México D.F.\\, GMT -5)"},
        {{}, "Mexico D.F.", "Luna Llena: 7/1/2004 10hs 42min (México D.F.\\, GMT -5)"},
        {{"--pais", "colombia"}, "", "Luna Llena: 7/1/2004 10hs 42min (Colombia\\, GMT -5)"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> argumentos = periodo;
        argumentos.insert(argumentos.end(), c.lugar.begin(), c.lugar.end());
        const std::vector<Evento> eventos = Eventos(Responder(argumentos, {Fecha{}, {c.guardado}}).salida);
        ASSERT_EQ(eventos.size(), 1u) << c.descripcion;
        EXPECT_EQ(eventos[0].at("DESCRIPTION"), c.descripcion);
    }
}

// Lines fold at 75 octets, continuations start with a space, a UTF-8
// character is never cut, and unfolding gives the line back.
TEST(Calendario, LinesFoldAt75OctetsWithoutCuttingACharacter) {
    const std::string a74(74, 'a'), a75(75, 'a');
    // Expected: RFC 5545's line folding (section 3.1).
    const struct {
        std::string linea, plegada;
    } casos[] = {
        {"", "\r\n"},
        {a75, a75 + "\r\n"},
        {a75 + "b", a75 + "\r\n b\r\n"},
        {a74 + "ú", a74 + "\r\n ú\r\n"},  // the two octets of ú would straddle the 75th
        {a75 + a74 + "c", a75 + "\r\n " + a74 + "\r\n c\r\n"},
    };
    for (const auto& c : casos) EXPECT_EQ(PlegarLinea(c.linea), c.plegada) << c.linea.size();

    std::string larga;
    for (int i = 0; i < 100; ++i) larga += "ñandú €";
    EXPECT_EQ(Desplegar(PlegarLinea(larga)), std::vector<std::string>{larga});
}

TEST(Calendario, BadPeriodsAndArguments) {
    // Expected: the program's own wording for each fault, in terminal/linea_ordenes.cpp.
    const struct {
        std::vector<std::string> argumentos;
        std::string linea;
    } casos[] = {
        {{"--calendario"}, "--calendario necesita dos fechas: DESDE y HASTA"},
        {{"--calendario", "1/1/2004"}, "--calendario necesita dos fechas: DESDE y HASTA"},
        {{"--calendario", "1/1/2004", "2/1/2004", "3/1/2004"},
         "sobra el argumento \"3/1/2004\": dos fechas, DESDE y HASTA"},
        {{"--calendario", "2/1/2004", "1/1/2004"}, "HASTA (1/1/2004) es anterior a DESDE (2/1/2004)"},
        {{"--calendario", "1/1/2004", "2/1/2104"}, "de DESDE a HASTA van a lo sumo 100 años"},
        {{"--calendario", "29/2/2000", "2/3/2100"}, "de DESDE a HASTA van a lo sumo 100 años"},
        {{"--calendario", "1/1/2004", "9/9/9999"},
         "fecha no entendida: \"9/9/9999\" (día/mes/año de 101 a 9998)"},
        {{"--calendario", "1/1/2004", "1/2/2004", "--salida"}, "falta el valor de --salida"},
        {{"--calendario", "1/1/2004", "1/2/2004", "--salida", ""}, "falta el nombre del archivo de --salida"},
        {{"--calendario", "1/1/2004", "1/2/2004", "--salida", "a", "--salida", "b"},
         "la opción --salida va una sola vez"},
        {{"--fases", "1/1/2004", "--salida", "a"}, "opción desconocida: \"--salida\""},
        {{"--calendario", "1/1/9998", "31/12/9998", "--gmt", "-32768"},
         "ajuste GMT no entendido: \"-32768\" (horas enteras de -12 a +14)"},
    };
    for (const auto& caso : casos) {
        const Respuesta r = Responder(caso.argumentos, {});
        EXPECT_EQ(r.estado, 2) << caso.linea;
        EXPECT_EQ(r.salida, "") << caso.linea;
        EXPECT_EQ(r.errores, "selvora: " + caso.linea + "\n");
    }
    // A hundred years is allowed, to the day (29/2 without its leap day counts to 1/3).
    EXPECT_EQ(Responder({"--calendario", "29/2/2000", "1/3/2100"}, {}).estado, 0);
    EXPECT_EQ(Responder({"--calendario", "1/1/2004", "1/1/2104"}, {}).estado, 0);
    EXPECT_EQ(Responder({"--calendario", "5/5/5000", "5/5/5000"}, {}).estado, 0);
}

// "--salida" writes the file the standard output would have shown, replacing
// an old one whole; a file that cannot be written is status 1 and no file.
TEST(Calendario, TheOutputFileIsWrittenWhole) {
    const prueba::CarpetaTemporal carpeta;
    const std::string archivo = carpeta.Ruta("fases.ics");
    const Contexto contexto{
        Fecha{}, {"Chile"}, std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000))};
    {
        std::ofstream viejo(archivo);
        viejo << std::string(10'000'000, 'x');
    }
    const std::vector<std::string> a{"--calendario", "1/1/2030", "31/12/2030"};
    std::vector<std::string> conSalida = a;
    conSalida.insert(conSalida.end(), {"--salida", archivo});
    const Respuesta r = Responder(conSalida, contexto);
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.salida, "");
    std::ifstream leido(archivo, std::ios::binary);
    const std::string contenido((std::istreambuf_iterator<char>(leido)), {});
    EXPECT_EQ(contenido, Responder(a, contexto).salida);
    EXPECT_NE(contenido.find("(Chile\\, GMT -4)"), std::string::npos);

    // Through a link, its file is written and the link stays.
    const std::string enlace = carpeta.Ruta("enlace.ics");
    ASSERT_EQ(::symlink("fases.ics", enlace.c_str()), 0);
    EXPECT_EQ(Responder({"--calendario", "1/1/2031", "2/1/2031", "--salida", enlace}, contexto).estado, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(enlace));
    std::ifstream porEnlace(archivo, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(porEnlace)), {}),
              Responder({"--calendario", "1/1/2031", "2/1/2031"}, contexto).salida);

    const std::string imposible = carpeta.Ruta("no/existe.ics");
    const Respuesta fallo =
        Responder({"--calendario", "1/1/2030", "2/1/2030", "--salida", imposible}, contexto);
    EXPECT_EQ(fallo.estado, 1);
    EXPECT_EQ(fallo.salida, "");
    EXPECT_EQ(fallo.errores, "selvora: no se pudo escribir \"" + imposible + "\"\n");
}

}  // namespace
}  // namespace selvora

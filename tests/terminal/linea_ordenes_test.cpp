// The terminal's answers on their own: today and the saved country by
// default, the lines for bad arguments, and --help word for word.
#include "terminal/linea_ordenes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "calc/moon/edad_luna.h"
#include "calc/moon/iluminacion.h"
#include "tests/dobles/puros.h"

namespace selvora {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;

// Two zones of one change each, summer time beginning (2:00 goes to 3:00 on
// 29/3/2026) and ending (3:00 goes back to 2:00 on 25/10/2026), and no other.
const prueba::ZonasDePrueba kZonasDeUnCambio =
    prueba::ZonasDePrueba()
        .Con("Prueba/Primavera", 3600, sys_days{2026y / 3 / 29} + 1h, 7200)
        .Con("Prueba/Otono", 7200, sys_days{2026y / 10 / 25} + 1h, 3600);

// Without a date, today; without an offset, the saved country's, else -3,
// as the main window.
TEST(LineaOrdenes, TodayAndTheSavedCountryByDefault) {
    const Fecha hoy = std::chrono::year{2004} / 1 / 21;
    const auto fases = [&](std::vector<std::string> a, const std::string& pais) {
        return Responder(a, {hoy, {pais}}).salida;
    };
    EXPECT_EQ(fases({"--fases"}, ""), fases({"--fases", "21/1/2004", "--gmt", "-3"}, ""));
    EXPECT_EQ(fases({"--fases"}, "Perú"), fases({"--fases", "21/1/2004", "--gmt", "-5"}, ""));
    EXPECT_EQ(fases({"--fases"}, "Narnia"), fases({"--fases", "21/1/2004", "--gmt", "-3"}, ""));
    EXPECT_EQ(fases({"--fases", "--pais", "Perú"}, "Chile"),
              fases({"--fases", "21/1/2004", "--gmt", "-5"}, ""));
    EXPECT_EQ(fases({"--fases", "--gmt", "0"}, ""),
              "Nueva  21/1/2004  21hs 7min\nCreciente  29/1/2004  6hs 5min\n"
              "Llena  6/2/2004  8hs 49min\nMenguante  13/2/2004  13hs 41min\n");
}

// The names of kPaises, as the line for an unknown country lists them.
const std::string kNombres =
    "Argentina, Brasil, Uruguay, Paraguay, Bolivia, Chile, Venezuela, Puerto Rico, Cuba, Rep. Dominicana, "
    "Perú, Colombia, Panamá, Haití, México D.F., Guatemala, Nicaragua, Honduras, El Salvador, Costa Rica, "
    "España y Portugal";

// Anything it cannot read: one Spanish line naming it, status 2, nothing on
// standard output.
TEST(LineaOrdenes, ABadArgumentIsNamedOnOneLine) {
    // Expected: the program's own wording for each fault, in terminal/linea_ordenes.cpp.
    const struct {
        std::vector<std::string> argumentos;
        std::string linea;
    } casos[] = {
        {{"--fases", "32/1/2004"}, "fecha no entendida: \"32/1/2004\" (día/mes/año de 101 a 9998)"},
        {{"--fases", "1/1/100"}, "fecha no entendida: \"1/1/100\" (día/mes/año de 101 a 9998)"},
        {{"--fases", "--gmt", "x"}, "ajuste GMT no entendido: \"x\" (horas enteras de -12 a +14)"},
        {{"--fases", "--gmt", "3.5"}, "ajuste GMT no entendido: \"3.5\" (horas enteras de -12 a +14)"},
        {{"--fases", "--gmt", "15"}, "ajuste GMT no entendido: \"15\" (horas enteras de -12 a +14)"},
        {{"--fases", "--gmt=-13"}, "ajuste GMT no entendido: \"-13\" (horas enteras de -12 a +14)"},
        {{"--fases", "--gmt", "1000"}, "ajuste GMT no entendido: \"1000\" (horas enteras de -12 a +14)"},
        {{"--fases", "--gmt="}, "ajuste GMT no entendido: \"\" (horas enteras de -12 a +14)"},
        {{"--fases", "--gmt"}, "falta el valor de --gmt"},
        {{"--fases", "--pais", "Narnia"}, "país desconocido: \"Narnia\"; los países son " + kNombres},
        {{"--fases", "--pais=Per"}, "país desconocido: \"Per\"; los países son " + kNombres},
        {{"--fases", "--pais=Chile", "--gmt=1"}, "--pais, --gmt y --zona no van juntos: elija uno"},
        {{"--fases", "--gmt=1", "--gmt", "2"}, "la opción --gmt va una sola vez"},
        {{"--fases", "--todo=1"}, "opción desconocida: \"--todo=1\""},
        {{"--fases=1/1/2004"}, "--fases no lleva \"=\": \"--fases=1/1/2004\""},
        {{"foo"}, "argumento desconocido: \"foo\"; vea selvora --help"},
        {{"--fase"}, "opción desconocida: \"--fase\"; vea selvora --help"},
        {{"-x"}, "opción desconocida: \"-x\"; vea selvora --help"},
        {{"-platform", "xcb", "1/1/2004"}, "argumento desconocido: \"1/1/2004\"; vea selvora --help"},
        {{"--fases", "--pais", "Chile", "--gmt", "1"}, "--pais, --gmt y --zona no van juntos: elija uno"},
        {{"--fases", "--gmt", "1", "--gmt", "2"}, "la opción --gmt va una sola vez"},
        {{"--fases", "1/1/2004", "2/1/2004"}, "sobra el argumento \"2/1/2004\": una sola fecha"},
        {{"--fases", "--todo"}, "opción desconocida: \"--todo\""},
        {{"--version", "x"}, "sobra el argumento \"x\" tras --version"},
        {{"--ayuda"}, "opción desconocida: \"--ayuda\"; vea selvora --help"},
        {{"--luna", "1/1/2004", "25:00"}, "hora no entendida: \"25:00\" (hh:mm, de 0:00 a 23:59)"},
        {{"--luna", "1/1/2004", "7"}, "hora no entendida: \"7\" (hh:mm, de 0:00 a 23:59)"},
        {{"--luna", "1/1/2004", "12:60", "--gmt", "0"},
         "hora no entendida: \"12:60\" (hh:mm, de 0:00 a 23:59)"},
        {{"--luna", "12:00"}, "fecha no entendida: \"12:00\" (día/mes/año de 101 a 9998)"},
        {{"--luna", "1/1/2004", "12:00", "13:00"}, "sobra el argumento \"13:00\": una sola fecha y una hora"},
        {{"--luna", "--gmt", "+15"}, "ajuste GMT no entendido: \"+15\" (horas enteras de -12 a +14)"},
        {{"--luna", "--zona", "Europe/Madrid"},
         "zona horaria desconocida: \"Europe/Madrid\" (un nombre de la base de zonas del sistema, como "
         "Europe/Madrid)"},
        {{"--luna", "--salida", "x"}, "opción desconocida: \"--salida\""},
        {{"--fases", "1/1/2004", "12:00"}, "sobra el argumento \"12:00\": una sola fecha"},
        {{"--luna", "--coordenadas", "91,0"},
         "coordenadas no entendidas: \"91,0\" (latitud y longitud en grados, como -34.6,-58.4 o 34°36'S "
         "58°23'O)"},
        {{"--luna", "--coordenadas", "-34.6"},
         "coordenadas no entendidas: \"-34.6\" (latitud y longitud en grados, como -34.6,-58.4 o 34°36'S "
         "58°23'O)"},
        {{"--luna", "--lugar", "Narnia"},
         "lugar desconocido: \"Narnia\"; sin la lista de ciudades del escritorio, los lugares son las "
         "capitales (Buenos Aires, Brasília, Montevideo, Asunción, La Paz, Santiago, Caracas, San Juan, La "
         "Habana, Santo Domingo, Lima, Bogotá, Panamá, Puerto Príncipe, Ciudad de México, Ciudad de "
         "Guatemala, Managua, Tegucigalpa, San Salvador, San José, Madrid y Lisboa) o coordenadas como "
         "-34.6,-58.4"},
        {{"--luna", "--lugar", "Lima", "--coordenadas", "0,0"},
         "--lugar y --coordenadas no van juntos: elija uno"},
        {{"--fases", "--lugar", "Lima"}, "opción desconocida: \"--lugar\""},
    };
    for (const auto& caso : casos) {
        const Respuesta r = Responder(caso.argumentos, {Fecha{}, {""}});
        EXPECT_EQ(r.estado, 2) << caso.linea;
        EXPECT_EQ(r.salida, "") << caso.linea;
        EXPECT_EQ(r.errores, "selvora: " + caso.linea + "\n");
    }
    EXPECT_EQ(Responder({"--version"}, {}).salida, "Selvora 1.0\n");
}

// Nothing, or the toolkit's options alone (with their values, one dash or
// two), open the windows; anything else is a terminal run, which answers or
// refuses it.
TEST(LineaOrdenes, OnlyTheToolkitsOptionsOpenTheWindows) {
    const struct {
        std::vector<std::string> argumentos;
        bool terminal;
    } casos[] = {
        {{}, false},
        {{"-platform", "xcb"}, false},
        {{"--platform", "offscreen"}, false},
        {{"-display", ":1", "-style", "fusion"}, false},
        {{"-style=fusion", "-reverse", "--widgetcount"}, false},
        {{"-session", "1234", "-qwindowtitle", "Luna"}, false},
        {{"-display", "--fases"}, false},  // the value Qt takes, whatever it looks like
        {{"-platform"}, false},
        {{"--fases"}, true},
        {{"-h"}, true},
        {{"-v"}, true},
        {{"foo"}, true},
        {{"--fase"}, true},
        {{"--x"}, true},
        {{"-stylo", "fusion"}, true},
        {{"-platform", "xcb", "foo"}, true},
        {{"-platform", "xcb", "--fases"}, true},
        {{""}, true},
    };
    for (const auto& c : casos) {
        std::string nombre;
        for (const std::string& a : c.argumentos) nombre += a + " ";
        EXPECT_EQ(EsOrdenDeTerminal(c.argumentos), c.terminal) << nombre;
    }
}

// The same request written the other ways a terminal user writes it gives
// the same answer: one letter for --help and --version, "=" before a value,
// a country without capitals or accents, the toolkit's options around it.
TEST(LineaOrdenes, TheOtherWaysOfWritingTheSameRequest) {
    const Contexto contexto{std::chrono::year{2004} / 1 / 21, {""}};
    const struct {
        std::vector<std::string> escrito, igualA;
    } casos[] = {
        {{"-h"}, {"--help"}},
        {{"-v"}, {"--version"}},
        {{"--fases", "--gmt=-5"}, {"--fases", "--gmt", "-5"}},
        {{"--fases", "--gmt=+14"}, {"--fases", "--gmt", "14"}},
        {{"--fases", "1/1/2004", "--pais=Perú"}, {"--fases", "1/1/2004", "--gmt", "-5"}},
        {{"--fases", "--pais", "peru"}, {"--fases", "--pais", "Perú"}},
        {{"--fases", "--pais", "México D.F."}, {"--fases", "--pais", "Mexico D.F."}},
        {{"--fases", "--pais", "ESPAÑA"}, {"--fases", "--gmt", "2"}},
        {{"--calendario", "1/1/2004", "1/2/2004", "--pais=costa rica"},
         {"--calendario", "1/1/2004", "1/2/2004", "--pais", "Costa Rica"}},
        {{"-platform", "offscreen", "--fases", "-style", "fusion", "1/1/2004"}, {"--fases", "1/1/2004"}},
    };
    for (const auto& c : casos) {
        const Respuesta escrito = Responder(c.escrito, contexto), esperado = Responder(c.igualA, contexto);
        EXPECT_EQ(escrito.estado, 0) << c.escrito[0] << " " << escrito.errores;
        EXPECT_FALSE(escrito.salida.empty()) << c.escrito[0];
        EXPECT_EQ(escrito.salida, esperado.salida) << c.escrito[0];
        EXPECT_EQ(escrito.errores, "");
    }
    // The offsets at both ends of the world's clocks are answered.
    for (const char* huso : {"-12", "+14"})
        EXPECT_EQ(Responder({"--fases", "31/12/9998", "--gmt", huso}, contexto).estado, 0) << huso;
}

// The universal instant `juliano`, the same written as a date and time at
// GMT 0: the lit share and the age agree with the calculation's at it, to
// the tenth of a percent and the hour written; the picture's name is the
// windows' picture of that instant, and the next phase that of the worked
// table of January 2004 (--fases above).
TEST(LineaOrdenes, TheMoonAtAnInstant) {
    const struct {
        std::vector<std::string> argumentos;
        double juliano;
        std::string luna, proxima;
    } casos[] = {
        {{"1/1/2004", "12:00"}, 2453006.0, "creciente gibosa", "Luna Llena, 7/1/2004 15hs 42min"},
        {{"1/1/2004"}, 2453006.0, "creciente gibosa", "Luna Llena, 7/1/2004 15hs 42min"},
        // 15 hours before the full moon, just under 99.5 % lit: nearer the
        // gibbous picture of 99 % than the full disc.
        {{"7/1/2004", "0:00"}, 2453011.5, "creciente gibosa", "Luna Llena, 7/1/2004 15hs 42min"},
        // The next phase up to the minute before the one the table shows it
        // at; from that minute on it has come, and the next is the one after.
        {{"21/1/2004", "21:06"},
         2453025.5 + (21 * 60 + 6) / 1440.0,
         "luna nueva",
         "Luna Nueva, 21/1/2004 21hs 7min"},
        {{"21/1/2004", "21:07"},
         2453025.5 + (21 * 60 + 7) / 1440.0,
         "luna nueva",
         "Cuarto Creciente, 29/1/2004 6hs 5min"},
        {{"21/1/2004", "21:08"},
         2453025.5 + (21 * 60 + 8) / 1440.0,
         "luna nueva",
         "Cuarto Creciente, 29/1/2004 6hs 5min"},
        {{"10/2/2004", "23:59"},
         2453045.5 + (23 * 60 + 59) / 1440.0,
         "menguante gibosa",
         "Cuarto Menguante, 13/2/2004 13hs 41min"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> argumentos{"--luna"};
        argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
        argumentos.insert(argumentos.end(), {"--gmt", "0"});
        const Respuesta r = Responder(argumentos, {});
        const std::string nombre = c.argumentos[0] + " " + c.argumentos.back();
        ASSERT_EQ(r.estado, 0) << nombre << r.errores;
        EXPECT_EQ(r.errores, "");
        int dias = 0, horas = 0, decimas = 0;
        char luna[64] = {}, proxima[128] = {};
        ASSERT_EQ(
            std::sscanf(r.salida.c_str(),
                        "Luna: %63[^\n]\nIluminada al %*d,%*d %%\nEdad: %*[^\n]\nPróxima fase: %127[^\n]\n",
                        luna, proxima),
            2)
            << r.salida;
        EXPECT_EQ(luna, c.luna) << nombre;
        EXPECT_EQ(proxima, c.proxima) << nombre;
        const size_t iluminada = r.salida.find("Iluminada al ");
        int enteros = 0;
        ASSERT_EQ(std::sscanf(r.salida.c_str() + iluminada, "Iluminada al %d,%1d %%", &enteros, &decimas), 2);
        EXPECT_NEAR(enteros + decimas / 10.0, CalcularIluminacion(c.juliano).fraccion * 100, 0.05) << nombre;
        // "N días y M horas", "N días" or "M horas"
        const std::string edad = r.salida.substr(r.salida.find("Edad: ") + 6);
        if (std::sscanf(edad.c_str(), "%d días y %d horas", &dias, &horas) < 2 &&
            std::sscanf(edad.c_str(), "%d día y %d hora", &dias, &horas) < 2) {
            const int n = std::atoi(edad.c_str());
            (edad.find("hora") < edad.find('\n') ? horas : dias) = n;
        }
        EXPECT_NEAR(dias * 24 + horas, EdadLuna(c.juliano) * 24, 0.5) << nombre << ": " << edad;
        EXPECT_NE(edad.find(" desde la Luna Nueva\n"), std::string::npos) << edad;
    }  // The ends of the calculable years are answered, as --fases answers them.
    for (const auto& [fecha, hora, huso] :
         {std::tuple("31/12/9998", "23:59", "+14"), std::tuple("1/1/101", "0:00", "-12")}) {
        const Respuesta r = Responder({"--luna", fecha, hora, "--gmt", huso}, {});
        EXPECT_EQ(r.estado, 0) << fecha << " " << r.errores;
        EXPECT_NE(r.salida.find("Próxima fase: "), std::string::npos) << fecha;
    }
}

// A line of --luna after its label ("Edad: ", "Próxima fase: "), without its line end.
std::string LineaDe(const std::string& salida, const std::string& etiqueta) {
    const size_t inicio = salida.find(etiqueta);
    if (inicio == std::string::npos) return {};
    const size_t desde = inicio + etiqueta.size();
    return salida.substr(desde, salida.find('\n', desde) - desde);
}

// A date and time as the table writes them ("7/1/2027 20hs 26min"), in an order that compares.
std::tuple<int, int, int, int, int> Momento(const std::string& texto) {
    int d = 0, m = 0, a = 0, h = 0, min = 0;
    EXPECT_EQ(std::sscanf(texto.c_str(), "%d/%d/%d %dhs %dmin", &d, &m, &a, &h, &min), 5) << texto;
    return {a, m, d, h, min};
}

// The age and the next phase agree at the minute: a phase the table shows at
// the asked minute or before it has come, so it is no longer the next one,
// and a new moon that has come is where the age counts from, even when the
// series puts it seconds after the asked minute began.
TEST(LineaOrdenes, TheAgeAndTheNextPhaseAgreeAtTheMinute) {
    const auto luna = [](const std::string& fecha, const std::string& hora, const std::string& huso) {
        const Respuesta r = Responder({"--luna", fecha, hora, "--gmt", huso}, {});
        EXPECT_EQ(r.estado, 0) << fecha << " " << hora << " " << r.errores;
        return std::pair(LineaDe(r.salida, "Edad: "), LineaDe(r.salida, "Próxima fase: "));
    };
    // The table of 7/1/2027 at GMT 0: its new moon is at 20hs 26min.
    const std::string fases = Responder({"--fases", "7/1/2027", "--gmt", "0"}, {}).salida;
    ASSERT_EQ(fases.substr(0, fases.find('\n')), "Nueva  7/1/2027  20hs 26min");
    const std::string creciente = fases.substr(fases.find("Creciente  ") + 11);
    const std::string despues =
        "Cuarto Creciente, " +
        creciente.substr(0, creciente.find('\n')).replace(creciente.find("  "), 2, " ");
    const struct {
        std::string hora, edad, proxima;  // the age's beginning
    } casos[] = {
        // A minute before, the past lunation's age, of 29.3 to 29.9 days.
        {"20:25", "29 días y ", "Luna Nueva, 7/1/2027 20hs 26min"},
        {"20:26", "0 horas desde la Luna Nueva", despues},
        {"20:27", "0 horas desde la Luna Nueva", despues},
        {"21:00", "1 hora desde la Luna Nueva", despues},
    };
    for (const auto& c : casos) {
        const auto [edad, proxima] = luna("7/1/2027", c.hora, "0");
        EXPECT_TRUE(edad.starts_with(c.edad)) << c.hora << ": " << edad;
        EXPECT_EQ(proxima, c.proxima) << c.hora;
    }

    // Around every phase of two months, at offsets whose hours are not a
    // whole number of the table's fifth decimal of a day: from two minutes
    // before the minute the table shows to two after, the next phase is
    // after the asked minute, and the age counts from a new moon that has come.
    int preguntas = 0;
    for (const std::string huso : {"0", "-4", "+2"}) {
        for (const std::string desde : {"1/1/2027", "1/2/2027"}) {
            std::istringstream tabla(Responder({"--fases", desde, "--gmt", huso}, {}).salida);
            for (std::string nombre, fecha, hs, min; tabla >> nombre >> fecha >> hs >> min;) {
                const auto [a, m, d, h, mm] = Momento(fecha + " " + hs + " " + min);
                for (int desvio = -2; desvio <= 2; ++desvio) {
                    const int minutos = h * 60 + mm + desvio;
                    if (minutos < 0 || minutos >= 24 * 60) continue;  // another day's table
                    char hora[8];
                    std::snprintf(hora, sizeof hora, "%d:%02d", minutos / 60, minutos % 60);
                    const auto [edad, proxima] = luna(fecha, hora, huso);
                    const std::string donde = fecha + " " + std::string(hora) + " GMT " + huso;
                    ++preguntas;
                    EXPECT_GT(Momento(proxima.substr(proxima.find(", ") + 2)),
                              std::tuple(a, m, d, minutos / 60, minutos % 60))
                        << donde << ": " << proxima;
                    const bool vino = desvio >= 0;
                    EXPECT_EQ(proxima.find(nombre) != std::string::npos, !vino) << donde << ": " << proxima;
                    if (nombre == "Nueva") {
                        EXPECT_EQ(edad.starts_with("0 horas "), vino) << donde << ": " << edad;
                    }
                }
            }
        }
    }
    EXPECT_EQ(preguntas, 3 * 2 * 4 * 5);
    std::cout << preguntas << " times asked around the phases\n";
}

// What --luna takes for what it is not given: without a time, noon; without a
// date, the moment of the run at the place's clock, whose date may not be
// Greenwich's; a zone's skipped time is the instant the clock shows after it.
TEST(LineaOrdenes, TheMoonsDefaultsAndAZonesClock) {
    const Contexto alas2 = {Fecha{}, {}, sys_days{2004y / 1 / 1} + 2h, &kZonasDeUnCambio};
    const struct {
        std::vector<std::string> escrito, igualA;
    } casos[] = {
        {{"--luna", "--gmt", "5"}, {"--luna", "1/1/2004", "7:00", "--gmt", "5"}},
        {{"--luna"}, {"--luna", "31/12/2003", "23:00", "--gmt", "-3"}},
        {{"--luna", "1/1/2004", "--gmt=-3"}, {"--luna", "1/1/2004", "12:00", "--gmt", "-3"}},
        {{"--luna", "1/1/2004", "07:05"}, {"--luna", "1/1/2004", "7:05"}},
        {{"--luna", "29/3/2026", "2:30", "--zona", "Prueba/Primavera"},
         {"--luna", "29/3/2026", "3:30", "--zona", "Prueba/Primavera"}},
    };
    for (const auto& c : casos) {
        const Respuesta escrito = Responder(c.escrito, alas2), esperado = Responder(c.igualA, alas2);
        EXPECT_EQ(escrito.estado, 0) << c.escrito.back() << escrito.errores;
        EXPECT_FALSE(escrito.salida.empty());
        EXPECT_EQ(escrito.salida, esperado.salida) << c.escrito.back();
    }
    // Summer time ending shows 2:30 twice: the first, still at +2. Only the
    // Moon's own numbers are held against GMT 0; the next phase is written at
    // each clock's offset.
    const auto SinProxima = [&](std::vector<std::string> a) {
        const std::string salida = Responder(a, alas2).salida;
        return salida.substr(0, salida.find("Próxima fase"));
    };
    EXPECT_EQ(SinProxima({"--luna", "25/10/2026", "2:30", "--zona", "Prueba/Otono"}),
              SinProxima({"--luna", "25/10/2026", "0:30", "--gmt", "0"}));
    EXPECT_NE(SinProxima({"--luna", "25/10/2026", "2:30", "--zona", "Prueba/Otono"}),
              SinProxima({"--luna", "25/10/2026", "1:30", "--gmt", "0"}));
}

// "--help" word for word, every line as a user reads it.
// The day's rise, transit and set after the Moon's lines: at the country's
// capital, at a capital named or at coordinates typed, always at the clock
// of the country or offset given; with an offset alone, no place and no lines.
TEST(LineaOrdenes, TheMoonsRiseTransitAndSet) {
    const std::string buenosAires =
        "Salida: 10hs 20min por el ESE\nCulminación: 17hs 11min a 68°\nPuesta: 23hs 53min por el OSO\n";
    const auto dia = [](std::vector<std::string> argumentos) {
        const std::string salida = Responder(argumentos, {}).salida;
        // The three lines after the Moon's four.
        size_t i = 0;
        for (int n = 0; n < 4 && i != std::string::npos; ++n) i = salida.find('\n', i) + 1;
        return salida.substr(i);
    };
    EXPECT_EQ(dia({"--luna", "14/12/2026", "--pais", "Argentina"}), buenosAires);
    EXPECT_EQ(dia({"--luna", "14/12/2026", "--gmt", "-3", "--lugar", "buenos aires"}), buenosAires);
    EXPECT_EQ(dia({"--luna", "14/12/2026", "--gmt", "-3", "--coordenadas", "-34.6037,-58.3816"}),
              buenosAires);
    EXPECT_EQ(dia({"--luna", "14/12/2026", "--gmt", "-3", "--coordenadas", "34°36'S 58°23'O"}), buenosAires);
    EXPECT_EQ(dia({"--luna", "14/12/2026", "--gmt", "-3"}), "");
    // Madrid's Moon at Madrid's clock, and at Argentina's.
    EXPECT_EQ(dia({"--luna", "14/12/2026", "--pais", "España"}),
              "Salida: 13hs 8min por el ESE\nCulminación: 18hs 26min a 35°\nPuesta: 23hs 52min por el OSO\n");
    EXPECT_EQ(dia({"--luna", "14/12/2026", "--pais", "Argentina", "--lugar", "Madrid"}),
              "Salida: 8hs 8min por el ESE\nCulminación: 13hs 26min a 35°\nPuesta: 18hs 52min por el OSO\n");
    // A city of the desktop's list, the saved country's first; one it lacks.
    prueba::CiudadesDoble ciudades;
    Contexto conLista{Fecha{}, {"Espa\u00f1a"}};
    conLista.ciudades = &ciudades;
    const Respuesta cordoba =
        Responder({"--luna", "14/12/2026", "--gmt", "-3", "--lugar", "cordoba"}, conLista);
    EXPECT_EQ(cordoba.salida,
              Responder({"--luna", "14/12/2026", "--gmt", "-3", "--coordenadas", "37.85,-4.85"}, {}).salida);
    const Respuesta narnia = Responder({"--luna", "--lugar", "Narnia"}, conLista);
    EXPECT_EQ(narnia.estado, 2);
    EXPECT_EQ(narnia.errores,
              "selvora: lugar desconocido: \"Narnia\" (una ciudad de la lista del escritorio, una capital o "
              "coordenadas como -34.6,-58.4)\n");
    // The place saved in the settings, unless one is given.
    Contexto guardado{Fecha{}, {"Argentina"}};
    guardado.ubicacion = Ubicacion{"Madrid", {40.4168, -3.7038}};
    EXPECT_EQ(Responder({"--luna", "14/12/2026", "--pais", "Argentina", "--lugar", "Madrid"}, {}).salida,
              Responder({"--luna", "14/12/2026"}, guardado).salida);
    // The Moon always up for a day, 78° north.
    EXPECT_EQ(
        dia({"--luna", "1/1/2026", "--gmt", "1", "--coordenadas", "78°13'N 15°39'E"}),
        "Salida: no sale en todo el día\nCulminación: 22hs 27min a 39°\nPuesta: no se pone en todo el día\n");
}

// --eclipses: each eclipse of the years on a line, at the clock given, with
// whether the place sees the Moon's; the year's limits and its errors.
TEST(LineaOrdenes, TheEclipsesOfAYear) {
    // The Five Millennium Canons (Espenak and Meeus, NASA) give for 2013: 25/4
    // partial, greatest 20:07:30 UT, magnitudes 0.0148 and 0.9882; 10/5
    // annular, 00:25:21; 25/5 penumbral, 04:10:00, penumbral 0.0158; 18/10
    // penumbral, 23:50:17, 0.7649; 3/11 hybrid, 12:46:28.
    const Respuesta r2013 =
        Responder({"--eclipses", "2013", "--gmt", "0", "--coordenadas", "40.4168,-3.7038"}, {});
    EXPECT_EQ(r2013.estado, 0);
    EXPECT_EQ(
        r2013.salida,
        "Eclipse parcial de Luna: 25/4/2013 20hs 8min, umbral 0,015, penumbral 0,987, visible desde "
        "40°25'N 3°42'O\n"
        "Eclipse anular de Sol: 10/5/2013 0hs 25min\n"
        "Eclipse penumbral de Luna: 25/5/2013 4hs 10min, penumbral 0,015, apenas perceptible, visible desde "
        "40°25'N 3°42'O\n"
        "Eclipse penumbral de Luna: 18/10/2013 23hs 50min, penumbral 0,766, visible desde 40°25'N 3°42'O\n"
        "Eclipse híbrido de Sol: 3/11/2013 12hs 46min\n");
    // At GMT -3 the annular eclipse falls on the evening before.
    const std::string menosTres = Responder({"--eclipses", "2013", "--gmt", "-3"}, {}).salida;
    EXPECT_NE(menosTres.find("Eclipse anular de Sol: 9/5/2013 21hs 25min\n"), std::string::npos) << menosTres;
    const struct {
        std::vector<std::string> argumentos;
        std::string linea;
    } errores[] = {
        {{"--eclipses"}, "--eclipses necesita un año"},
        {{"--eclipses", "2027", "2026"}, "HASTA (2026) es anterior a AÑO (2027)"},
        {{"--eclipses", "1900", "2000"}, "a lo sumo 100 años"},
        {{"--eclipses", "100"}, "año no entendido: \"100\" (de 101 a 9998)"},
        {{"--eclipses", "1/1/2026"}, "año no entendido: \"1/1/2026\" (de 101 a 9998)"},
        {{"--eclipses", "2025", "2026", "2027"}, "sobra el argumento \"2027\": uno o dos años, AÑO y HASTA"},
    };
    for (const auto& e : errores) {
        const Respuesta r = Responder(e.argumentos, {});
        EXPECT_EQ(r.estado, 2) << e.linea;
        EXPECT_EQ(r.errores, "selvora: " + e.linea + "\n");
    }
}

TEST(LineaOrdenes, TheHelpWordForWord) {
    const Respuesta r = Responder({"--help"}, {});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.errores, "");
    EXPECT_EQ(r.salida,
              "Uso: selvora [OPCIÓN]\n"
              "Calendario de las fases de la Luna.\n"
              "\n"
              "Sin opciones abre la ventana principal: la fecha y la hora, las próximas\n"
              "cuatro fases principales de la Luna y la Luna de hoy.\n"
              "\n"
              "  --fases [FECHA] [--pais NOMBRE | --gmt HORAS | --zona ZONA]\n"
              "        escribe las cuatro fases principales desde FECHA (día/mes/año,\n"
              "        de 101 a 9998; sin FECHA, hoy), en orden de fecha, a la hora del\n"
              "        país NOMBRE (como en la lista de la ventana, sin importar\n"
              "        mayúsculas ni acentos: \"Perú\", \"peru\"; a su hora oficial,\n"
              "        salvo que en la ventana se quite), del ajuste GMT HORAS\n"
              "        (horas enteras de -12 a +14) o de la zona horaria ZONA de la\n"
              "        base del sistema (\"Europe/Madrid\", con su horario de verano); sin\n"
              "        ninguno, el país guardado, o GMT -3\n"
              "  --calendario DESDE HASTA [--pais NOMBRE | --gmt HORAS | --zona ZONA]\n"
              "                           [--salida ARCHIVO]\n"
              "        escribe un archivo iCalendar con un evento por cada fase principal\n"
              "        de DESDE a HASTA (fechas como arriba, a lo sumo 100 años), para\n"
              "        importarlo en cualquier calendario; en ARCHIVO si se da --salida,\n"
              "        si no en la salida estándar\n"
              "  --luna [FECHA [HORA]] [--pais NOMBRE | --gmt HORAS | --zona ZONA]\n"
              "                        [--lugar LUGAR | --coordenadas LAT,LON]\n"
              "        escribe la Luna en FECHA a la HORA local (hh:mm, de 0:00 a 23:59;\n"
              "        sin HORA, a las 12:00; sin FECHA, ahora), en el lugar elegido como\n"
              "        en --fases: la fase en palabras, la parte iluminada, la edad desde la\n"
              "        Luna Nueva y la próxima fase principal; y la salida, la culminación\n"
              "        y la puesta de la Luna ese día, a esa hora, en el lugar guardado o\n"
              "        la capital del país; en LUGAR, una ciudad de la lista del escritorio\n"
              "        o una capital; o en las coordenadas LAT,LON (grados, norte y este\n"
              "        positivos: -34.6,-58.4 o 34°36'S 58°23'O)\n"
              "  --eclipses AÑO [HASTA] [--pais NOMBRE | --gmt HORAS | --zona ZONA]\n"
              "                         [--lugar LUGAR | --coordenadas LAT,LON]\n"
              "        escribe cada eclipse de Luna y de Sol del AÑO, o de AÑO a HASTA\n"
              "        (de 101 a 9998, a lo sumo 100 años), uno por línea: su clase,\n"
              "        la fecha y la hora del máximo como en --fases y, los de Luna, sus\n"
              "        magnitudes umbral y penumbral (con la regla de Danjon) y si se ven\n"
              "        desde el lugar como en --luna\n"
              "  -h, --help     muestra esta ayuda y termina\n"
              "  -v, --version  muestra la versión y termina\n"
              "\n"
              "Una opción y su valor van también juntos con \"=\": --gmt=-3.\n"
              "\n"
              "Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,\n"
              "2 si un argumento no se entiende.\n");
}

}  // namespace
}  // namespace selvora

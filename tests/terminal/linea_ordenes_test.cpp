// The terminal's answers on their own: today and the saved country by
// default, the lines for bad arguments, and --help word for word.
#include "terminal/linea_ordenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvora {
namespace {

// Without a date, today; without an offset, the saved country's, else -3,
// as the main window.
TEST(LineaOrdenes, TodayAndTheSavedCountryByDefault) {
    const Fecha hoy = std::chrono::year{2004} / 1 / 21;
    const auto fases = [&](std::vector<std::string> a, const std::string& pais) {
        return Responder(a, {hoy, pais}).salida;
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
    "Perú, Colombia, Panamá, Haití, Mexico D.F., Guatemala, Nicaragua, Honduras, El Salvador, Costa Rica, "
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
    };
    for (const auto& caso : casos) {
        const Respuesta r = Responder(caso.argumentos, {Fecha{}, ""});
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
    const Contexto contexto{std::chrono::year{2004} / 1 / 21, ""};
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

// "--help" word for word, every line as a user reads it.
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
              "        mayúsculas ni acentos: \"Perú\", \"peru\"; a su hora oficial si así\n"
              "        se eligió en la ventana), del ajuste GMT HORAS\n"
              "        (horas enteras de -12 a +14) o de la zona horaria ZONA de la\n"
              "        base del sistema (\"Europe/Madrid\", con su horario de verano); sin\n"
              "        ninguno, el país guardado, o GMT -3\n"
              "  --calendario DESDE HASTA [--pais NOMBRE | --gmt HORAS | --zona ZONA]\n"
              "                           [--salida ARCHIVO]\n"
              "        escribe un archivo iCalendar con un evento por cada fase principal\n"
              "        de DESDE a HASTA (fechas como arriba, a lo sumo 100 años), para\n"
              "        importarlo en cualquier calendario; en ARCHIVO si se da --salida,\n"
              "        si no en la salida estándar\n"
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

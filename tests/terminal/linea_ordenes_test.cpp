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
        {{"--fases", "--gmt", "x"}, "ajuste GMT no entendido: \"x\" (horas enteras, como -3)"},
        {{"--fases", "--gmt"}, "falta el valor de --gmt"},
        {{"--fases", "--pais", "peru"}, "país desconocido: \"peru\""},
        {{"--fases", "--pais", "Chile", "--gmt", "1"}, "--pais y --gmt no van juntos: elija uno"},
        {{"--fases", "--gmt", "1", "--gmt", "2"}, "la opción --gmt va una sola vez"},
        {{"--fases", "1/1/2004", "2/1/2004"}, "sobra el argumento \"2/1/2004\": una sola fecha"},
        {{"--fases", "--todo"}, "opción desconocida: \"--todo\""},
        {{"--version", "x"}, "sobra el argumento \"x\" tras --version"},
        {{"--ayuda"}, "opción desconocida: \"--ayuda\"; vea selvora --help"},
        {{"--fases", "31/12/9998", "--gmt", "-32768"}, "con ese ajuste GMT las fases pasan del año 9999"},
    };
    for (const auto& caso : casos) {
        const Respuesta r = Responder(caso.argumentos, {Fecha{}, ""});
        EXPECT_EQ(r.estado, 2) << caso.linea;
        EXPECT_EQ(r.salida, "") << caso.linea;
        EXPECT_EQ(r.errores, "selvora: " + caso.linea + "\n");
    }
    EXPECT_EQ(Responder({"--version"}, {}).salida, "Selvora 1.0\n");
    // Only the program's own options make a terminal run; the toolkit's go to the windows.
    EXPECT_TRUE(EsOrdenDeTerminal({"--fases"}));
    EXPECT_TRUE(EsOrdenDeTerminal({"--x"}));
    EXPECT_FALSE(EsOrdenDeTerminal({}));
    EXPECT_FALSE(EsOrdenDeTerminal({"-platform", "xcb"}));
    EXPECT_FALSE(EsOrdenDeTerminal({"--platform", "xcb"}));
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
              "  --fases [FECHA] [--pais NOMBRE | --gmt HORAS]\n"
              "        escribe las cuatro fases principales desde FECHA (día/mes/año,\n"
              "        de 101 a 9998; sin FECHA, hoy), en orden de fecha, a la hora del\n"
              "        país NOMBRE (como en la lista de la ventana: \"Perú\") o del ajuste\n"
              "        GMT HORAS (horas enteras, como -3); sin ninguno de los dos, el\n"
              "        país guardado, o GMT -3\n"
              "  --calendario DESDE HASTA [--pais NOMBRE | --gmt HORAS] [--salida ARCHIVO]\n"
              "        escribe un archivo iCalendar con un evento por cada fase principal\n"
              "        de DESDE a HASTA (fechas como arriba, a lo sumo 100 años), para\n"
              "        importarlo en cualquier calendario; en ARCHIVO si se da --salida,\n"
              "        si no en la salida estándar\n"
              "  --help     muestra esta ayuda y termina\n"
              "  --version  muestra la versión y termina\n"
              "\n"
              "Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,\n"
              "2 si un argumento no se entiende.\n");
}

}  // namespace
}  // namespace selvora

/*
 * Answers command-line orders without a window. Responder picks --help, --version or --fases.
 * Fases reads its own options into a date and an offset, fills in missing ones from the Contexto,
 * and writes one line per phase of the table. Each failure goes through Error, which leaves
 * standard output empty, prefixes "selvora: " and gives exit state 2; a success gives 0.
 */
#include "ui/linea_ordenes.h"

#include <algorithm>

#include "calc/textos.h"
#include "ui/fecha_consulta.h"
#include "ui/paises.h"
#include "ui/tabla_fases.h"

namespace selvora {
namespace {

constexpr const char* kAyuda =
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
    "  --help     muestra esta ayuda y termina\n"
    "  --version  muestra la versión y termina\n"
    "\n"
    "Estado de salida: 0 si todo fue bien, 2 si un argumento no se entiende.\n";

constexpr const char* kVersion = "Selvora 1.0\n";

Respuesta Error(const std::string& linea) {
    // Empty output, the error line, and exit state 2.
    return {{}, "selvora: " + linea + "\n", 2};
}

std::string Citado(const std::string& texto) {
    return "\"" + texto + "\"";
}

Respuesta Fases(const std::vector<std::string>& argumentos, const Contexto& contexto) {
    std::optional<Fecha> fecha;
    std::optional<int16_t> huso;
    bool conPais = false, conGmt = false;
    // Starts at 1, past "--fases" itself; the options and the date may come in any order.
    for (size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "--pais" || a == "--gmt") {
            // Repeating one option is told apart from mixing the two: "--gmt -3 --gmt 2" and
            // "--pais Perú --gmt 2" get different messages.
            if ((a == "--pais" && conPais) || (a == "--gmt" && conGmt))
                return Error("la opción " + a + " va una sola vez");
            if (conPais || conGmt) return Error("--pais y --gmt no van juntos: elija uno");
            // An option with nothing after it is an error, not an empty value.
            if (i + 1 == argumentos.size()) return Error("falta el valor de " + a);
            // The value is consumed before the "--" test below, so in "--gmt -3" the -3 is read as
            // the offset, not as an option.
            const std::string& valor = argumentos[++i];
            if (a == "--pais") {
                conPais = true;
                const AjustePais ajuste = AjustarPais(valor);
                // A failed lookup shows only as a missing hemisphere.
                if (!ajuste.hemisferio) return Error("país desconocido: " + Citado(valor));
                huso = ajuste.husoHoras;
            } else {
                conGmt = true;
                huso = LeerHuso(valor);
                if (!huso) return Error("ajuste GMT no entendido: " + Citado(valor) + " (horas enteras, como -3)");
            }
        } else if (a.starts_with("--")) {
            return Error("opción desconocida: " + Citado(a));
        } else if (fecha) {
            return Error("sobra el argumento " + Citado(a) + ": una sola fecha");
        } else {
            fecha = LeerFechaConsulta(a);
            if (!fecha) return Error("fecha no entendida: " + Citado(a) + " (día/mes/año de 101 a 9998)");
        }
    }
    if (!fecha) fecha = contexto.hoy;
    if (!huso) {
        // As the main window: the saved country's offset, else the design's -3.
        const AjustePais guardado = AjustarPais(contexto.paisGuardado);
        // A saved name that is not in the table falls back to -3, as the main window does.
        huso = guardado.hemisferio ? guardado.husoHoras : int16_t{-3};
    }
    const TablaFases tabla = CalcularTablaFases(*fecha, *huso);
    Respuesta respuesta;
    for (const ColumnaFase& columna : tabla) {
        // A column without a local time ends the whole answer with an error, and the lines already
        // built are dropped.
        if (!columna.local) return Error("con ese ajuste GMT las fases pasan del año 9999");
        const TextosColumna textos = Textos(columna);
        // Each line reads name, two spaces, date, two spaces, time.
        respuesta.salida += textos.nombre + "  " + textos.fecha + "  " + textos.hora + "\n";
    }
    return respuesta;
}

}  // namespace

bool EsOrdenDeTerminal(const std::vector<std::string>& argumentos) {
    // "--platform" and "--display" are left to Qt, so they still open the windows. Any other first
    // argument starting "--" goes to the terminal, even an unknown one, which Responder then
    // refuses. A first argument without "--", such as a bare date, opens the windows.
    return !argumentos.empty() && argumentos[0].starts_with("--") && argumentos[0] != "--platform" &&
           argumentos[0] != "--display";
}

Respuesta Responder(const std::vector<std::string>& argumentos, const Contexto& contexto) {
    if (argumentos.empty()) return Error("falta una opción; vea selvora --help");
    const std::string& orden = argumentos[0];
    if (orden == "--help" || orden == "--version") {
        // --help and --version take nothing after them.
        if (argumentos.size() > 1) return Error("sobra el argumento " + Citado(argumentos[1]) + " tras " + orden);
        return {orden == "--help" ? kAyuda : kVersion, {}, 0};
    }
    if (orden == "--fases") return Fases(argumentos, contexto);
    return Error("opción desconocida: " + Citado(orden) + "; vea selvora --help");
}

}  // namespace selvora

#include "terminal/linea_ordenes.h"

#include <algorithm>

#include "calc/avisos.h"
#include "calc/fecha_consulta.h"
#include "calc/paises.h"
#include "calc/tabla_fases.h"
#include "calc/textos.h"
#include "services/archivos.h"
#include "terminal/icalendar.h"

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
    "  --calendario DESDE HASTA [--pais NOMBRE | --gmt HORAS] [--salida ARCHIVO]\n"
    "        escribe un archivo iCalendar con un evento por cada fase principal\n"
    "        de DESDE a HASTA (fechas como arriba, a lo sumo 100 años), para\n"
    "        importarlo en cualquier calendario; en ARCHIVO si se da --salida,\n"
    "        si no en la salida estándar\n"
    "  --help     muestra esta ayuda y termina\n"
    "  --version  muestra la versión y termina\n"
    "\n"
    "Estado de salida: 0 si todo fue bien, 1 si no se pudo escribir el archivo,\n"
    "2 si un argumento no se entiende.\n";

// The longest period --calendario writes: about 5,000 events.
constexpr int kAniosDelCalendario = 100;

// The project's version, from the build (CMake's project()).
constexpr const char* kVersion = "Selvora " SELVORA_VERSION "\n";

Respuesta Error(const std::string& linea) {
    return {{}, "selvora: " + linea + "\n", 2};
}

// Where the times are taken: "Perú, GMT -5", or "GMT -3" for an offset alone.
std::string Lugar(const std::string& pais, int16_t huso) {
    return (pais.empty() ? "" : pais + ", ") + "GMT " + TextoHuso(huso);
}

// The arguments after the command: dates, the place (a country or an offset)
// and, where the command writes a file, where to write it.
struct Opciones {
    std::vector<Fecha> fechas;
    std::optional<int16_t> huso;
    std::string lugar;  ///< where the times are taken: "Perú, GMT -5" or "GMT -3"
    std::optional<std::string> salida;
};

// Reads the arguments after the command; an error answer when one is not
// understood. Missing place: as the main window, the saved country's
// offset, else the design's -3.
std::optional<Respuesta> LeerOpciones(const std::vector<std::string>& argumentos, size_t fechas,
                                      bool conSalida, const Contexto& contexto, Opciones& opciones) {
    bool conPais = false, conGmt = false;
    for (size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "--pais" || a == "--gmt" || (conSalida && a == "--salida")) {
            if ((a == "--pais" && conPais) || (a == "--gmt" && conGmt) ||
                (a == "--salida" && opciones.salida))
                return Error("la opción " + a + " va una sola vez");
            if (a != "--salida" && (conPais || conGmt))
                return Error("--pais y --gmt no van juntos: elija uno");
            if (i + 1 == argumentos.size()) return Error("falta el valor de " + a);
            const std::string& valor = argumentos[++i];
            if (a == "--salida") {
                if (valor.empty()) return Error("falta el nombre del archivo de --salida");
                opciones.salida = valor;
            } else if (a == "--pais") {
                conPais = true;
                const AjustePais ajuste = AjustarPais(valor);
                if (!ajuste.hemisferio) return Error(LineaPaisDesconocido(valor));
                opciones.huso = ajuste.husoHoras;
                opciones.lugar = Lugar(valor, ajuste.husoHoras);
            } else {
                conGmt = true;
                opciones.huso = LeerHuso(valor);
                if (!opciones.huso) return Error(LineaHusoIlegible(valor));
                opciones.lugar = Lugar({}, *opciones.huso);
            }
        } else if (a.starts_with("--")) {
            return Error("opción desconocida: " + Citado(a));
        } else if (opciones.fechas.size() == fechas) {
            return Error("sobra el argumento " + Citado(a) +
                         (fechas == 1 ? ": una sola fecha" : ": dos fechas, DESDE y HASTA"));
        } else {
            const std::optional<Fecha> fecha = LeerFechaConsulta(a);
            if (!fecha) return Error(LineaFechaIlegible(a));
            opciones.fechas.push_back(*fecha);
        }
    }
    if (!opciones.huso) {
        const AjustePais guardado = AjustarPais(contexto.paisGuardado);
        opciones.huso = guardado.hemisferio ? guardado.husoHoras : int16_t{-3};
        opciones.lugar = Lugar(guardado.hemisferio ? contexto.paisGuardado : "", *opciones.huso);
    }
    return std::nullopt;
}

constexpr const char* kFueraDelCalendario = "con ese ajuste GMT las fases pasan del año 9999";

Respuesta Fases(const std::vector<std::string>& argumentos, const Contexto& contexto) {
    Opciones opciones;
    if (auto error = LeerOpciones(argumentos, 1, false, contexto, opciones)) return *error;
    const Fecha fecha = opciones.fechas.empty() ? contexto.hoy : opciones.fechas[0];
    const TablaFases tabla = CalcularTablaFases(fecha, *opciones.huso);
    Respuesta respuesta;
    for (const ColumnaFase& columna : tabla) {
        if (!columna.local) return Error(kFueraDelCalendario);
        const TextosColumna textos = Textos(columna);
        respuesta.salida += textos.nombre + "  " + textos.fecha + "  " + textos.hora + "\n";
    }
    return respuesta;
}

Respuesta Calendario(const std::vector<std::string>& argumentos, const Contexto& contexto) {
    Opciones opciones;
    if (auto error = LeerOpciones(argumentos, 2, true, contexto, opciones)) return *error;
    if (opciones.fechas.size() < 2) return Error("--calendario necesita dos fechas: DESDE y HASTA");
    const Fecha desde = opciones.fechas[0], hasta = opciones.fechas[1];
    if (DiferenciaDias(desde, hasta) < 0)
        return Error("HASTA (" + TextoFecha(hasta) + ") es anterior a DESDE (" + TextoFecha(desde) + ")");
    const Fecha limite = ConstruirFecha(static_cast<int>(desde.year()) + kAniosDelCalendario,
                                        static_cast<int>(static_cast<unsigned>(desde.month())),
                                        static_cast<int>(static_cast<unsigned>(desde.day())));
    if (DiferenciaDias(limite, hasta) > 0)
        return Error("de DESDE a HASTA van a lo sumo " + std::to_string(kAniosDelCalendario) + " años");
    const auto fases = FasesDelPeriodo(desde, hasta, *opciones.huso);
    if (!fases) return Error(kFueraDelCalendario);
    // The file's instants are written with four-digit years.
    for (const FaseFechada& f : *fases) {
        const auto anio = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(f.utc)).year();
        if (anio < std::chrono::year(1) || anio > std::chrono::year(9999)) return Error(kFueraDelCalendario);
    }
    std::string ics = EscribirICalendar(*fases, opciones.lugar, contexto.ahora);
    if (!opciones.salida) return {std::move(ics), {}, 0};
    // Through a link to its file, as the shell's ">" writes.
    const std::optional<std::string> destino = DestinoDeEscritura(*opciones.salida);
    if (!destino || !EscribirArchivo(*destino, ics))
        return {{}, "selvora: no se pudo escribir " + Citado(*opciones.salida) + "\n", 1};
    return {};
}

}  // namespace

bool EsOrdenDeTerminal(const std::vector<std::string>& argumentos) {
    return !argumentos.empty() && argumentos[0].starts_with("--") && argumentos[0] != "--platform" &&
           argumentos[0] != "--display";
}

Respuesta Responder(const std::vector<std::string>& argumentos, const Contexto& contexto) {
    if (argumentos.empty()) return Error("falta una opción; vea selvora --help");
    const std::string& orden = argumentos[0];
    if (orden == "--help" || orden == "--version") {
        if (argumentos.size() > 1)
            return Error("sobra el argumento " + Citado(argumentos[1]) + " tras " + orden);
        return {orden == "--help" ? kAyuda : kVersion, {}, 0};
    }
    if (orden == "--fases") return Fases(argumentos, contexto);
    if (orden == "--calendario") return Calendario(argumentos, contexto);
    return Error("opción desconocida: " + Citado(orden) + "; vea selvora --help");
}

}  // namespace selvora

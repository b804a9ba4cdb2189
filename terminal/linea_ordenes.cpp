#include "terminal/linea_ordenes.h"

#include <array>

#include "calc/moon/edad_luna.h"
#include "calc/moon/iluminacion.h"
#include "calc/moon/luz_y_edad.h"
#include "calc/phases/fases_periodo.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/tabla_fases.h"
#include "calc/program/avisos.h"
#include "calc/program/paises.h"
#include "calc/program/textos.h"
#include "picture/casilla.h"
#include "picture/casilla_por_luz.h"
#include "services/settings/ajustes.h"
#include "services/settings/archivos.h"
#include "services/timezones/eleccion_horaria.h"
#include "terminal/ayuda.h"
#include "terminal/icalendar.h"
#include "terminal/opciones.h"
#include "terminal/opciones_qt.h"

namespace selvora {
namespace {

// The longest period --calendario writes: about 5,000 events.
constexpr int kAniosDelCalendario = 100;

// A date's time when --luna is given none: noon, as the date window describes its date.
constexpr std::chrono::minutes kMediodia = std::chrono::hours(12);

// The project's version, from the build (CMake's project()).
constexpr const char* kVersion = "Selvora " SELVORA_VERSION "\n";

constexpr const char* kFueraDelCalendario = "con ese ajuste GMT las fases pasan del año 9999";

Respuesta Error(const std::string& linea) {
    return {{}, "selvora: " + linea + "\n", 2};
}

// No place given: as the main window, the saved country, else kHusoSinPais.
LugarElegido LugarGuardado(const Contexto& contexto) {
    return LugarDeEleccion(contexto.guardada, contexto.zonas, kHusoSinPais);
}

// The sub-options' handlers: each reads its value, or says why it cannot.

std::optional<std::string> LeerPais(const std::string& valor, const Contexto& contexto, Leido& leido) {
    const std::optional<Pais> pais = ReconocerPais(valor);
    if (!pais) return LineaPaisDesconocido(valor);
    leido.lugar = LugarDelPais(*pais, contexto.guardada.horaOficial, contexto.zonas);
    return std::nullopt;
}

std::optional<std::string> LeerGmt(const std::string& valor, const Contexto&, Leido& leido) {
    const std::optional<int16_t> huso = LeerHuso(valor);
    if (!huso) return LineaHusoIlegible(valor);
    leido.lugar = LugarElegido{std::nullopt, Huso(*huso), Hemisferio::kNorte, {}};
    return std::nullopt;
}

std::optional<std::string> LeerZona(const std::string& valor, const Contexto& contexto, Leido& leido) {
    std::shared_ptr<const ZonaHoraria> zona = contexto.zonas ? contexto.zonas->Abrir(valor) : nullptr;
    if (!zona) return LineaZonaDesconocida(valor);
    leido.lugar = LugarElegido{std::nullopt, Huso(std::move(zona)), Hemisferio::kNorte, valor};
    return std::nullopt;
}

std::optional<std::string> LeerSalida(const std::string& valor, const Contexto&, Leido& leido) {
    if (valor.empty()) return "falta el nombre del archivo de --salida";
    leido.salida = valor;
    return std::nullopt;
}

// Every sub-option, in the order a command's usage line shows them; a new one
// is an entry here and its handler above.
constexpr std::array kSubopciones{
    Subopcion{"--pais", "NOMBRE", Grupo::kLugar, LeerPais},
    Subopcion{"--gmt", "HORAS", Grupo::kLugar, LeerGmt},
    Subopcion{"--zona", "ZONA", Grupo::kLugar, LeerZona},
    Subopcion{"--salida", "ARCHIVO", Grupo::kSalida, LeerSalida},
};

// The commands' handlers.

Respuesta Fases(const Leido& leido, const Contexto& contexto) {
    const Fecha fecha = leido.fechas.empty() ? contexto.hoy : leido.fechas[0];
    const LugarElegido lugar = leido.lugar ? *leido.lugar : LugarGuardado(contexto);
    Respuesta respuesta;
    for (const ColumnaFase& columna : CalcularTablaFases(fecha, lugar.huso)) {
        if (!columna.local) return Error(kFueraDelCalendario);
        const TextosColumna textos = Textos(columna);
        respuesta.salida += textos.nombre + "  " + textos.fecha + "  " + textos.hora + "\n";
    }
    return respuesta;
}

Respuesta Calendario(const Leido& leido, const Contexto& contexto) {
    if (leido.fechas.size() < 2) return Error("--calendario necesita dos fechas: DESDE y HASTA");
    const Fecha desde = leido.fechas[0], hasta = leido.fechas[1];
    if (DiferenciaDias(desde, hasta) < 0)
        return Error("HASTA (" + TextoFecha(hasta) + ") es anterior a DESDE (" + TextoFecha(desde) + ")");
    const Fecha limite = ConstruirFecha(static_cast<int>(desde.year()) + kAniosDelCalendario,
                                        static_cast<int>(static_cast<unsigned>(desde.month())),
                                        static_cast<int>(static_cast<unsigned>(desde.day())));
    if (DiferenciaDias(limite, hasta) > 0)
        return Error("de DESDE a HASTA van a lo sumo " + std::to_string(kAniosDelCalendario) + " años");
    const LugarElegido lugar = leido.lugar ? *leido.lugar : LugarGuardado(contexto);
    const auto fases = FasesDelPeriodo(desde, hasta, lugar.huso);
    if (!fases) return Error(kFueraDelCalendario);
    // The file's instants are written with four-digit years.
    for (const FaseFechada& f : *fases) {
        const auto anio =
            std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(f.universal)).year();
        if (anio < std::chrono::year(1) || anio > std::chrono::year(9999)) return Error(kFueraDelCalendario);
    }
    std::string ics = EscribirICalendar(*fases, lugar.nombre, contexto.ahora);
    if (!leido.salida) return {std::move(ics), {}, 0};
    // Through a link to its file, as the shell's ">" writes.
    const std::optional<std::string> destino = DestinoDeEscritura(*leido.salida);
    if (!destino || !EscribirArchivo(*destino, ics))
        return {{}, "selvora: no se pudo escribir " + Citado(*leido.salida) + "\n", 1};
    return {};
}

using MinutoUtc = std::chrono::sys_time<std::chrono::minutes>;

// The universal minute a phase table shows `local` at: its local minute
// taken back by the offset it was shown at.
MinutoUtc MinutoUniversal(const HoraLocal& l) {
    return std::chrono::round<std::chrono::minutes>(InstanteUniversal(l));
}

// The asked instant `juliano` to the minute, rounded as the table rounds a
// phase's: a phase at or before the instant is never shown after its minute.
MinutoUtc MinutoPedido(double juliano) {
    // To the nearest second first: a time typed as hh:mm is a whole minute,
    // which the Julian day carries only to within a rounding error.
    return std::chrono::round<std::chrono::minutes>(InstanteDeJuliano(juliano + 0.5 / 86400));
}

// The first principal phase the table shows after `minuto`, of the table of
// the local date `fecha` at `huso`: only a phase of that same date can be
// past. A phase shown at the asked minute itself has come, not yet to come.
std::optional<ColumnaFase> Proxima(MinutoUtc minuto, Fecha fecha, const Huso& huso) {
    for (const ColumnaFase& columna : CalcularTablaFases(fecha, huso)) {
        if (!columna.local) return std::nullopt;
        if (MinutoUniversal(*columna.local) > minuto) return columna;
    }
    return std::nullopt;
}

// Days from the new moon the table shows at or before `minuto` to `juliano`:
// a new moon seconds after the asked instant that the table writes at the
// asked minute has come, so the age is 0 and not the whole past lunation.
double EdadAlMinuto(double juliano, MinutoUtc minuto, const Huso& huso) {
    const double siguiente = NuevaAnterior(juliano + 1.0 / 1440);  // a rounded minute is at most 30 s later
    if (siguiente > juliano)
        if (const std::optional<HoraLocal> local = HoraLocalDe(siguiente, huso);
            local && MinutoUniversal(*local) <= minuto)
            return 0;
    return EdadLuna(juliano);
}

Respuesta Luna(const Leido& leido, const Contexto& contexto) {
    const LugarElegido lugar = leido.lugar ? *leido.lugar : LugarGuardado(contexto);
    double juliano;
    Fecha fecha;  // the local date at the place
    if (leido.fechas.empty()) {
        juliano = JulianoDeInstante(contexto.ahora);
        fecha = Fecha{std::chrono::floor<std::chrono::days>(
            contexto.ahora + std::chrono::seconds(lugar.huso.SegundosEn(contexto.ahora)))};
    } else {
        fecha = leido.fechas[0];
        juliano = JulianoDeHoraLocal(fecha, leido.hora.value_or(kMediodia), lugar.huso);
    }
    const MinutoUtc minuto = MinutoPedido(juliano);
    const std::optional<ColumnaFase> proxima = Proxima(minuto, fecha, lugar.huso);
    if (!proxima) return Error(kFueraDelCalendario);
    Respuesta respuesta;
    // In the words a screen reader hears for the windows' picture of that instant.
    respuesta.salida += "Luna: " + DescripcionCasilla(CasillaDelInstante(juliano)) + "\n";
    respuesta.salida += TextoIluminadaDecimal(CalcularIluminacion(juliano).fraccion) + "\n";
    if (const std::string edad = TextoDesdeLaNueva(EdadAlMinuto(juliano, minuto, lugar.huso)); !edad.empty())
        respuesta.salida += "Edad: " + edad + "\n";
    const TextosColumna textos = Textos(*proxima);
    respuesta.salida += "Próxima fase: " + std::string(Nombres(proxima->fase).bandeja) + ", " + textos.fecha +
                        " " + textos.hora + "\n";
    return respuesta;
}

Respuesta Ayuda(const Leido&, const Contexto&);

Respuesta Version(const Leido&, const Contexto&) {
    return {kVersion, {}, 0};
}

// Every command, in the order the help lists them; a new one is an entry here
// and its handler above.
const std::vector<Orden>& Ordenes() {
    static const std::vector<Orden> ordenes{
        {.nombre = "--fases",
         .corto = {},
         .fechas = {"[FECHA]", 1, "una sola fecha"},
         .grupos = {Grupo::kLugar},
         .ayuda = {"escribe las cuatro fases principales desde FECHA (día/mes/año,",
                   AniosDeConsulta() + "; sin FECHA, hoy), en orden de fecha, a la hora del",
                   "país NOMBRE (como en la lista de la ventana, sin importar",
                   "mayúsculas ni acentos: \"Perú\", \"peru\"; a su hora oficial,",
                   "salvo que en la ventana se quite), del ajuste GMT HORAS",
                   "(" + FormaDelHuso() + ") o de la zona horaria ZONA de la",
                   "base del sistema (\"Europe/Madrid\", con su horario de verano); sin",
                   "ninguno, el país guardado, o GMT " + TextoHuso(kHusoSinPais)},
         .responder = Fases},
        {.nombre = "--calendario",
         .corto = {},
         .fechas = {"DESDE HASTA", 2, "dos fechas, DESDE y HASTA"},
         .grupos = {Grupo::kLugar, Grupo::kSalida},
         .ayuda = {"escribe un archivo iCalendar con un evento por cada fase principal",
                   "de DESDE a HASTA (fechas como arriba, a lo sumo " + std::to_string(kAniosDelCalendario) +
                       " años), para",
                   "importarlo en cualquier calendario; en ARCHIVO si se da --salida,",
                   "si no en la salida estándar"},
         .responder = Calendario},
        {.nombre = "--luna",
         .corto = {},
         .fechas = {"[FECHA [HORA]]", 1, "una sola fecha y una hora", true},
         .grupos = {Grupo::kLugar},
         .ayuda = {"escribe la Luna en FECHA a la HORA local (hh:mm, de 0:00 a 23:59;",
                   "sin HORA, a las 12:00; sin FECHA, ahora), en el lugar elegido como",
                   "en --fases: la fase en palabras, la parte iluminada, la edad desde la",
                   "Luna Nueva y la próxima fase principal"},
         .responder = Luna},
        {.nombre = "--help",
         .corto = "-h",
         .fechas = {},
         .grupos = {},
         .ayuda = {"muestra esta ayuda y termina"},
         .responder = Ayuda},
        {.nombre = "--version",
         .corto = "-v",
         .fechas = {},
         .grupos = {},
         .ayuda = {"muestra la versión y termina"},
         .responder = Version},
    };
    return ordenes;
}

Respuesta Ayuda(const Leido&, const Contexto&) {
    return {EscribirAyuda(Ordenes(), kSubopciones), {}, 0};
}

}  // namespace

bool EsOrdenDeTerminal(const std::vector<std::string>& argumentos) {
    return !SinOpcionesQt(argumentos).empty();
}

Respuesta Responder(const std::vector<std::string>& todos, const Contexto& contexto) {
    // The toolkit's options are for the windows, and this run opens none.
    const std::vector<std::string> argumentos = SinOpcionesQt(todos);
    if (argumentos.empty()) return Error("falta una opción; vea selvora --help");
    const std::string& primero = argumentos[0];
    const Orden* orden = BuscarOrden(Ordenes(), primero);
    if (!orden) {
        // A command takes no value: "--fases=1/1/2004" is not "--fases 1/1/2004".
        if (const size_t igual = primero.find('='); igual != std::string::npos && primero.starts_with("--"))
            if (BuscarOrden(Ordenes(), primero.substr(0, igual)))
                return Error(primero.substr(0, igual) + " no lleva \"=\": " + Citado(primero));
        const std::string que = primero.starts_with('-') ? "opción desconocida: " : "argumento desconocido: ";
        return Error(que + Citado(primero) + "; vea selvora --help");
    }
    Leido leido;
    if (const auto linea = LeerArgumentos(*orden, kSubopciones, argumentos, contexto, leido))
        return Error(*linea);
    return orden->responder(leido, contexto);
}

}  // namespace selvora

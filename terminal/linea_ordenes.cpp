#include "terminal/linea_ordenes.h"

#include <array>

#include "calc/moon/edad_luna.h"
#include "calc/moon/iluminacion.h"
#include "calc/moon/luz_y_edad.h"
#include "calc/phases/fases_periodo.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/tabla_fases.h"
#include "calc/program/avisos.h"
#include "calc/program/coordenadas.h"
#include "calc/program/eclipses_del_periodo.h"
#include "calc/program/fecha_consulta.h"
#include "calc/program/paises.h"
#include "calc/program/sucesos_del_dia.h"
#include "calc/program/textos.h"
#include "calc/program/traduccion.h"
#include "picture/casilla.h"
#include "picture/casilla_por_luz.h"
#include "services/lugares/lugar_escrito.h"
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

constexpr const char* kFueraDelCalendario =
    TRADUCIBLE("Terminal", "con ese ajuste GMT las fases pasan del año 9999");

Respuesta Error(const std::string& linea) {
    return {{}, "selvora: " + linea + "\n", 2};
}

// A paragraph of the help, one line of it per "\n", as its language wraps it.
std::vector<std::string> Lineas(const std::string& parrafo) {
    std::vector<std::string> lineas;
    size_t desde = 0;
    for (size_t hasta; (hasta = parrafo.find('\n', desde)) != std::string::npos; desde = hasta + 1)
        lineas.push_back(parrafo.substr(desde, hasta - desde));
    lineas.push_back(parrafo.substr(desde));
    return lineas;
}

// No place given: as the main window, the saved country, else kHusoSinPais,
// and the place of one's own saved.
LugarElegido LugarGuardado(const Contexto& contexto) {
    LugarElegido lugar = LugarDeEleccion(contexto.guardada, contexto.zonas, kHusoSinPais);
    if (contexto.ubicacion) lugar.ubicacion = contexto.ubicacion;
    return lugar;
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
    leido.lugar = LugarElegido{std::nullopt, Huso(*huso), Hemisferio::kNorte, {}, std::nullopt};
    return std::nullopt;
}

std::optional<std::string> LeerZona(const std::string& valor, const Contexto& contexto, Leido& leido) {
    std::shared_ptr<const ZonaHoraria> zona = contexto.zonas ? contexto.zonas->Abrir(valor) : nullptr;
    if (!zona) return LineaZonaDesconocida(valor);
    leido.lugar = LugarElegido{std::nullopt, Huso(std::move(zona)), Hemisferio::kNorte, valor, std::nullopt};
    return std::nullopt;
}

std::optional<std::string> LeerSalida(const std::string& valor, const Contexto&, Leido& leido) {
    if (valor.empty()) return Traducir("Terminal", "falta el nombre del archivo de --salida");
    leido.salida = valor;
    return std::nullopt;
}

std::optional<std::string> LeerSitio(const std::string& valor, const Contexto& contexto, Leido& leido) {
    const LugarEscrito lugar = ReconocerLugar(valor, BuscarPais(contexto.guardada.pais), contexto.ciudades);
    if (!lugar.ubicacion) return LineaLugarDesconocido(valor, lugar);
    leido.sitio = lugar.ubicacion;
    return std::nullopt;
}

std::optional<std::string> LeerCoordenadasDeSitio(const std::string& valor, const Contexto&, Leido& leido) {
    const std::optional<Coordenadas> coordenadas = LeerCoordenadas(valor);
    if (coordenadas) leido.sitio = Ubicacion{TextoCoordenadas(*coordenadas), *coordenadas};
    if (!leido.sitio)
        return Completar(Traducir("Terminal",
                                  "coordenadas no entendidas: %1 (latitud y longitud en grados, "
                                  "como -34.6,-58.4 o 34°36'S 58°23'O)"),
                         {Citado(valor)});
    return std::nullopt;
}

// Every sub-option, in the order a command's usage line shows them; a new one
// is an entry here and its handler above.
constexpr std::array kSubopciones{
    Subopcion{"--pais", TRADUCIBLE("Ayuda", "NOMBRE"), Grupo::kLugar, LeerPais},
    Subopcion{"--gmt", TRADUCIBLE("Ayuda", "HORAS"), Grupo::kLugar, LeerGmt},
    Subopcion{"--zona", TRADUCIBLE("Ayuda", "ZONA"), Grupo::kLugar, LeerZona},
    Subopcion{"--salida", TRADUCIBLE("Ayuda", "ARCHIVO"), Grupo::kSalida, LeerSalida},
    Subopcion{"--lugar", TRADUCIBLE("Ayuda", "LUGAR"), Grupo::kSitio, LeerSitio},
    Subopcion{"--coordenadas", TRADUCIBLE("Ayuda", "LAT,LON"), Grupo::kSitio, LeerCoordenadasDeSitio},
};

// The commands' handlers.

Respuesta Fases(const Leido& leido, const Contexto& contexto) {
    const Fecha fecha = leido.fechas.empty() ? contexto.hoy : leido.fechas[0];
    const LugarElegido lugar = leido.lugar ? *leido.lugar : LugarGuardado(contexto);
    Respuesta respuesta;
    for (const ColumnaFase& columna : CalcularTablaFases(fecha, lugar.huso)) {
        if (!columna.local) return Error(Traducir("Terminal", kFueraDelCalendario));
        const TextosColumna textos = Textos(columna);
        respuesta.salida += textos.nombre + "  " + textos.fecha + "  " + textos.hora + "\n";
    }
    return respuesta;
}

Respuesta Calendario(const Leido& leido, const Contexto& contexto) {
    if (leido.fechas.size() < 2)
        return Error(Traducir("Terminal", "--calendario necesita dos fechas: DESDE y HASTA"));
    const Fecha desde = leido.fechas[0], hasta = leido.fechas[1];
    if (DiferenciaDias(desde, hasta) < 0)
        return Error(Completar(Traducir("Terminal", "HASTA (%1) es anterior a DESDE (%2)"),
                               {TextoFecha(hasta), TextoFecha(desde)}));
    const Fecha limite = ConstruirFecha(static_cast<int>(desde.year()) + kAniosDelCalendario,
                                        static_cast<int>(static_cast<unsigned>(desde.month())),
                                        static_cast<int>(static_cast<unsigned>(desde.day())));
    if (DiferenciaDias(limite, hasta) > 0)
        return Error(Completar(Traducir("Terminal", "de DESDE a HASTA van a lo sumo %1 años"),
                               {std::to_string(kAniosDelCalendario)}));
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
        return {{},
                "selvora: " +
                    Completar(Traducir("Terminal", "no se pudo escribir %1"), {Citado(*leido.salida)}) + "\n",
                1};
    return {};
}

// The asked instant `juliano` to the minute, rounded as the table rounds a
// phase's: a phase at or before the instant is never shown after its minute.
MinutoUtc MinutoPedido(double juliano) {
    // To the nearest second first: a time typed as hh:mm is a whole minute,
    // which the Julian day carries only to within a rounding error.
    return std::chrono::round<std::chrono::minutes>(InstanteDeJuliano(juliano + 0.5 / 86400));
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
    const std::optional<ColumnaFase> proxima = FaseTrasElMinuto(minuto, fecha, lugar.huso);
    if (!proxima) return Error(Traducir("Terminal", kFueraDelCalendario));
    Respuesta respuesta;
    // In the words a screen reader hears for the windows' picture of that instant.
    respuesta.salida +=
        Completar(Traducir("Terminal", "Luna: %1"), {DescripcionCasilla(CasillaDelInstante(juliano))}) + "\n";
    respuesta.salida += TextoIluminadaDecimal(CalcularIluminacion(juliano).fraccion) + "\n";
    if (const std::string edad = TextoDesdeLaNueva(EdadAlMinuto(juliano, minuto, lugar.huso)); !edad.empty())
        respuesta.salida += Completar(Traducir("Terminal", "Edad: %1"), {edad}) + "\n";
    const TextosColumna textos = Textos(*proxima);
    //: %1 the phase, %2 its date, %3 its time.
    respuesta.salida += Completar(Traducir("Terminal", "Próxima fase: %1, %2 %3"),
                                  {NombreDeFase(proxima->fase), textos.fecha, textos.hora}) +
                        "\n";
    // The day's rise, transit and set where asked, else at the chosen
    // place; with an offset or a zone alone there is no place to ask.
    const std::optional<Ubicacion> sitio = leido.sitio ? leido.sitio : lugar.ubicacion;
    if (sitio)
        for (const std::string& linea :
             LineasDelDia(SucesosDelDia(sitio->coordenadas, fecha, lugar.huso), lugar.huso))
            respuesta.salida += linea + "\n";
    return respuesta;
}

// The eclipses of a year or of the years DESDE to HASTA, one a line.
Respuesta Eclipses(const Leido& leido, const Contexto& contexto) {
    if (leido.fechas.empty()) return Error(Traducir("Terminal", "--eclipses necesita un año"));
    const auto anio = [](Fecha f) { return static_cast<int>(f.year()); };
    const int desde = anio(leido.fechas.at(0)),
              hasta = leido.fechas.size() > 1 ? anio(leido.fechas[1]) : desde;
    if (hasta < desde)
        return Error(Completar(Traducir("Terminal", "HASTA (%1) es anterior a AÑO (%2)"),
                               {std::to_string(hasta), std::to_string(desde)}));
    if (hasta - desde >= kAniosDelCalendario)
        return Error(
            Completar(Traducir("Terminal", "a lo sumo %1 años"), {std::to_string(kAniosDelCalendario)}));
    const LugarElegido lugar = leido.lugar ? *leido.lugar : LugarGuardado(contexto);
    const std::optional<Ubicacion> sitio = leido.sitio ? leido.sitio : lugar.ubicacion;
    Respuesta respuesta;
    for (const Eclipse& eclipse : EclipsesDelPeriodo(desde, hasta, lugar.huso))
        respuesta.salida += LineaEclipse(eclipse, lugar.huso, sitio) + "\n";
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
         .fechas = {TRADUCIBLE("Ayuda", "[FECHA]"), 1, TRADUCIBLE("Terminal", "una sola fecha")},
         .grupos = {Grupo::kLugar},
         //: Lines of at most 72 columns. %1 the years a date may have, %2 the offsets, %3 the offset used
         //: without a country.
         .ayuda =
             Lineas(Completar(Traducir("Ayuda",
                                       "escribe las cuatro fases principales desde FECHA (día/mes/año,\n"
                                       "%1; sin FECHA, hoy), en orden de fecha, a la hora del\n"
                                       "país NOMBRE (como en la lista de la ventana, sin importar\n"
                                       "mayúsculas ni acentos: \"Perú\", \"peru\"; a su hora oficial,\n"
                                       "salvo que en la ventana se quite), del ajuste GMT HORAS\n"
                                       "(%2) o de la zona horaria ZONA de la\n"
                                       "base del sistema (\"Europe/Madrid\", con su horario de verano); sin\n"
                                       "ninguno, el país guardado, o GMT %3"),
                              {AniosDeConsulta(), FormaDelHuso(), TextoHuso(kHusoSinPais)})),
         .responder = Fases},
        {.nombre = "--calendario",
         .corto = {},
         .fechas = {TRADUCIBLE("Ayuda", "DESDE HASTA"), 2,
                    TRADUCIBLE("Terminal", "dos fechas, DESDE y HASTA")},
         .grupos = {Grupo::kLugar, Grupo::kSalida},
         //: Lines of at most 72 columns. %1 the most years.
         .ayuda =
             Lineas(Completar(Traducir("Ayuda",
                                       "escribe un archivo iCalendar con un evento por cada fase principal\n"
                                       "de DESDE a HASTA (fechas como arriba, a lo sumo %1 años), para\n"
                                       "importarlo en cualquier calendario; en ARCHIVO si se da --salida,\n"
                                       "si no en la salida estándar"),
                              {std::to_string(kAniosDelCalendario)})),
         .responder = Calendario},
        {.nombre = "--luna",
         .corto = {},
         .fechas = {TRADUCIBLE("Ayuda", "[FECHA [HORA]]"), 1,
                    TRADUCIBLE("Terminal", "una sola fecha y una hora"), true},
         .grupos = {Grupo::kLugar, Grupo::kSitio},
         //: Lines of at most 72 columns.
         .ayuda = Lineas(Traducir("Ayuda",
                                  "escribe la Luna en FECHA a la HORA local (hh:mm, de 0:00 a 23:59;\n"
                                  "sin HORA, a las 12:00; sin FECHA, ahora), en el lugar elegido como\n"
                                  "en --fases: la fase en palabras, la parte iluminada, la edad desde la\n"
                                  "Luna Nueva y la próxima fase principal; y la salida, la culminación\n"
                                  "y la puesta de la Luna ese día, a esa hora, en el lugar guardado o\n"
                                  "la capital del país; en LUGAR, una ciudad de la lista del escritorio\n"
                                  "o una capital; o en las coordenadas LAT,LON (grados, norte y este\n"
                                  "positivos: -34.6,-58.4 o 34°36'S 58°23'O)")),
         .responder = Luna},
        {.nombre = "--eclipses",
         .corto = {},
         .fechas = {TRADUCIBLE("Ayuda", "AÑO [HASTA]"), 2,
                    TRADUCIBLE("Terminal", "uno o dos años, AÑO y HASTA"), false, true},
         .grupos = {Grupo::kLugar, Grupo::kSitio},
         //: Lines of at most 72 columns. %1 the years, %2 the most years.
         .ayuda =
             Lineas(Completar(Traducir("Ayuda",
                                       "escribe cada eclipse de Luna y de Sol del AÑO, o de AÑO a HASTA\n"
                                       "(%1, a lo sumo %2 años), uno por línea: su clase,\n"
                                       "la fecha y la hora del máximo como en --fases y, los de Luna, sus\n"
                                       "magnitudes umbral y penumbral (con la regla de Danjon) y si se ven\n"
                                       "desde el lugar como en --luna"),
                              {AniosDeConsulta(), std::to_string(kAniosDelCalendario)})),
         .responder = Eclipses},
        {.nombre = "--help",
         .corto = "-h",
         .fechas = {},
         .grupos = {},
         .ayuda = {Traducir("Ayuda", "muestra esta ayuda y termina")},
         .responder = Ayuda},
        {.nombre = "--version",
         .corto = "-v",
         .fechas = {},
         .grupos = {},
         .ayuda = {Traducir("Ayuda", "muestra la versión y termina")},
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
    if (argumentos.empty()) return Error(Traducir("Terminal", "falta una opción; vea selvora --help"));
    const std::string& primero = argumentos[0];
    const Orden* orden = BuscarOrden(Ordenes(), primero);
    if (!orden) {
        // A command takes no value: "--fases=1/1/2004" is not "--fases 1/1/2004".
        if (const size_t igual = primero.find('='); igual != std::string::npos && primero.starts_with("--"))
            if (BuscarOrden(Ordenes(), primero.substr(0, igual)))
                return Error(Completar(Traducir("Terminal", "%1 no lleva \"=\": %2"),
                                       {primero.substr(0, igual), Citado(primero)}));
        return Error(Completar(primero.starts_with('-')
                                   ? Traducir("Terminal", "opción desconocida: %1; vea selvora --help")
                                   : Traducir("Terminal", "argumento desconocido: %1; vea selvora --help"),
                               {Citado(primero)}));
    }
    Leido leido;
    if (const auto linea = LeerArgumentos(*orden, kSubopciones, argumentos, contexto, leido))
        return Error(*linea);
    return orden->responder(leido, contexto);
}

}  // namespace selvora

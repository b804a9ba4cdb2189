// "--calendario": the iCalendar file against the date window's own results,
// its folding and escaping, its identifiers, and writing it to a file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "calc/paises.h"
#include "entorno.h"
#include "pantalla.h"
#include "terminal/icalendar.h"
#include "terminal/linea_ordenes.h"
#include "ui/ventana_consulta.h"

namespace selvora {
namespace {

using prueba::Entorno;
using Evento = std::map<std::string, std::string>;  // property name (no parameters) -> value

// The content lines of a file, unfolded; fails the test on a line that does
// not end in CRLF or is longer than 75 octets.
std::vector<std::string> Desplegar(const std::string& ics) {
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio < ics.size()) {
        const size_t fin = ics.find("\r\n", inicio);
        EXPECT_NE(fin, std::string::npos) << "a line without CRLF at octet " << inicio;
        if (fin == std::string::npos) break;
        const std::string linea = ics.substr(inicio, fin - inicio);
        EXPECT_LE(linea.size(), 75u) << linea;
        EXPECT_EQ(linea.find_first_of("\r\n"), std::string::npos) << linea;
        if (!linea.empty() && linea[0] == ' ')
            lineas.back() += linea.substr(1);
        else
            lineas.push_back(linea);
        inicio = fin + 2;
    }
    return lineas;
}

std::vector<Evento> Eventos(const std::string& ics) {
    std::vector<Evento> eventos;
    bool dentro = false;
    for (const std::string& linea : Desplegar(ics)) {
        if (linea == "BEGIN:VEVENT") {
            dentro = true;
            eventos.emplace_back();
        } else if (linea == "END:VEVENT") {
            dentro = false;
        } else if (dentro) {
            const size_t dos = linea.find(':');
            eventos.back()[linea.substr(0, std::min(dos, linea.find(';')))] = linea.substr(dos + 1);
        }
    }
    return eventos;
}

// The UTC stamp of a local date and time as the window writes them, taken in
// the Julian calendar before 15/10/1582 as the window does; an independent
// count from the one the program uses.
std::string Utc(const std::string& fecha, const std::string& hora, int huso) {
    int d, m, a, h, min;
    EXPECT_EQ(std::sscanf(fecha.c_str(), "%d/%d/%d", &d, &m, &a), 3) << fecha;
    EXPECT_EQ(std::sscanf(hora.c_str(), "%dhs %dmin", &h, &min), 2) << hora;
    using namespace std::chrono;
    long dias;  // from 1/1/1970
    if (std::tuple(a, m, d) < std::tuple(1582, 10, 15)) {
        const long jdn = 367L * a - (7L * (a + 5001 + (m - 9) / 7)) / 4 + (275L * m) / 9 + d + 1729777;
        dias = jdn - 2440588;
    } else {
        dias = sys_days(year(a) / m / d).time_since_epoch().count();
    }
    const sys_seconds t = sys_days(days(dias)) + hours(h - huso) + minutes(min);
    const year_month_day ymd(floor<days>(t));
    const hh_mm_ss hms(t - floor<days>(t));
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d%02u%02uT%02ld%02ld00Z", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), long(hms.hours().count()), long(hms.minutes().count()));
    return texto;
}

// The two names of each phase, as kNombres in calc/fase.cpp pairs them.
const std::map<std::string, std::string> kNombreDeTabla = {{"Luna Nueva", "Nueva"},
                                                           {"Cuarto Creciente", "Creciente"},
                                                           {"Luna Llena", "Llena"},
                                                           {"Cuarto Menguante", "Menguante"}};

// Every event is a phase the date window shows for the event's own date, at
// the same local date and time; and for each phase, the window asked from
// DESDE and from the day after each event gives the next event of that phase
// (or one past HASTA): nothing is missing, nothing is added.
TEST(Calendario, EveryEventIsWhatTheDateWindowShows) {
    const struct {
        const char *desde, *hasta;
        int huso;
        const char* pais;  // picked in the window's list (its own offset), else the offset typed
    } casos[] = {
        {"1/1/2004", "31/3/2004", -3, nullptr}, {"15/12/2025", "15/2/2026", 0, nullptr},
        {"1/9/1582", "31/10/1582", 0, nullptr},  // the calendar change
        {"1/2/1500", "31/3/1500", 9, nullptr},   // 29/2/1500, written in the Julian calendar
        {"1/1/101", "28/2/101", -12, nullptr},  {"1/11/9998", "31/12/9998", 14, nullptr},
        {"1/6/1969", "31/7/1969", 0, "Perú"},   {"1/1/2027", "28/2/2027", 0, "España"},
    };
    Entorno e;
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    const auto ventana = [&](const std::string& fecha) {
        f->cajaFecha->setText(QString::fromStdString(fecha));
        prueba::Clic(f->botonCalcular.zona);
        return prueba::Mostrada(*f);
    };
    for (auto caso : casos) {
        SCOPED_TRACE(std::string(caso.desde) + " " + caso.hasta);
        if (caso.pais) caso.huso = BuscarPais(caso.pais)->husoHoras;
        std::vector<std::string> a{"--calendario", caso.desde, caso.hasta};
        if (caso.pais) {
            f->selectorPais->setCurrentIndex(f->selectorPais->findText(QString::fromUtf8(caso.pais)));
            emit f->selectorPais->activated(f->selectorPais->currentIndex());
            a.insert(a.end(), {"--pais", caso.pais});
        } else {
            f->cajaHuso->setText(QString::number(caso.huso));
            a.insert(a.end(), {"--gmt", std::to_string(caso.huso)});
        }
        const Respuesta r = Responder(a, {});
        ASSERT_EQ(r.estado, 0) << r.errores;
        const std::vector<Evento> eventos = Eventos(r.salida);
        ASSERT_GE(eventos.size(), 7u);

        std::map<std::string, std::vector<TextosColumna>> porFase;
        std::string anterior;
        for (const Evento& ev : eventos) {
            const std::string nombre = kNombreDeTabla.at(ev.at("SUMMARY"));
            std::string fecha, hora;
            std::istringstream descripcion(ev.at("DESCRIPTION"));
            std::string prefijo;
            descripcion >> prefijo >> prefijo;  // "Luna Nueva:"
            descripcion >> fecha >> hora;
            std::string minutos;
            descripcion >> minutos;
            hora += " " + minutos;
            const TextosColumna columna{nombre, fecha, hora};
            const prueba::TablaMostrada tabla = ventana(fecha);
            EXPECT_NE(std::find(tabla.begin(), tabla.end(), columna), tabla.end()) << nombre << " " << fecha;
            EXPECT_EQ(ev.at("DTSTART"), Utc(fecha, hora, caso.huso)) << nombre << " " << fecha << " " << hora;
            EXPECT_LE(anterior, ev.at("DTSTART"));
            anterior = ev.at("DTSTART");
            porFase[nombre].push_back(columna);
        }
        const Fecha hasta = *LeerFecha(caso.hasta);
        const auto siguiente = [&](const std::string& desde, const std::string& nombre) {
            for (const TextosColumna& c : ventana(desde))
                if (c.nombre == nombre) return c;
            return TextosColumna{};
        };
        for (const auto& [nombre, columnas] : porFase) {
            EXPECT_EQ(siguiente(caso.desde, nombre), columnas.front()) << nombre;
            for (size_t i = 0; i < columnas.size(); ++i) {
                // 29/2/1500 (Julian) is followed by 1/3/1500.
                const std::optional<Fecha> dia = LeerFecha(columnas[i].fecha);
                const std::string manana =
                    dia ? TextoFecha(SumarDias(*dia, 1))
                        : "1/3/" + columnas[i].fecha.substr(columnas[i].fecha.rfind('/') + 1);
                const TextosColumna despues = siguiente(manana, nombre);
                if (i + 1 < columnas.size()) {
                    EXPECT_EQ(despues, columnas[i + 1]) << nombre << " after " << columnas[i].fecha;
                } else if (const std::optional<Fecha> luego = LeerFecha(despues.fecha)) {
                    EXPECT_GT(DiferenciaDias(hasta, *luego), 0)
                        << nombre << " " << despues.fecha << " is missing";
                }
            }
        }
        EXPECT_EQ(porFase.size(), 4u);
    }
}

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
                                      {Fecha{}, "",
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

    // Expected: RFC 5545's escapes for TEXT values (section 3.3.11).
    const struct {
        std::string texto, escapado;
    } textos[] = {{"a,b;c\\d", "a\\,b\\;c\\\\d"},
                  {"uno\ndos", "uno\\ndos"},
                  {"uno\r\ndos", "uno\\ndos"},
                  {"Perú", "Perú"}};
    for (const auto& t : textos) EXPECT_EQ(EscaparTexto(t.texto), t.escapado);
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
         "con ese ajuste GMT las fases pasan del año 9999"},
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
    QTemporaryDir carpeta;
    const std::string archivo = carpeta.filePath("fases.ics").toStdString();
    const Contexto contexto{Fecha{}, "Chile", std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000))};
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
    const std::string enlace = carpeta.filePath("enlace.ics").toStdString();
    ASSERT_EQ(::symlink("fases.ics", enlace.c_str()), 0);
    EXPECT_EQ(Responder({"--calendario", "1/1/2031", "2/1/2031", "--salida", enlace}, contexto).estado, 0);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(enlace)).isSymLink());
    std::ifstream porEnlace(archivo, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(porEnlace)), {}),
              Responder({"--calendario", "1/1/2031", "2/1/2031"}, contexto).salida);

    const std::string imposible = carpeta.filePath("no/existe.ics").toStdString();
    const Respuesta fallo =
        Responder({"--calendario", "1/1/2030", "2/1/2030", "--salida", imposible}, contexto);
    EXPECT_EQ(fallo.estado, 1);
    EXPECT_EQ(fallo.salida, "");
    EXPECT_EQ(fallo.errores, "selvora: no se pudo escribir \"" + imposible + "\"\n");
}

}  // namespace
}  // namespace selvora

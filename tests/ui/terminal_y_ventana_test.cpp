// The terminal against the date window: "--fases" prints the window's own
// table, and every event of "--calendario" is a phase the window shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calc/program/paises.h"
#include "entorno.h"
#include "pantalla.h"
#include "terminal/linea_ordenes.h"
#include "tests/terminal/lectura_ics.h"
#include "ui/ventana_consulta.h"

namespace selvora {
namespace {

// The countries at the table's fixed offsets, as the terminal's context in
// these tests has them.
constexpr const char* kTablaFija = "[Ajuste-Horario]\r\nHoraOficial=0\r\n";

using prueba::Evento;
using prueba::Eventos;

using prueba::Entorno;

std::string ComoLineas(const prueba::TablaMostrada& tabla) {
    std::string lineas;
    for (const TextosColumna& fila : tabla)
        lineas += fila.nombre + "  " + fila.fecha + "  " + fila.hora + "\n";
    return lineas;
}

// "--fases" prints, line by line, what the date window shows for the same
// date and offset, or the same country picked in its list.
TEST(LineaOrdenes, TheFourPhasesAreTheDateWindowsTable) {
    const struct {
        const char* fecha;
        const char* gmt;   // typed in the window's offset box, or
        const char* pais;  // picked in its list
    } casos[] = {
        {"1/1/2004", "-3", nullptr},    {"21/1/2004", "0", nullptr},    {"29/2/2024", "+12", nullptr},
        {"1/1/101", "0", nullptr},      {"31/12/9998", "-12", nullptr}, {"31/12/9998", "+14", nullptr},
        {"1/1/2004", "15", nullptr},    {"15/6/1969", nullptr, "Perú"}, {"07/03/2025", nullptr, "España"},
        {"1/1/2000", nullptr, "Japón"},
    };
    for (const auto& caso : casos) {
        Entorno e;
        e.Ajustes(kTablaFija);  // as the terminal's context below, with nothing saved
        VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
        std::vector<std::string> argumentos{"--fases", caso.fecha};
        if (caso.pais) {
            f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText(QString::fromUtf8(caso.pais)));
            emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
            argumentos.insert(argumentos.end(), {"--pais", caso.pais});
        } else {
            f->Controles().cajaHuso->setText(caso.gmt);
            argumentos.insert(argumentos.end(), {"--gmt", caso.gmt});
        }
        f->Controles().cajaFecha->setText(caso.fecha);
        prueba::Clic(f->Controles().botonCalcular.zona);
        const Respuesta r = Responder(argumentos, {Fecha{}, {""}});
        if (f->Controles().lineaAviso->isVisible()) {
            // The window refuses the offset: so does the terminal.
            EXPECT_EQ(r.estado, 2) << caso.fecha;
            EXPECT_TRUE(r.salida.empty()) << caso.fecha;
        } else {
            EXPECT_EQ(r.estado, 0) << caso.fecha << " " << r.errores;
            EXPECT_EQ(r.salida, ComoLineas(prueba::Mostrada(*f))) << caso.fecha;
            EXPECT_EQ(r.errores, "");
        }
        f->close();
    }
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

// The two names of each phase, as kNombres in calc/phases/fase.cpp pairs them.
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
    e.Ajustes(kTablaFija);  // as the terminal's context below, with nothing saved
    VentanaConsulta* f = e.ventanas.Mostrar<VentanaConsulta>();
    const auto ventana = [&](const std::string& fecha) {
        f->Controles().cajaFecha->setText(QString::fromStdString(fecha));
        prueba::Clic(f->Controles().botonCalcular.zona);
        return prueba::Mostrada(*f);
    };
    for (auto caso : casos) {
        SCOPED_TRACE(std::string(caso.desde) + " " + caso.hasta);
        if (caso.pais) caso.huso = BuscarPais(caso.pais)->husoHoras;
        std::vector<std::string> a{"--calendario", caso.desde, caso.hasta};
        if (caso.pais) {
            f->Controles().selectorPais->setCurrentIndex(f->Controles().selectorPais->findText(QString::fromUtf8(caso.pais)));
            emit f->Controles().selectorPais->activated(f->Controles().selectorPais->currentIndex());
            a.insert(a.end(), {"--pais", caso.pais});
        } else {
            f->Controles().cajaHuso->setText(QString::number(caso.huso));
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
}  // namespace
}  // namespace selvora

#include "terminal/icalendar.h"

#include <cstdio>

#include "calc/phases/hora_local.h"
#include "calc/program/traduccion.h"

namespace selvora {
namespace {

constexpr size_t kOctetosPorLinea = 75;

// "20040122T000700Z"
std::string FechaHoraUtc(std::chrono::sys_seconds instante) {
    using namespace std::chrono;
    const sys_days dia = floor<days>(instante);
    const year_month_day fecha(dia);
    const hh_mm_ss hora(instante - dia);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(fecha.year()),
                  static_cast<unsigned>(fecha.month()), static_cast<unsigned>(fecha.day()),
                  static_cast<int>(hora.hours().count()), static_cast<int>(hora.minutes().count()),
                  static_cast<int>(hora.seconds().count()));
    return texto;
}

bool Continuacion(unsigned char octeto) {
    return (octeto & 0xC0) == 0x80;
}

}  // namespace

std::string PlegarLinea(std::string_view linea) {
    std::string plegada;
    size_t limite = kOctetosPorLinea;  // the first line has no leading space
    while (linea.size() > limite) {
        size_t corte = limite;
        while (corte > 0 && Continuacion(static_cast<unsigned char>(linea[corte]))) --corte;
        plegada.append(linea.substr(0, corte)).append("\r\n ");
        linea.remove_prefix(corte);
        limite = kOctetosPorLinea - 1;
    }
    return plegada.append(linea).append("\r\n");
}

std::string EscaparTexto(std::string_view texto) {
    std::string escapado;
    for (const char c : texto) {
        if (c == '\\' || c == ';' || c == ',') {
            escapado += '\\';
            escapado += c;
        } else if (c == '\n') {
            escapado += "\\n";
        } else if (c != '\r') {
            escapado += c;
        }
    }
    return escapado;
}

std::string EscribirICalendar(const std::vector<FaseFechada>& fases, std::string_view lugar,
                              std::chrono::sys_seconds sello) {
    std::string ics;
    const auto linea = [&ics](std::string_view texto) { ics += PlegarLinea(texto); };
    linea("BEGIN:VCALENDAR");
    linea("VERSION:2.0");
    linea("PRODID:-//Selvora//Selvora " SELVORA_VERSION "//ES");
    linea("CALSCALE:GREGORIAN");
    linea("METHOD:PUBLISH");
    linea("X-WR-CALNAME:" + EscaparTexto(Traducir("iCalendar", "Fases de la Luna")));
    //: The language the events' texts are in, as a language tag: "es", "pt-BR", "en".
    const std::string idioma = Traducir("iCalendar", "es");
    const std::string estampa = FechaHoraUtc(sello);
    for (const FaseFechada& f : fases) {
        const std::string instante = FechaHoraUtc(f.universal);
        const std::string nombre = NombreDeFase(f.fase);
        std::string fecha, hora;
        EscribirHoraLocal(f.local, fecha, hora);
        linea("BEGIN:VEVENT");
        // The instant and the phase name the event: the same phase always
        // gets the same identifier, whatever offset it was written for, as
        // the instant is rounded in universal time and not at the offset.
        linea("UID:" + instante + "-" + std::string(Nombres(f.fase).casilla) + "@selvora");
        linea("DTSTAMP:" + estampa);
        linea("DTSTART:" + instante);
        // An instant, not an hour: some calendar programs give an event
        // without an end an hour of its own.
        linea("DURATION:PT0S");
        linea("SUMMARY;LANGUAGE=" + idioma + ":" + EscaparTexto(nombre));
        //: An event's description: %1 the phase, %2 its date, %3 its time, %4 the place and its offset.
        linea("DESCRIPTION;LANGUAGE=" + idioma + ":" +
              EscaparTexto(Completar(Traducir("iCalendar", "%1: %2 %3 (%4)"),
                                     {nombre, fecha, hora, TextoLugar(lugar, f.local.segundosAlEste)})));
        linea("TRANSP:TRANSPARENT");
        linea("END:VEVENT");
    }
    linea("END:VCALENDAR");
    return ics;
}

}  // namespace selvora

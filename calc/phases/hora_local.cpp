// Meeus's conversion from a Julian day to a calendar date, with the local
// offset added first and the time of day kept to the rounded minute.
#include "calc/phases/hora_local.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/phases/fases.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

constexpr double kInicioGregoriano = 2299161;  // 15/10/1582

struct DiaConFraccion {
    int anio, mes;
    double dia;  // day of the month with the elapsed fraction of it
};

DiaConFraccion Calendario(double Z, double F) {
    double A = Z;
    if (Z >= kInicioGregoriano) {
        const int alfa = static_cast<int>(std::floor((Z - 1867216.25) / 36524.25));
        A = Z + 1 + alfa - std::floor(alfa / 4.0);
    }
    const double B = A + 1524;
    const double C = std::floor((B - 122.1) / 365.25);
    const double D = std::floor(365.25 * C);
    const int E = static_cast<int>(std::floor((B - D) / 30.6001));
    DiaConFraccion r;
    r.dia = B - D - std::floor(30.6001 * E) + F;
    r.mes = E < 14 ? E - 1 : E - 13;
    r.anio = static_cast<int>(r.mes > 2 ? C - 4716 : C - 4715);
    return r;
}

// Writes a day, month, hour or minute (0 to 99) without a leading zero.
char* Corto(char* p, int n) {
    if (n >= 10) *p++ = static_cast<char>('0' + n / 10);
    *p++ = static_cast<char>('0' + n % 10);
    return p;
}

}  // namespace

std::optional<HoraLocal> HoraLocalDe(double juliano, const Huso& huso) {
    // For whole hours h this is exactly juliano + h / 24.0: the same quotient.
    const int32_t segundos = huso.SegundosEnJuliano(juliano);
    const double L = juliano + segundos / 86400.0;
    if (!(L >= 0 && L < 1e7)) return std::nullopt;
    double Z = std::floor(L + 0.5);
    double F = Redondear(L - Z + 0.5, 5);
    if (F >= 1) {  // the rounded fraction reached midnight: it is the next day at 0:00
        Z += 1;
        F = 0;
    }
    const DiaConFraccion c = Calendario(Z, F);
    HoraLocal r;
    r.segundosAlEste = segundos;
    r.anio = c.anio;
    r.mes = c.mes;
    r.dia = static_cast<int>(std::floor(c.dia));
    const double H = (c.dia - r.dia) * 24;
    r.hora = static_cast<int>(std::floor(H));
    r.minutos = static_cast<int>(std::nearbyint((H - std::floor(H)) * 60));
    if (r.minutos == 60) {
        r.minutos = 0;
        if (++r.hora == 24) {
            r.hora = 0;
            const DiaConFraccion siguiente = Calendario(Z + 1, 0);
            r.anio = siguiente.anio;
            r.mes = siguiente.mes;
            r.dia = static_cast<int>(siguiente.dia);
        }
    }
    return r;
}

double PrimerDiaDesde(int anio, int mes, int dia) {
    // Day numbers of the date in each calendar (days counted from March, so
    // that the leap day ends the year).
    const int a = (14 - mes) / 12;
    const long y = anio + 4800 - a;
    const long m = mes + 12 * a - 3;
    const long base = dia + (153 * m + 2) / 5 + 365 * y + y / 4;
    const double juliano = static_cast<double>(base - 32083);
    const double gregoriano = static_cast<double>(base - y / 100 + y / 400 - 32045);
    if (juliano < kInicioGregoriano) return juliano;  // still written in the Julian calendar
    return gregoriano > kInicioGregoriano ? gregoriano : kInicioGregoriano;
}

double JulianoDeHoraLocal(Fecha fecha, std::chrono::minutes hora, const Huso& huso) {
    // The local date and time as a Julian day, as HoraLocalDe reads one: a
    // day number is the day's noon.
    const double local =
        PrimerDiaDesde(static_cast<int>(fecha.year()), static_cast<int>(unsigned{fecha.month()}),
                       static_cast<int>(unsigned{fecha.day()})) -
        0.5 + static_cast<double>(hora.count()) / 1440.0;
    if (huso.EsFijo()) return local - huso.Horas() / 24.0;
    // In whole seconds, so that a time on a change of offset is read on the
    // right side of it.
    using std::chrono::seconds;
    const std::chrono::sys_seconds reloj{
        seconds(std::llround((local - JulianoDeInstante(std::chrono::sys_seconds{})) * 86400.0))};
    // A change of offset near that time lies within a day of it read as
    // universal time, whatever the offset: the offsets a day before and a
    // day after are the only ones the clock can have then.
    const int32_t antes = huso.SegundosEn(reloj - std::chrono::days(1));
    const int32_t despues = huso.SegundosEn(reloj + std::chrono::days(1));
    const std::chrono::sys_seconds conAntes = reloj - seconds(antes), conDespues = reloj - seconds(despues);
    const bool valeAntes = huso.SegundosEn(conAntes) == antes;
    const bool valeDespues = huso.SegundosEn(conDespues) == despues;
    // Shown twice: the earlier; shown only after the change: that one; shown
    // before it, or skipped by it: the offset before.
    if (valeAntes && valeDespues) return JulianoDeInstante(std::min(conAntes, conDespues));
    return JulianoDeInstante(valeDespues && !valeAntes ? conDespues : conAntes);
}

std::string TextoFecha(const HoraLocal& local) {
    return TextoFecha(local.anio, local.mes, local.dia);
}

std::string TextoHora(const HoraLocal& local) {
    if (HayTraductor()) {
        char minutos[4];
        std::snprintf(minutos, sizeof minutos, "%02d", local.minutos % 100);
        //: A time of day: %1 the hours, %2 the minutes, %3 the minutes in two digits ("07").
        return Completar(Traducir("Hora", "%1hs %2min"),
                         {std::to_string(local.hora), std::to_string(local.minutos), minutos});
    }
    char texto[24];
    char* p = Corto(texto, local.hora);
    p = std::copy_n("hs ", 3, p);
    p = Corto(p, local.minutos);
    p = std::copy_n("min", 3, p);
    return std::string(texto, p);
}

void EscribirHoraLocal(const HoraLocal& local, std::string& fecha, std::string& hora) {
    fecha = TextoFecha(local);
    hora = TextoHora(local);
}

std::optional<Fecha> FechaDe(const HoraLocal& local) {
    using namespace std::chrono;
    const Fecha fecha{year{local.anio}, month{static_cast<unsigned>(local.mes)},
                      day{static_cast<unsigned>(local.dia)}};
    if (!EnCalendario(fecha)) return std::nullopt;
    return fecha;
}

void JulianoAFecha(double juliano, int16_t huso, std::string& fecha, std::string& hora) {
    if (const std::optional<HoraLocal> local = HoraLocalDe(juliano, huso)) {
        EscribirHoraLocal(*local, fecha, hora);
    } else {
        fecha.clear();
        hora.clear();
    }
}

std::chrono::sys_seconds InstanteUniversal(const HoraLocal& local) {
    using namespace std::chrono;
    // Chronological day numbers count from noon of 1 January 4713 BC
    // (Julian); 2440588 is 1 January 1970.
    const auto dia = static_cast<long>(PrimerDiaDesde(local.anio, local.mes, local.dia)) - 2440588;
    return sys_days(days(dia)) + hours(local.hora) + minutes(local.minutos) - seconds(local.segundosAlEste);
}

}  // namespace selvora

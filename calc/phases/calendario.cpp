/*
 * Reads d/m/y texts into chrono dates, does date arithmetic and writes dates, weekday and month
 * names. Reading runs LeerNumero over three fields, then checks ranges and the calendar.
 * ConstruirFecha, SumarDias, DiferenciaDias and the date values all go through sys_days, a plain
 * day count, so carries across months and years come from chrono. Names come from the Spanish
 * tables, passed through Traducir except in Formatear and when no translator is present.
 */
#include "calc/phases/calendario.h"

#include "calc/program/traduccion.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace selvora {

using namespace std::chrono;

namespace {

// Day zero of the date values: 31/12/1899 is 1 and 1/1/1900 is 2.
constexpr sys_days kOrigenValores = sys_days{year{1899} / December / 30};

// clang-format off
constexpr std::array<const char*, 7> kDias = {
    TRADUCIBLE("Calendario", "domingo"), TRADUCIBLE("Calendario", "lunes"),
    TRADUCIBLE("Calendario", "martes"),  TRADUCIBLE("Calendario", "miércoles"),
    TRADUCIBLE("Calendario", "jueves"),  TRADUCIBLE("Calendario", "viernes"),
    TRADUCIBLE("Calendario", "sábado")};
// Indexed by the month's number minus one, so January must stay first.
constexpr std::array<const char*, 12> kMeses = {
    TRADUCIBLE("Calendario", "enero"),      TRADUCIBLE("Calendario", "febrero"),
    TRADUCIBLE("Calendario", "marzo"),      TRADUCIBLE("Calendario", "abril"),
    TRADUCIBLE("Calendario", "mayo"),       TRADUCIBLE("Calendario", "junio"),
    TRADUCIBLE("Calendario", "julio"),      TRADUCIBLE("Calendario", "agosto"),
    TRADUCIBLE("Calendario", "septiembre"), TRADUCIBLE("Calendario", "octubre"),
    TRADUCIBLE("Calendario", "noviembre"),  TRADUCIBLE("Calendario", "diciembre")};
// A month's short name, for the languages whose dates name the month.
constexpr std::array<const char*, 12> kMesesCortos = {
    TRADUCIBLE("Mes abreviado", "ene"), TRADUCIBLE("Mes abreviado", "feb"),
    TRADUCIBLE("Mes abreviado", "mar"), TRADUCIBLE("Mes abreviado", "abr"),
    TRADUCIBLE("Mes abreviado", "may"), TRADUCIBLE("Mes abreviado", "jun"),
    TRADUCIBLE("Mes abreviado", "jul"), TRADUCIBLE("Mes abreviado", "ago"),
    TRADUCIBLE("Mes abreviado", "sep"), TRADUCIBLE("Mes abreviado", "oct"),
    TRADUCIBLE("Mes abreviado", "nov"), TRADUCIBLE("Mes abreviado", "dic")};
// clang-format on

// Reads one run of digits starting at `pos`, leading zeros allowed. The value
// saturates so that a long run cannot overflow; it is range-checked later.
bool LeerNumero(std::string_view texto, size_t& pos, int& valor) {
    const size_t inicio = pos;
    long acumulado = 0;
    while (pos < texto.size() && texto[pos] >= '0' && texto[pos] <= '9') {
        // Once the value reaches 100000, further digits are consumed but ignored, so it fits an
        // int: "123456789" reads 123456, which the year check then rejects.
        if (acumulado < 100000) acumulado = acumulado * 10 + (texto[pos] - '0');
        ++pos;
    }
    valor = static_cast<int>(acumulado);
    return pos > inicio;
}

std::string DosCifras(long n) {
    // Only the last two digits are kept, with a leading zero: 7 gives "07".
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::optional<Fecha> LeerFecha(std::string_view texto) {
    size_t pos = 0;
    int dia = 0, mes = 0, anio = 0;
    // The size check comes before the read, and pos++ steps over the slash; "5/3/2024" leaves pos
    // on the 3 after the day.
    if (!LeerNumero(texto, pos, dia) || pos >= texto.size() || texto[pos++] != '/') return std::nullopt;
    if (!LeerNumero(texto, pos, mes) || pos >= texto.size() || texto[pos++] != '/') return std::nullopt;
    if (!LeerNumero(texto, pos, anio) || pos != texto.size()) return std::nullopt;
    // These bounds come before the unsigned casts below, so no oversized number reaches month{} or
    // day{}; the year bounds are the ones EnCalendario uses.
    if (anio < kAnioMinimo || anio > kAnioMaximo || mes < 1 || mes > 12 || dia < 1 || dia > 31)
        return std::nullopt;
    const Fecha fecha{year{anio}, month{static_cast<unsigned>(mes)}, day{static_cast<unsigned>(dia)}};
    // ok() rejects days the month lacks, such as 31/4/2024 or 29/2/2023.
    if (!fecha.ok()) return std::nullopt;
    return fecha;
}

Fecha ConstruirFecha(int anio, int mes, int dia) {
    const int meses = anio * 12 + (mes - 1);
    // Floor division, so negative totals fall into earlier years: 2024 with month 0 gives 24287
    // months, December 2023; a total of -1 gives December of year -1.
    const int anioReal = meses >= 0 ? meses / 12 : -((-meses + 11) / 12);
    const int mesReal = meses - anioReal * 12 + 1;
    const sys_days primero = year{anioReal} / month{static_cast<unsigned>(mesReal)} / 1;
    // The day is an offset from the first: 31/2/2004 is 1/2/2004 plus 30 days, 2/3/2004; day 0 is
    // the day before.
    return Fecha{primero + days{dia - 1}};
}

Fecha SumarDias(Fecha fecha, int dias) {
    return Fecha{sys_days{fecha} + days{dias}};
}

int DiferenciaDias(Fecha desde, Fecha hasta) {
    return static_cast<int>((sys_days{hasta} - sys_days{desde}).count());
}

double ValorFecha(Fecha fecha) {
    return static_cast<double>((sys_days{fecha} - kOrigenValores).count());
}

Fecha FechaDeValor(double valor) {
    // floor, not truncation, so -0.25 lands on 29/12/1899 rather than on the origin.
    return Fecha{kOrigenValores + days{static_cast<int>(std::floor(valor))}};
}

bool EnCalendario(Fecha fecha) {
    return fecha.ok() && fecha.year() >= year{kAnioMinimo} && fecha.year() <= year{kAnioMaximo};
}

std::string TextoFecha(int anio, int mes, int dia) {
    if (!HayTraductor()) {  // Spanish, as fast as the phase searches need it
        char texto[40];
        std::snprintf(texto, sizeof texto, "%d/%d/%d", dia, mes, anio);
        return texto;
    }
    // The numbers arrive as they stand, so a month outside 1 to 12 gets no short name.
    const std::string corto = mes >= 1 && mes <= 12 ? Traducir("Mes abreviado", kMesesCortos[mes - 1]) : "";
    //: A date: %1 the day, %2 the month's number, %3 the year, %4 the month's short name.
    return Completar(Traducir("Fecha", "%1/%2/%3"),
                     {std::to_string(dia), std::to_string(mes), std::to_string(anio), corto});
}

std::string NombreDelDia(weekday dia) {
    // c_encoding counts from Sunday as 0, the order of kDias.
    return Traducir("Calendario", kDias[dia.c_encoding()]);
}

std::string NombreDelMes(month mes) {
    return Traducir("Calendario", kMeses[unsigned{mes} - 1]);
}

std::string TextoFecha(Fecha fecha) {
    return TextoFecha(int{fecha.year()}, static_cast<int>(unsigned{fecha.month()}),
                      static_cast<int>(unsigned{fecha.day()}));
}

std::string Formatear(Instante instante, Patron patron) {
    const local_days dia = floor<days>(instante);
    const Fecha fecha{dia};
    // floor<days> gives the day's midnight even before the epoch, so the remainder runs from 0 to
    // under 24 hours.
    const hh_mm_ss hora{instante - dia};
    switch (patron) {
        case Patron::Anio: {
            char texto[16];
            std::snprintf(texto, sizeof texto, "%04d", int{fecha.year()});
            return texto;
        }
        case Patron::Mes:
            return std::to_string(unsigned{fecha.month()});
        case Patron::Dia:
            return std::to_string(unsigned{fecha.day()});
        case Patron::DiaSemana:
            // The Spanish texts are used untranslated here, so these names stay Spanish whatever
            // the language.
            return std::string(kDias[weekday{dia}.c_encoding()]) + " " +
                   std::to_string(unsigned{fecha.day()});
        case Patron::NombreMes:
            return kMeses[unsigned{fecha.month()} - 1];
        case Patron::Hora:
            return DosCifras(hora.hours().count()) + ":" + DosCifras(hora.minutes().count()) + ":" +
                   DosCifras(hora.seconds().count());
    }
    return {};
}

}  // namespace selvora

/*
 * Parses and writes "d/m/yyyy" date texts. The parser takes digits, a slash, digits, a slash and
 * digits, with nothing left over, then lets std::chrono reject impossible days. The writer pads
 * only the year.
 */
#include "picture/fecha_texto.h"

#include <cstdio>

namespace selvora {
namespace {

// Reads one run of decimal digits; four digits cover every field of a date, so
// a longer run (which could overflow) is not a date.
std::optional<int> LeerNumero(std::string_view& texto) {
    int valor = 0;
    std::size_t cifras = 0;
    while (cifras < texto.size() && texto[cifras] >= '0' && texto[cifras] <= '9') {
        // A fifth digit rejects the run before it can enter the value, so at most 9999 is read.
        if (cifras == 4) return std::nullopt;
        valor = valor * 10 + (texto[cifras] - '0');
        ++cifras;
    }
    if (cifras == 0) return std::nullopt;
    texto.remove_prefix(cifras);
    return valor;
}

bool LeerBarra(std::string_view& texto) {
    if (texto.empty() || texto.front() != '/') return false;
    texto.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<std::chrono::sys_days> LeerFecha(std::string_view texto) {
    const auto dia = LeerNumero(texto);
    if (!dia || !LeerBarra(texto)) return std::nullopt;
    const auto mes = LeerNumero(texto);
    if (!mes || !LeerBarra(texto)) return std::nullopt;
    const auto anio = LeerNumero(texto);
    // Any text after the year, or a year of 0, rejects the text.
    if (!anio || !texto.empty() || *anio < 1) return std::nullopt;
    const std::chrono::year_month_day fecha{std::chrono::year{*anio},
                                            std::chrono::month{static_cast<unsigned>(*mes)},
                                            std::chrono::day{static_cast<unsigned>(*dia)}};
    // ok() rejects month 0 or 13 and days such as 31/2 or 29/2/2023.
    if (!fecha.ok()) return std::nullopt;
    return std::chrono::sys_days{fecha};
}

std::string EscribirFecha(std::chrono::sys_days dia) {
    const std::chrono::year_month_day fecha{dia};
    char texto[32];
    // %04d pads the year 7 to "0007", so that day is written 5/3/0007.
    std::snprintf(texto, sizeof texto, "%u/%u/%04d", static_cast<unsigned>(fecha.day()),
                  static_cast<unsigned>(fecha.month()), static_cast<int>(fecha.year()));
    return texto;
}

}  // namespace selvora

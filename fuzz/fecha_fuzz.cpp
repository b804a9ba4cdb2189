// Any text typed as a date: LeerFecha gives a date exactly when the text is
// three runs of digits, day/month/year, naming a real day of the years 100 to
// 9999; checked against a reading written independently here.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "calc/phases/calendario.h"

namespace {

struct Dma {
    long dia, mes, anio;
};

// A run of digits as a number, or -1 when it holds something else or is so
// long that it cannot be a day, month or year.
long Numero(std::string_view s) {
    if (s.empty()) return -1;
    long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        if (n < 1000000) n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<Dma> Esperada(std::string_view texto) {
    const size_t a = texto.find('/');
    if (a == std::string_view::npos) return std::nullopt;
    const size_t b = texto.find('/', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    const Dma f{Numero(texto.substr(0, a)), Numero(texto.substr(a + 1, b - a - 1)),
                Numero(texto.substr(b + 1))};
    if (f.anio < 100 || f.anio > 9999 || f.mes < 1 || f.mes > 12 || f.dia < 1) return std::nullopt;
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (f.anio % 4 == 0 && f.anio % 100 != 0) || f.anio % 400 == 0;
    const long ultimo = kDias[f.mes - 1] + (f.mes == 2 && bisiesto ? 1 : 0);
    if (f.dia > ultimo) return std::nullopt;
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    const std::optional<selvora::Fecha> leida = selvora::LeerFecha(texto);
    const std::optional<Dma> esperada = Esperada(texto);
    if (leida.has_value() != esperada.has_value()) std::abort();
    if (leida && (int{leida->year()} != esperada->anio || unsigned{leida->month()} != esperada->mes ||
                  unsigned{leida->day()} != esperada->dia))
        std::abort();
    return 0;
}

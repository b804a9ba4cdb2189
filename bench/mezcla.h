// The fixed mix the calculation benchmarks share: dates of 1950 to 2049, the
// four phases and the countries' offsets, always the same.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc/phases/calendario.h"

namespace selvora {

struct Consulta {
    Fecha fecha;
    std::string texto;  // "d/m/yyyy"
    double valor;       // the same date as a date value
    int16_t fase;
    int16_t huso;
};

inline const std::vector<Consulta>& Mezcla() {
    static const std::vector<Consulta> mezcla = [] {
        using namespace std::chrono;
        const int16_t husos[] = {-3, -4, -5, -6, 1, 2};
        const sys_days primero = year{1950} / 1 / 1, ultimo = year{2049} / 12 / 31;
        std::mt19937 azar(20040121);
        std::uniform_int_distribution<int> dia(0, static_cast<int>((ultimo - primero).count()));
        std::vector<Consulta> v;
        for (int i = 0; i < 4096; ++i) {
            const Fecha f{primero + days{dia(azar)}};
            v.push_back({f, TextoFecha(f), ValorFecha(f), static_cast<int16_t>(i % 4 + 1), husos[i / 4 % 6]});
        }
        return v;
    }();
    return mezcla;
}

}  // namespace selvora

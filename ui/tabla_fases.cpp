/*
 * Asks ProximaFase for each phase in turn, names each column, and then sorts the columns by date.
 * Each date is parsed into a (year, month, day) tuple for comparison. A text that does not parse
 * is never earlier than another, and nothing is earlier than it, so it takes part in no exchange.
 */
#include "tabla_fases.h"

#include <optional>
#include <tuple>
#include <utility>

#include "calc/fases.h"

namespace selvora {

namespace {

// Year, month and day of a "d/m/yyyy" text as written by the search. The
// search writes dates before 15/10/1582 in the Julian calendar (29/2/1500
// exists there), so the numbers are compared as they stand.
std::optional<std::tuple<int, int, int>> ClaveFecha(const std::string& texto) {
    int partes[3] = {0, 0, 0};
    int parte = 0;
    bool cifras = false;
    for (char c : texto) {
        // A slash counts only after at least one digit, and at most twice, so "/3/2024" and
        // "3//2024" fail.
        if (c == '/' && cifras && parte < 2) {
            ++parte;
            cifras = false;
        } else if (c >= '0' && c <= '9' && partes[parte] < 100000) {
            partes[parte] = partes[parte] * 10 + (c - '0');
            cifras = true;
        } else {
            return std::nullopt;
        }
    }
    // "3/4/2024" gives (2024, 4, 3). Fewer than three parts, or a trailing slash, give no key.
    if (parte != 2 || !cifras) return std::nullopt;
    return std::make_tuple(partes[2], partes[1], partes[0]);
}

bool Anterior(const std::string& a, const std::string& b) {
    const auto ca = ClaveFecha(a), cb = ClaveFecha(b);
    return ca && cb && *ca < *cb;
}

}  // namespace

const char* NombreFase(int16_t fase) {
    switch (fase) {
        case kLunaNueva:
            return "Nueva";
        case kCuartoCreciente:
            return "Creciente";
        case kLunaLlena:
            return "Llena";
        case kCuartoMenguante:
            return "Menguante";
        default:
            return "";
    }
}

TablaFases CalcularTablaFases(const std::string& fecha, int16_t huso) {
    TablaFases tabla;
    for (int16_t fase = kLunaNueva; fase <= kCuartoMenguante; ++fase) {
        // Phase numbers 1 to 4 fill slots 0 to 3.
        ColumnaFase& columna = tabla[fase - 1];
        columna.nombre = NombreFase(fase);
        ProximaFase(fecha, fase, huso, columna.fecha, columna.hora);
    }
    OrdenarTablaFases(tabla);
    return tabla;
}

void OrdenarTablaFases(TablaFases& tabla) {
    // For dates 5/3 then 1/3, the pass at j=0, i=1 finds 5/3 not earlier, so nothing moves. The
    // pass at j=1, i=0 finds 1/3 earlier than 5/3 and swaps, leaving 1/3 first.
    for (size_t j = 0; j < tabla.size(); ++j)
        for (size_t i = 0; i < tabla.size(); ++i)
            if (Anterior(tabla[j].fecha, tabla[i].fecha)) std::swap(tabla[j], tabla[i]);
}

}  // namespace selvora

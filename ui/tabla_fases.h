// The table of the four principal phases after a date, in date order: what the
// main window shows for today and the date query window for a typed date.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace selvora {

struct ColumnaFase {
    std::string nombre;  // "Nueva", "Creciente", "Llena", "Menguante"
    std::string fecha;   // "d/m/yyyy"
    std::string hora;    // "21hs 7min"

    bool operator==(const ColumnaFase&) const = default;
};

using TablaFases = std::array<ColumnaFase, 4>;

/// The name of phase 1 to 4 as the table shows it.
const char* NombreFase(int16_t fase);

/// The next new moon, first quarter, full moon and last quarter on or after
/// `fecha` at offset `huso`, in that order, then sorted by date. A phase the
/// search cannot give keeps its name with empty date and time.
TablaFases CalcularTablaFases(const std::string& fecha, int16_t huso);

/// Sorts the columns by their date with the table's own double loop: for every
/// j and every i, columns j and i are exchanged when the date of j is earlier
/// than the date of i. Dates compare as calendar dates; a text that is not a
/// date never causes an exchange. Columns with the same date are not ordered
/// among themselves by anything else.
void OrdenarTablaFases(TablaFases& tabla);

}  // namespace selvora

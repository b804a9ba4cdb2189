// The reference tables of tests/calc/datos, written by the tools in tools/:
// a header of "#" lines (one of them "# rows: N"), a line of column names,
// then one row of N numbers a line, separated by commas.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <fstream>
#include <string>
#include <vector>

namespace selvora::prueba {

// The span of the tables, as Julian days.
inline constexpr double kDesde1900 = 2415020.5;  // 1900-01-01 0h
inline constexpr double kHasta2101 = 2488434.5;  // 2101-01-01 0h
// The eclipse tables' span.
inline constexpr double kDesde1700 = 2341972.5;  // 1700-01-01 0h
inline constexpr double kHasta2201 = 2524958.5;  // 2201-01-01 0h

template <size_t N>
struct TablaCsv {
    std::vector<std::array<double, N>> filas;
    long declaradas = -1;  ///< the row count the header states
};

/// The rows of the table at `ruta`; a row that is not N numbers fails the test.
template <size_t N>
TablaCsv<N> LeerTablaCsv(const char* ruta) {
    TablaCsv<N> tabla;
    std::ifstream archivo(ruta);
    std::string linea;
    bool nombres = false;  // the line of column names comes first, after the header
    while (std::getline(archivo, linea)) {
        if (linea.rfind("# rows: ", 0) == 0) tabla.declaradas = std::stol(linea.substr(8));
        if (linea.empty() || linea[0] == '#') continue;
        if (!nombres) {
            nombres = true;
            continue;
        }
        const char* p = linea.data();
        const char* fin = p + linea.size();
        std::array<double, N> fila{};
        bool leida = true;
        for (size_t c = 0; c < N && leida; ++c) {
            const auto r = std::from_chars(p, fin, fila[c]);
            p = r.ptr;
            leida = r.ec == std::errc{} && (c + 1 == N ? p == fin : p != fin && *p++ == ',');
        }
        EXPECT_TRUE(leida) << "unreadable row: " << linea;
        if (leida) tabla.filas.push_back(fila);
    }
    return tabla;
}

}  // namespace selvora::prueba

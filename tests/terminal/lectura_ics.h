// Reading an iCalendar file back for the tests: content lines unfolded, and
// the events as property maps.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace selvora::prueba {

using Evento = std::map<std::string, std::string>;  // property name (no parameters) -> value

// The content lines of a file, unfolded; fails the test on a line that does
// not end in CRLF or is longer than 75 octets.
inline std::vector<std::string> Desplegar(const std::string& ics) {
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio < ics.size()) {
        const size_t fin = ics.find("\r\n", inicio);
        EXPECT_NE(fin, std::string::npos) << "a line without CRLF at octet " << inicio;
        if (fin == std::string::npos) break;
        const std::string linea = ics.substr(inicio, fin - inicio);
        EXPECT_LE(linea.size(), 75u) << linea;
        EXPECT_EQ(linea.find_first_of("\r\n"), std::string::npos) << linea;
        if (!linea.empty() && linea[0] == ' ')
            lineas.back() += linea.substr(1);
        else
            lineas.push_back(linea);
        inicio = fin + 2;
    }
    return lineas;
}

inline std::vector<Evento> Eventos(const std::string& ics) {
    std::vector<Evento> eventos;
    bool dentro = false;
    for (const std::string& linea : Desplegar(ics)) {
        if (linea == "BEGIN:VEVENT") {
            dentro = true;
            eventos.emplace_back();
        } else if (linea == "END:VEVENT") {
            dentro = false;
        } else if (dentro) {
            const size_t dos = linea.find(':');
            eventos.back()[linea.substr(0, std::min(dos, linea.find(';')))] = linea.substr(dos + 1);
        }
    }
    return eventos;
}

}  // namespace selvora::prueba

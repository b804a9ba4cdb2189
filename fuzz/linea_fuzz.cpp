// Any command line of the terminal options: the answer is either a whole
// result with nothing on standard error, or one "selvora: " line with nothing
// on standard output, and a calendar file is always well formed (CRLF lines
// of at most 75 octets, every event closed). Arguments are the input split at
// NUL bytes; "--salida" is taken out, so no file is written.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "terminal/linea_ordenes.h"

namespace {

void Comprobar(bool condicion) {
    if (!condicion) std::abort();
}

void ComprobarCalendario(const std::string& ics) {
    Comprobar(ics.starts_with("BEGIN:VCALENDAR\r\n") && ics.ends_with("END:VCALENDAR\r\n"));
    size_t inicio = 0, abiertos = 0, cerrados = 0;
    while (inicio < ics.size()) {
        const size_t fin = ics.find("\r\n", inicio);
        Comprobar(fin != std::string::npos && fin - inicio <= 75);
        const std::string_view linea(ics.data() + inicio, fin - inicio);
        Comprobar(linea.find_first_of("\r\n") == std::string_view::npos);
        abiertos += linea == "BEGIN:VEVENT";
        cerrados += linea == "END:VEVENT";
        inicio = fin + 2;
    }
    Comprobar(abiertos == cerrados);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    std::vector<std::string> argumentos(1);
    for (size_t i = 0; i < tamano; ++i) {
        if (datos[i] == 0)
            argumentos.emplace_back();
        else
            argumentos.back() += static_cast<char>(datos[i]);
    }
    for (std::string& a : argumentos)
        if (a == "--salida") a = "--sin-salida";
    const selvora::Contexto contexto{std::chrono::year{2004} / 1 / 21, {"Perú"},
                                     std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000))};
    const selvora::Respuesta r = selvora::Responder(argumentos, contexto);
    if (r.estado == 0) {
        Comprobar(r.errores.empty() && !r.salida.empty());
        if (argumentos[0] == "--calendario") ComprobarCalendario(r.salida);
        if (argumentos[0] == "--fases") Comprobar(std::count(r.salida.begin(), r.salida.end(), '\n') == 4);
    } else {
        Comprobar(r.estado == 2 && r.salida.empty());
        Comprobar(r.errores.starts_with("selvora: ") && r.errores.ends_with("\n"));
        Comprobar(r.errores.find('\n') == r.errores.size() - 1 || r.errores.find('"') != std::string::npos);
    }
    return 0;
}

// libFuzzer target for the profile-file rules (services/ini): any bytes as a
// settings file never crash the reader or the writer, and a value written is
// read back as the profile functions would return it.
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. \
//       tests/services/fuzz_ini.cpp services/ini.cpp services/cp1252.cpp -o fuzz_ini
//   ./fuzz_ini -max_total_time=60
#include "services/ini.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view Recortar(std::string_view s) {
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; };
    while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    // The input: section, key and value separated by "\x01", then the file.
    std::string_view entrada(reinterpret_cast<const char*>(datos), largo);
    std::string_view partes[4];
    for (int i = 0; i < 3; ++i) {
        size_t corte = entrada.find('\x01');
        if (corte == std::string_view::npos) return 0;
        partes[i] = entrada.substr(0, corte);
        entrada.remove_prefix(corte + 1);
    }
    partes[3] = entrada;
    const std::string_view seccion = partes[0], clave = partes[1], valor = partes[2], archivo = partes[3];

    (void)selvora::ini::Leer(archivo, seccion, clave);
    if (!selvora::ini::Escribible(seccion, clave, valor)) return 0;
    const std::string nuevo = selvora::ini::Escribir(archivo, seccion, clave, valor);
    std::string esperado(Recortar(valor));
    if (esperado.size() >= 2 && (esperado.front() == '"' || esperado.front() == '\'') &&
        esperado.back() == esperado.front())
        esperado = esperado.substr(1, esperado.size() - 2);
    auto leido = selvora::ini::Leer(nuevo, seccion, clave);
    if (!leido || *leido != esperado) std::abort();
    // Writing the same value again changes nothing.
    if (selvora::ini::Escribir(nuevo, seccion, clave, valor) != nuevo) std::abort();
    return 0;
}

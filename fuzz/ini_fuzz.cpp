// The INI file rules (services/ini) on any bytes as a settings file: the
// reader and the writer never crash, a value written is read back as the
// reader returns it, and no other key changes.
#include "services/settings/cp1252.h"
#include "services/settings/ini.h"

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
    // The input: section, key, value, and another section and key, separated
    // by "\x01", then the file.
    std::string_view entrada(reinterpret_cast<const char*>(datos), largo);
    std::string_view partes[6];
    for (int i = 0; i < 5; ++i) {
        size_t corte = entrada.find('\x01');
        if (corte == std::string_view::npos) return 0;
        partes[i] = entrada.substr(0, corte);
        entrada.remove_prefix(corte + 1);
    }
    partes[5] = entrada;
    const std::string_view seccion = partes[0], clave = partes[1], valor = partes[2], otraSeccion = partes[3],
                           otraClave = partes[4], archivo = partes[5];

    (void)selvora::ini::Leer(archivo, seccion, clave);
    const auto otroAntes = selvora::ini::Leer(archivo, otraSeccion, otraClave);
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
    // Any other key reads as it did before.
    const bool mismaClave = selvora::IgualesSinMayusculas(Recortar(seccion), Recortar(otraSeccion)) &&
                            selvora::IgualesSinMayusculas(Recortar(clave), Recortar(otraClave));
    if (!mismaClave && selvora::ini::Leer(nuevo, otraSeccion, otraClave) != otroAntes) std::abort();
    return 0;
}

/*
 * Holds one translator for the whole program and sends every text through it, falling back to the
 * Spanish text as written. Completar fills numbered slots in a single pass. Enumerar builds lists
 * with the translated joining word. FijarTraductor must run before the first Traducir, or earlier
 * texts stay in Spanish.
 */
#include "calc/program/traduccion.h"

#include <utility>

namespace selvora {

namespace {

// One language for the whole run: set before the first text is made and
// read from then on.
Traductor& TraductorDelPrograma() {
    // The static is built on the first call, so it exists before any other file's initialisation
    // can use it.
    static Traductor traductor;
    return traductor;
}

}  // namespace

void FijarTraductor(Traductor traductor) {
    TraductorDelPrograma() = std::move(traductor);
}

bool HayTraductor() {
    return static_cast<bool>(TraductorDelPrograma());
}

std::string Traducir(const char* contexto, const char* texto, const char* desambiguacion, int n) {
    std::string resultado;
    if (const Traductor& traductor = TraductorDelPrograma())
        resultado = traductor(contexto, texto, desambiguacion, n);
    // When no translator is set or it returns empty, the Spanish text is used.
    if (resultado.empty()) resultado = texto;
    if (n >= 0) {
        const std::string numero = std::to_string(n);
        // The search resumes after the inserted digits. For example, "%n días" with n = 4 becomes
        // "4 días".
        for (size_t i = resultado.find("%n"); i != std::string::npos;
             i = resultado.find("%n", i + numero.size()))
            resultado.replace(i, 2, numero);
    }
    return resultado;
}

std::string Enumerar(const std::vector<std::string>& partes) {
    // No parts give an empty string, and one part is returned as it is, with no joining word.
    if (partes.size() < 2) return partes.empty() ? std::string() : partes.front();
    std::string lista = partes.front();
    // All parts but the last are joined with commas. {"Cuba","Perú","España"} builds "Cuba, Perú",
    // and the joining template then gives "Cuba, Perú y España".
    for (size_t i = 1; i + 1 < partes.size(); ++i) lista += ", " + partes[i];
    //: The last two of a list: "Cuba, Perú y España", "4 días y 6 horas".
    return Completar(Traducir("Lista", "%1 y %2"), {lista, partes.back()});
}

std::string Completar(std::string_view formato, std::initializer_list<std::string_view> valores) {
    std::string resultado;
    resultado.reserve(formato.size() + 16);
    for (size_t i = 0; i < formato.size(); ++i) {
        const char c = formato[i];
        // Only a digit from 1 to 9 opens a slot, and "%1" maps to index 0. Anything else, such as
        // "%0", "%n", or a slot with no value, is copied as written.
        if (c == '%' && i + 1 < formato.size() && formato[i + 1] >= '1' && formato[i + 1] <= '9') {
            const auto indice = static_cast<size_t>(formato[i + 1] - '1');
            if (indice < valores.size()) {
                resultado += *(valores.begin() + indice);
                // The loop skips the slot's digit, and the inserted value is never scanned again.
                ++i;
                continue;
            }
        }
        resultado += c;
    }
    return resultado;
}

}  // namespace selvora

/*
 * Turns the bytes of a gettext ".mo" file into a map from original to translated text. Palabras
 * reads the file's 32-bit words in the byte order that the magic number at offset 0 shows.
 * DeLosBytes then reads the string count and the offsets of the two string tables at 8, 12 and 16.
 * It walks both tables in step, each entry a length word followed by an offset word.
 */
#include "services/lugares/catalogo_mo.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace selvora {

namespace {

constexpr uint32_t kMagia = 0x950412de;

// The file's 32-bit words in the byte order its first word shows.
class Palabras {
  public:
    explicit Palabras(const std::string& datos) : datos_(datos) {
        // Read little-endian first; any other value is taken as the other byte order and checked
        // once swapped.
        const std::optional<uint32_t> primera = Leer(0, false);
        invertido_ = primera && *primera != kMagia;
        valido_ = primera && (*primera == kMagia || Invertir(*primera) == kMagia);
    }
    bool Valido() const { return valido_; }
    std::optional<uint32_t> En(size_t posicion) const { return Leer(posicion, invertido_); }

  private:
    static uint32_t Invertir(uint32_t v) {
        return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
    }
    std::optional<uint32_t> Leer(size_t posicion, bool invertido) const {
        // Written as a subtraction so that a position near the top of size_t cannot wrap: with 10
        // bytes, position 8 leaves 2 and gives none.
        if (posicion > datos_.size() || datos_.size() - posicion < 4) return std::nullopt;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(datos_[posicion + i]);
        return invertido ? Invertir(v) : v;
    }
    const std::string& datos_;
    bool invertido_ = false;
    bool valido_ = false;
};

// The string the table entry at `entrada` points to; none when it lies outside the file.
std::optional<std::string> Cadena(const std::string& datos, const Palabras& palabras, size_t entrada) {
    const std::optional<uint32_t> largo = palabras.En(entrada), desde = palabras.En(entrada + 4);
    // The same subtraction keeps the offset plus length from overflowing.
    if (!largo || !desde || *desde > datos.size() || datos.size() - *desde < *largo) return std::nullopt;
    return datos.substr(*desde, *largo);
}

}  // namespace

CatalogoMo::CatalogoMo(const std::string& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    *this = DeLosBytes({std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()});
}

CatalogoMo CatalogoMo::DeLosBytes(const std::string& datos) {
    CatalogoMo catalogo;
    const Palabras palabras(datos);
    if (!palabras.Valido()) return catalogo;
    const std::optional<uint32_t> cuantas = palabras.En(8), originales = palabras.En(12),
                                  traducidas = palabras.En(16);
    if (!cuantas || !originales || !traducidas) return catalogo;
    std::unordered_map<std::string, std::string> leidas;
    for (uint32_t i = 0; i < *cuantas; ++i) {
        // Entry i of a table lies 8*i bytes in, computed in 64 bits: with the originals at 28,
        // entry 2 is at 44.
        const std::optional<std::string> original = Cadena(datos, palabras, *originales + 8ull * i),
                                         traducida = Cadena(datos, palabras, *traducidas + 8ull * i);
        if (!original || !traducida) return catalogo;  // cut short: none of it is trusted
        // Empty originals and empty translations are left out, so Traducir returns the text itself
        // for them; of two equal originals the first is kept.
        if (!original->empty() && !traducida->empty()) leidas.emplace(*original, *traducida);
    }
    catalogo.traducciones_ = std::move(leidas);
    return catalogo;
}

std::string CatalogoMo::Traducir(std::string_view contexto, std::string_view texto) const {
    // gettext keys a text said in a context as the context, EOT, the text.
    std::string clave =
        contexto.empty() ? std::string(texto) : std::string(contexto) + '\x04' + std::string(texto);
    const auto hallada = traducciones_.find(clave);
    return hallada == traducciones_.end() ? std::string(texto) : hallada->second;
}

}  // namespace selvora

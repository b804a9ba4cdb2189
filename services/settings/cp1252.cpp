#include "services/settings/cp1252.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace selvora {
namespace {

// Length of the UTF-8 sequence that starts with `lead`, 1 for a stray byte.
size_t LargoUtf8(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// Converts with iconv; at a byte sequence iconv refuses, `sustituir` appends a
// replacement and says how many input bytes it consumed.
template <typename Sustituir>
std::string Convertir(const char* destino, const char* origen, std::string_view texto, Sustituir sustituir) {
    std::string salida;
    iconv_t cd = iconv_open(destino, origen);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // No converter at all: keep ASCII, replace the rest.
        for (size_t i = 0; i < texto.size();) i += sustituir(texto.substr(i), salida);
        return salida;
    }
    salida.reserve(texto.size() * 2);
    char* entrada = const_cast<char*>(texto.data());
    size_t quedan = texto.size();
    char bloque[4096];
    while (quedan > 0) {
        char* escribe = bloque;
        size_t libre = sizeof(bloque);
        size_t r = iconv(cd, &entrada, &quedan, &escribe, &libre);
        salida.append(bloque, escribe - bloque);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: replace the offending sequence and go on.
            size_t usados = sustituir(std::string_view(entrada, quedan), salida);
            entrada += usados;
            quedan -= usados;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return salida;
}

}  // namespace

std::string Utf8ACp1252(std::string_view utf8) {
    return Convertir("CP1252", "UTF-8", utf8, [](std::string_view resto, std::string& salida) {
        unsigned char lead = static_cast<unsigned char>(resto[0]);
        if (lead < 0x80) {
            salida.push_back(static_cast<char>(lead));
            return size_t{1};
        }
        salida.push_back('?');
        size_t largo = LargoUtf8(lead);
        // A truncated sequence consumes only the bytes that belong to it.
        size_t i = 1;
        while (i < largo && i < resto.size() && (static_cast<unsigned char>(resto[i]) & 0xC0) == 0x80) ++i;
        return i;
    });
}

std::string Cp1252AUtf8(std::string_view cp1252) {
    return Convertir("UTF-8", "CP1252", cp1252, [](std::string_view resto, std::string& salida) {
        unsigned char b = static_cast<unsigned char>(resto[0]);
        if (b < 0x80) {
            salida.push_back(static_cast<char>(b));
        } else {
            // Only the undefined bytes of 80..9F reach here: U+0080..U+009F.
            salida.push_back(static_cast<char>(0xC0 | (b >> 6)));
            salida.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
        return size_t{1};
    });
}

bool EsUtf8NoAscii(std::string_view texto) {
    bool noAscii = false;
    for (size_t i = 0; i < texto.size();) {
        const auto lead = static_cast<unsigned char>(texto[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const size_t largo = LargoUtf8(lead);
        if (largo == 1 || i + largo > texto.size()) return false;
        // The second byte's range rules out overlong forms, the surrogates
        // (ED A0 to ED BF) and what lies beyond U+10FFFF.
        const auto segundo = static_cast<unsigned char>(texto[i + 1]);
        const unsigned char menor = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char mayor = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (segundo < menor || segundo > mayor) return false;
        for (size_t j = 2; j < largo; ++j)
            if ((static_cast<unsigned char>(texto[i + j]) & 0xC0) != 0x80) return false;
        noAscii = true;
        i += largo;
    }
    return noAscii;
}

unsigned char MayusculaCp1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
        case 0x9A:
            return 0x8A;  // š
        case 0x9C:
            return 0x8C;  // œ
        case 0x9E:
            return 0x8E;  // ž
        case 0xFF:
            return 0x9F;  // ÿ
        default:
            return c;
    }
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (MayusculaCp1252(static_cast<unsigned char>(a[i])) !=
            MayusculaCp1252(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace selvora

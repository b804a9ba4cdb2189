/*
 * Reads a place's latitude and longitude from one typed text in three forms, and writes a place
 * back in degrees and minutes. LeerCoordenadas picks the form from the characters present. A
 * degree sign means sexagesimal parts with compass letters. A comma together with a point means
 * point decimals split by the comma. Otherwise the text is two blank-separated numbers. Every path
 * ends in Par, which holds latitude within ±90 and longitude within ±180.
 */
#include "calc/program/coordenadas.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// Only space and tab separate words; any other whitespace stays inside a word and makes its number
// unreadable.
bool Blanco(char c) {
    return c == ' ' || c == '\t';
}

// A decimal number that is all of `texto`, its decimals after `coma`.
std::optional<double> Numero(std::string_view texto, char coma) {
    std::string s(texto);
    if (coma == ',') {
        if (s.find('.') != std::string::npos) return std::nullopt;
        for (char& c : s)
            if (c == ',') c = '.';
    }
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    double valor = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), valor);
    // The whole text must be consumed and the value finite, so "12abc", "" and "inf" all give
    // none.
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

// "34°36'S", "58°22'54\"O", "34°S": degrees, minutes and seconds, and the letter.
std::optional<double> Sexagesimal(std::string_view texto, bool latitud) {
    if (texto.empty()) return std::nullopt;
    // Clearing bit 0x20 upper-cases an ASCII letter, so "s" reads as "S".
    const char letra = static_cast<char>(texto.back() & ~0x20);  // upper case
    double signo = 0;
    if (latitud && (letra == 'N' || letra == 'S')) signo = letra == 'N' ? 1 : -1;
    if (!latitud && (letra == 'E' || letra == 'L' || letra == 'O' || letra == 'W'))
        signo = letra == 'E' || letra == 'L' ? 1 : -1;
    if (signo == 0) return std::nullopt;
    texto.remove_suffix(1);
    static constexpr std::string_view kGrado = "\u00b0";
    const size_t grado = texto.find(kGrado);
    if (grado == std::string_view::npos) return std::nullopt;
    const std::optional<double> grados = Numero(texto.substr(0, grado), '.');
    texto.remove_prefix(grado + kGrado.size());
    double minutos = 0, segundos = 0;
    // Seconds are looked for only after a minutes mark, and each part must be at least 0 and below
    // 60. For example, "58°22'54\"O" gives -(58 + 22/60 + 54/3600) ≈ -58.3817.
    if (const size_t m = texto.find('\''); m != std::string_view::npos) {
        const std::optional<double> leidos = Numero(texto.substr(0, m), '.');
        if (!leidos || *leidos < 0 || *leidos >= 60) return std::nullopt;
        minutos = *leidos;
        texto.remove_prefix(m + 1);
        if (const size_t s = texto.find('"'); s != std::string_view::npos) {
            const std::optional<double> leidos2 = Numero(texto.substr(0, s), '.');
            if (!leidos2 || *leidos2 < 0 || *leidos2 >= 60) return std::nullopt;
            segundos = *leidos2;
            texto.remove_prefix(s + 1);
        }
    }
    // Degrees are checked only here; any text left between the last mark and the letter refuses
    // the whole.
    if (!grados || *grados < 0 || !texto.empty()) return std::nullopt;
    return signo * (*grados + minutos / 60 + segundos / 3600);
}

// The text split at its blanks.
std::vector<std::string_view> Palabras(std::string_view texto) {
    std::vector<std::string_view> palabras;
    size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && Blanco(texto[i])) ++i;
        const size_t inicio = i;
        while (i < texto.size() && !Blanco(texto[i])) ++i;
        if (i > inicio) palabras.push_back(texto.substr(inicio, i - inicio));
    }
    return palabras;
}

std::optional<Coordenadas> Par(std::optional<double> lat, std::optional<double> lon) {
    if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return std::nullopt;
    return Coordenadas{*lat, *lon};
}

}  // namespace

std::optional<Coordenadas> LeerCoordenadas(std::string_view texto) {
    if (texto.find("\u00b0") != std::string_view::npos) {
        const std::vector<std::string_view> p = Palabras(texto);
        if (p.size() != 2) return std::nullopt;
        return Par(Sexagesimal(p[0], true), Sexagesimal(p[1], false));
    }
    // "-34.6,-58.4" and "-34.6, -58.4": a point for the decimals, a comma between.
    if (const size_t coma = texto.find(',');
        coma != std::string_view::npos && texto.find('.') != std::string_view::npos) {
        const std::vector<std::string_view> a = Palabras(texto.substr(0, coma)),
                                            b = Palabras(texto.substr(coma + 1));
        if (a.size() != 1 || b.size() != 1) return std::nullopt;
        return Par(Numero(a[0], '.'), Numero(b[0], '.'));
    }
    // "-34,6 -58,4" or "-34 -58": a blank between, a comma (or a point) for the decimals.
    const std::vector<std::string_view> p = Palabras(texto);
    if (p.size() != 2) return std::nullopt;
    // A point anywhere makes both numbers point-decimal; otherwise the comma is the decimal mark,
    // so "-34 -58" reads either way.
    const char coma = texto.find('.') != std::string_view::npos ? '.' : ',';
    return Par(Numero(p[0], coma), Numero(p[1], coma));
}

std::string TextoCoordenadas(Coordenadas lugar) {
    const auto texto = [](double grados, const char* positivo, const char* negativo) {
        // Rounding to whole minutes first lets 59.99' carry into the degree: -34.9999 gives 2100
        // minutes, written 35°0'S.
        const long minutos = std::lround(std::abs(grados) * 60);
        return std::to_string(minutos / 60) + "\u00b0" + std::to_string(minutos % 60) + "'" +
               Traducir("Rumbo", grados < 0 && minutos > 0 ? negativo : positivo);
    };
    return texto(lugar.latitud, "N", "S") + " " + texto(lugar.longitud, "E", "O");
}

}  // namespace selvora

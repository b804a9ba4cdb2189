/*
 * Names and finds the rows of kPaises: text a person types is matched after Plegado folds both
 * sides, while BuscarPais and AjustarPais compare the stored name exactly. Shown names come from
 * Traducir with the "País" or "Capital" context.
 */
#include "calc/program/paises.h"

namespace selvora {

namespace {

// The Latin-1 letters U+00C0 to U+00FF (UTF-8 C3 80 to C3 BF) as lowercase
// letters without their accent; '*' for the signs and the letters with no
// plain one (Æ, ß), which are kept as written.
constexpr std::string_view kSinAcento = "aaaaaa*ceeeeiiii*nooooo**uuuuy**aaaaaa*ceeeeiiii*nooooo**uuuuy*y";

}  // namespace

std::string Plegado(std::string_view nombre) {
    std::string plegado;
    for (size_t i = 0; i < nombre.size(); ++i) {
        const auto byte = static_cast<unsigned char>(nombre[i]);
        const auto siguiente = i + 1 < nombre.size() ? static_cast<unsigned char>(nombre[i + 1]) : 0u;
        // A two-byte Latin-1 letter, C3 then a continuation byte, becomes the one table letter at
        // the second byte minus 0x80; the '*' entries fall to the last branch and are copied byte
        // by byte. At the end of the text siguiente is 0, so a lone C3 is copied.
        if (byte == 0xC3 && siguiente >= 0x80 && siguiente <= 0xBF && kSinAcento[siguiente - 0x80] != '*') {
            plegado += kSinAcento[siguiente - 0x80];
            ++i;
        } else if ((byte == 0xCC && siguiente >= 0x80 && siguiente <= 0xBF) ||
                   (byte == 0xCD && siguiente >= 0x80 && siguiente <= 0xAF)) {
            ++i;
        } else {
            // Only ASCII capitals are lowered; every other byte passes unchanged.
            plegado += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : nombre[i];
        }
    }
    return plegado;
}

std::string NombreMostrado(const Pais& pais) {
    return Traducir("País", pais.mostrado.data());
}

std::string CapitalMostrada(const Capital& capital) {
    return Traducir("Capital", capital.nombre.data());
}

std::optional<Pais> PaisDeCapital(std::string_view escrito) {
    const std::string buscado = Plegado(escrito);
    for (const Pais& p : kPaises)
        if (Plegado(p.capital.nombre) == buscado || Plegado(CapitalMostrada(p.capital)) == buscado) return p;
    return std::nullopt;
}

std::string TextoHuso(int16_t horas) {
    // Zero counts as positive and gives "+0".
    return (horas < 0 ? "" : "+") + std::to_string(horas);
}

std::optional<Pais> BuscarPais(std::string_view nombre) {
    for (const Pais& p : kPaises) {
        if (p.nombre == nombre) return p;
    }
    return std::nullopt;
}

std::optional<Pais> ReconocerPais(std::string_view escrito) {
    const std::string buscado = Plegado(escrito);
    for (const Pais& p : kPaises) {
        if (Plegado(p.nombre) == buscado || Plegado(p.mostrado) == buscado ||
            Plegado(NombreMostrado(p)) == buscado)
            return p;
        // Unused slots of otrosNombres are empty and skipped; otherwise an empty text would match
        // those rows.
        for (const std::string_view otro : p.otrosNombres)
            if (!otro.empty() && Plegado(otro) == buscado) return p;
    }
    return std::nullopt;
}

AjustePais AjustarPais(std::string_view nombre) {
    const std::optional<Pais> p = BuscarPais(nombre);
    if (!p) return {};
    return {TextoHuso(p->husoHoras), p->husoHoras, p->hemisferio};
}

}  // namespace selvora

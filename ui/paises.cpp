/*
 * Holds a fixed table of 22 countries, each with its offset as text, the same offset in whole
 * hours, and its hemisphere. Lookups scan the table in order for an exact name match.
 */
#include "ui/paises.h"

namespace selvora {

const std::array<Pais, 22> kPaises = {{
    {"Argentina", "-3", -3, "SUR"},     {"Brasil", "-3", -3, "SUR"},
    {"Uruguay", "-3", -3, "SUR"},       {"Paraguay", "-4", -4, "SUR"},
    {"Bolivia", "-4", -4, "SUR"},       {"Chile", "-4", -4, "SUR"},
    {"Venezuela", "-4", -4, "NORTE"},   {"Puerto Rico", "-4", -4, "NORTE"},
    {"Cuba", "-4", -4, "NORTE"},        {"Rep. Dominicana", "-4", -4, "NORTE"},
    {"Per\u00fa", "-5", -5, "SUR"},     {"Colombia", "-5", -5, "NORTE"},
    {"Panam\u00e1", "-5", -5, "NORTE"}, {"Hait\u00ed", "-5", -5, "NORTE"},
    {"Mexico D.F.", "-5", -5, "NORTE"}, {"Guatemala", "-6", -6, "NORTE"},
    {"Nicaragua", "-6", -6, "NORTE"},   {"Honduras", "-6", -6, "NORTE"},
    {"El Salvador", "-6", -6, "NORTE"}, {"Costa Rica", "-6", -6, "NORTE"},
    {"Espa\u00f1a", "+2", 2, "NORTE"},  {"Portugal", "+1", 1, "NORTE"},
}};

// Compares byte for byte, so "Peru" without its accent does not match "Perú" and gives null.
const Pais* BuscarPais(std::string_view nombre) {
    for (const Pais& p : kPaises) {
        if (p.nombre == nombre) return &p;
    }
    return nullptr;
}

AjustePais AjustarPais(std::string_view nombre) {
    // Left as it is built for an unlisted name: empty text, 0 hours and no hemisphere.
    AjustePais a;
    if (const Pais* p = BuscarPais(nombre)) {
        a.husoTexto = p->husoTexto;
        a.husoHoras = p->husoHoras;
        // Copied into a std::string so the result owns its text.
        a.hemisferio = std::string(p->hemisferio);
    }
    return a;
}

const std::array<std::string_view, 22>& NombresPaises() {
    // Filled once, on the first call. The views point at the same literals the table uses, which
    // last for the whole program.
    static const std::array<std::string_view, 22> nombres = [] {
        std::array<std::string_view, 22> n{};
        for (size_t i = 0; i < kPaises.size(); ++i) n[i] = kPaises[i].nombre;
        return n;
    }();
    return nombres;
}

}  // namespace selvora

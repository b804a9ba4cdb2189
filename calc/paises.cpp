#include "calc/paises.h"

namespace selvora {

namespace {
constexpr Hemisferio kSur = Hemisferio::kSur;
constexpr Hemisferio kNorte = Hemisferio::kNorte;
}  // namespace

// clang-format off
const std::array<Pais, 22> kPaises = {{
    {"Argentina",       -3, kSur},
    {"Brasil",          -3, kSur},
    {"Uruguay",         -3, kSur},
    {"Paraguay",        -4, kSur},
    {"Bolivia",         -4, kSur},
    {"Chile",           -4, kSur},
    {"Venezuela",       -4, kNorte},
    {"Puerto Rico",     -4, kNorte},
    {"Cuba",            -4, kNorte},
    {"Rep. Dominicana", -4, kNorte},
    {"Per\u00fa",       -5, kSur},
    {"Colombia",        -5, kNorte},
    {"Panam\u00e1",     -5, kNorte},
    {"Hait\u00ed",      -5, kNorte},
    {"Mexico D.F.",     -5, kNorte},
    {"Guatemala",       -6, kNorte},
    {"Nicaragua",       -6, kNorte},
    {"Honduras",        -6, kNorte},
    {"El Salvador",     -6, kNorte},
    {"Costa Rica",      -6, kNorte},
    {"Espa\u00f1a",      2, kNorte},
    {"Portugal",         1, kNorte},
}};
// clang-format on

std::string TextoHuso(int16_t horas) {
    return (horas < 0 ? "" : "+") + std::to_string(horas);
}

std::optional<Pais> BuscarPais(std::string_view nombre) {
    for (const Pais& p : kPaises) {
        if (p.nombre == nombre) return p;
    }
    return std::nullopt;
}

AjustePais AjustarPais(std::string_view nombre) {
    const std::optional<Pais> p = BuscarPais(nombre);
    if (!p) return {};
    return {TextoHuso(p->husoHoras), p->husoHoras, p->hemisferio};
}

const std::array<std::string_view, 22>& NombresPaises() {
    static const std::array<std::string_view, 22> nombres = [] {
        std::array<std::string_view, 22> n{};
        for (size_t i = 0; i < kPaises.size(); ++i) n[i] = kPaises[i].nombre;
        return n;
    }();
    return nombres;
}

}  // namespace selvora

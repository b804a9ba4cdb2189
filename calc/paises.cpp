/*
 * Finds a row by exact name, scanning kPaises in order, and derives its offset text and
 * hemisphere.
 */
#include "calc/paises.h"

namespace selvora {

std::string TextoHuso(int16_t horas) {
    // to_string writes the minus itself; zero becomes "+0".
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

}  // namespace selvora

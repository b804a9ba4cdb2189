/*
 * Reads the date typed in the query window: trims ASCII blanks from both ends, parses the rest
 * with LeerFecha, and keeps it only when its year falls in the query range.
 */
#include "fecha_consulta.h"

namespace selvora {

namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::optional<Fecha> LeerFechaConsulta(std::string_view texto) {
    while (!texto.empty() && EsBlanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && EsBlanco(texto.back())) texto.remove_suffix(1);
    const std::optional<Fecha> fecha = LeerFecha(texto);
    if (!fecha) return std::nullopt;
    const int anio{fecha->year()};
    // A valid date outside 101 to 9998, such as "1/1/100", still gives no value.
    if (anio < kAnioConsultaMinimo || anio > kAnioConsultaMaximo) return std::nullopt;
    return fecha;
}

}  // namespace selvora

/*
 * Reads the query's date and time once the blanks around them are trimmed: the date through
 * LeerFecha, with its year then bounded, and the time parsed digit by digit here.
 */
#include "calc/program/fecha_consulta.h"

namespace selvora {

namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view SinBlancos(std::string_view texto) {
    while (!texto.empty() && EsBlanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && EsBlanco(texto.back())) texto.remove_suffix(1);
    return texto;
}

bool EsCifra(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Fecha> LeerFechaConsulta(std::string_view texto) {
    const std::optional<Fecha> fecha = LeerFecha(SinBlancos(texto));
    if (!fecha) return std::nullopt;
    const int anio{fecha->year()};
    if (anio < kAnioConsultaMinimo || anio > kAnioConsultaMaximo) return std::nullopt;
    return fecha;
}

std::optional<std::chrono::minutes> LeerHoraConsulta(std::string_view texto) {
    texto = SinBlancos(texto);
    const size_t dosPuntos = texto.find(':');
    // find gives npos when there is no colon, which fails the bound of 2; the size check leaves
    // exactly two characters after the colon, so "7:5" and "7:055" both fail.
    if (dosPuntos < 1 || dosPuntos > 2 || texto.size() != dosPuntos + 3) return std::nullopt;
    // Every other character must be a digit, so a second colon or a sign is refused.
    for (size_t i = 0; i < texto.size(); ++i)
        if (i != dosPuntos && !EsCifra(texto[i])) return std::nullopt;
    int horas = 0;
    for (size_t i = 0; i < dosPuntos; ++i) horas = horas * 10 + (texto[i] - '0');
    const int minutos = (texto[dosPuntos + 1] - '0') * 10 + (texto[dosPuntos + 2] - '0');
    if (horas > 23 || minutos > 59) return std::nullopt;
    return std::chrono::hours(horas) + std::chrono::minutes(minutos);
}

}  // namespace selvora

#include "calc/program/textos.h"

namespace selvora {

std::optional<int16_t> LeerEnteroCorto(std::string_view texto) {
    size_t i = 0, fin = texto.size();
    while (i < fin && texto[i] == ' ') ++i;
    while (fin > i && texto[fin - 1] == ' ') --fin;
    bool negativo = false;
    if (i < fin && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    if (i == fin) return std::nullopt;
    long valor = 0;
    for (; i < fin; ++i) {
        if (texto[i] < '0' || texto[i] > '9') return std::nullopt;
        valor = valor * 10 + (texto[i] - '0');
        if (valor > 32768) return std::nullopt;
    }
    if (negativo) valor = -valor;
    if (valor < -32768 || valor > 32767) return std::nullopt;
    return static_cast<int16_t>(valor);
}

std::optional<int16_t> LeerHuso(std::string_view texto) {
    const std::optional<int16_t> horas = LeerEnteroCorto(texto);
    if (!horas || *horas < kHusoMinimo || *horas > kHusoMaximo) return std::nullopt;
    return horas;
}

std::string LineaFechaHora(Instante ahora) {
    return Formatear(ahora, Patron::DiaSemana) + " de " + Formatear(ahora, Patron::NombreMes) + " del " +
           Formatear(ahora, Patron::Anio) + "   " + Formatear(ahora, Patron::Hora);
}

}  // namespace selvora

/*
 * Reads the whole numbers typed into offset boxes, checking an offset against the range the
 * world's clocks use, and builds the date-and-time line from a local instant.
 */
#include "calc/program/textos.h"

#include "calc/program/traduccion.h"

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
        // The loop stops as soon as the magnitude passes 32768, so a long run of digits cannot
        // overflow. It still lets 32768 through so that "-32768" can be read.
        if (valor > 32768) return std::nullopt;
    }
    if (negativo) valor = -valor;
    // This check handles the positive edge: "32768" survives the loop but is refused here.
    if (valor < -32768 || valor > 32767) return std::nullopt;
    return static_cast<int16_t>(valor);
}

std::optional<int16_t> LeerHuso(std::string_view texto) {
    const std::optional<int16_t> horas = LeerEnteroCorto(texto);
    if (!horas || *horas < kHusoMinimo || *horas > kHusoMaximo) return std::nullopt;
    return horas;
}

std::string LineaFechaHora(Instante ahora) {
    // Flooring to days gives the local calendar day, from which the weekday and month names are
    // taken.
    const std::chrono::local_days dia = std::chrono::floor<std::chrono::days>(ahora);
    const Fecha fecha{dia};
    //: The date-and-time line: %1 the weekday, %2 the day, %3 the month, %4 the year, %5 the time.
    return Completar(
        Traducir("Fecha", "%1 %2 de %3 del %4   %5"),
        {NombreDelDia(std::chrono::weekday{dia}), Formatear(ahora, Patron::Dia), NombreDelMes(fecha.month()),
         Formatear(ahora, Patron::Anio), Formatear(ahora, Patron::Hora)});
}

}  // namespace selvora

#include "calc/program/avisos.h"

#include <algorithm>

#include "calc/phases/huso.h"
#include "calc/program/fecha_consulta.h"
#include "calc/program/paises.h"
#include "calc/program/textos.h"

namespace selvora {

namespace {

// How a date is written, with the years it may have: "día/mes/año de 101 a 9998".
std::string FormaDeLaFecha() {
    return "día/mes/año " + AniosDeConsulta();
}

}  // namespace

std::string AniosDeConsulta() {
    return "de " + std::to_string(kAnioConsultaMinimo) + " a " + std::to_string(kAnioConsultaMaximo);
}

std::string Citado(std::string_view texto) {
    return "\"" + std::string(texto) + "\"";
}

std::string FormaDelHuso() {
    return "horas enteras de " + TextoHuso(kHusoMinimo) + " a " + TextoHuso(kHusoMaximo);
}

std::string NombresDePaises() {
    std::string nombres;
    for (size_t i = 0; i < kPaises.size(); ++i)
        nombres += (i == 0 ? "" : i + 1 == kPaises.size() ? " y " : ", ") + std::string(kPaises[i].mostrado);
    return nombres;
}

std::string AvisoFechaIlegible() {
    return "Fecha no entendida: " + FormaDeLaFecha();
}

std::string AvisoHusoIlegible() {
    return "Ajuste GMT no válido: " + FormaDelHuso();
}

std::string AvisoAntesDeCalcular() {
    return "Escriba una fecha y pulse Calcular";
}

std::string AvisoFechaVacia() {
    return "Escriba una fecha: día/mes/año";
}

std::string AvisoFechaYHusoIlegibles() {
    return "No se entienden ni la fecha ni el ajuste GMT";
}

std::string AvisoFasesFueraDeAnios() {
    return "Con ese ajuste GMT las fases pasan del año 9999";
}

std::string LineaFechaIlegible(std::string_view escrita) {
    return "fecha no entendida: " + Citado(escrita) + " (" + FormaDeLaFecha() + ")";
}

std::string LineaHoraIlegible(std::string_view escrita) {
    return "hora no entendida: " + Citado(escrita) + " (hh:mm, de 0:00 a 23:59)";
}

std::string LineaHusoIlegible(std::string_view escrito) {
    return "ajuste GMT no entendido: " + Citado(escrito) + " (" + FormaDelHuso() + ")";
}

std::string LineaPaisDesconocido(std::string_view escrito) {
    return "país desconocido: " + Citado(escrito) + "; los países son " + NombresDePaises();
}

std::string LineaZonaDesconocida(std::string_view escrita) {
    return "zona horaria desconocida: " + Citado(escrita) +
           " (un nombre de la base de zonas del sistema, como Europe/Madrid)";
}

std::string AvisoHusoDeLasFases(std::string_view pais, int32_t ahora, const std::vector<int32_t>& fases) {
    std::vector<int32_t> distintos;
    for (const int32_t segundos : fases)
        if (std::find(distintos.begin(), distintos.end(), segundos) == distintos.end())
            distintos.push_back(segundos);
    if (distintos.empty() || (distintos.size() == 1 && distintos.front() == ahora)) return {};
    std::string linea = "Hora de " + std::string(pais) + " en esas fechas: GMT ";
    for (size_t i = 0; i < distintos.size(); ++i)
        linea += (i == 0 ? "" : i + 1 == distintos.size() ? " y " : ", ") + TextoDesfase(distintos[i]);
    return linea;
}

}  // namespace selvora

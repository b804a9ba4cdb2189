/*
 * Assembles the warning texts. Each is built by passing a template through Traducir under the
 * "Avisos" context, then filling its slots with Completar. Years and offset ranges come from the
 * constants of the date reading and the offsets, and country lists come from the country table, so
 * the words follow those limits. AvisoHusoDeLasFases is the only one that can return an empty
 * text, and it decides this from the offsets it is given.
 */
#include "calc/program/avisos.h"

#include <algorithm>

#include "calc/phases/huso.h"
#include "calc/program/fecha_consulta.h"
#include "calc/program/paises.h"
#include "calc/program/textos.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// How a date is written, with the years it may have: "día/mes/año de 101 a 9998".
std::string FormaDeLaFecha() {
    // The window's and the terminal's date lines both use this, so both give the same form and
    // years.
    return Completar(Traducir("Avisos", "día/mes/año %1"), {AniosDeConsulta()});
}

}  // namespace

std::string AniosDeConsulta() {
    return Completar(Traducir("Avisos", "de %1 a %2"),
                     {std::to_string(kAnioConsultaMinimo), std::to_string(kAnioConsultaMaximo)});
}

// Nothing is escaped: a double quote inside `texto` appears as typed.
std::string Citado(std::string_view texto) {
    return "\"" + std::string(texto) + "\"";
}

std::string FormaDelHuso() {
    return Completar(Traducir("Avisos", "horas enteras de %1 a %2"),
                     {TextoHuso(kHusoMinimo), TextoHuso(kHusoMaximo)});
}

std::string NombresDePaises() {
    std::vector<std::string> nombres;
    // One name per table entry, in the table's order, joined by Enumerar into one phrase.
    for (const Pais& pais : kPaises) nombres.push_back(NombreMostrado(pais));
    return Enumerar(nombres);
}

std::string NombresDeCapitales() {
    std::vector<std::string> nombres;
    for (const Pais& pais : kPaises) nombres.push_back(CapitalMostrada(pais.capital));
    return Enumerar(nombres);
}

std::string AvisoFechaIlegible() {
    return Completar(Traducir("Avisos", "Fecha no entendida: %1"), {FormaDeLaFecha()});
}

std::string AvisoHusoIlegible() {
    return Completar(Traducir("Avisos", "Ajuste GMT no válido: %1"), {FormaDelHuso()});
}

std::string AvisoAntesDeCalcular() {
    return Traducir("Avisos", "Escriba una fecha y pulse Calcular");
}

std::string AvisoFechaVacia() {
    return Traducir("Avisos", "Escriba una fecha: día/mes/año");
}

std::string AvisoFechaYHusoIlegibles() {
    return Traducir("Avisos", "No se entienden ni la fecha ni el ajuste GMT");
}

std::string AvisoFasesFueraDeAnios() {
    return Traducir("Avisos", "Con ese ajuste GMT las fases pasan del año 9999");
}

std::string LineaFechaIlegible(std::string_view escrita) {
    return Completar(Traducir("Avisos", "fecha no entendida: %1 (%2)"), {Citado(escrita), FormaDeLaFecha()});
}

std::string LineaHoraIlegible(std::string_view escrita) {
    return Completar(Traducir("Avisos", "hora no entendida: %1 (hh:mm, de 0:00 a 23:59)"), {Citado(escrita)});
}

std::string LineaHusoIlegible(std::string_view escrito) {
    return Completar(Traducir("Avisos", "ajuste GMT no entendido: %1 (%2)"),
                     {Citado(escrito), FormaDelHuso()});
}

std::string LineaPaisDesconocido(std::string_view escrito) {
    return Completar(Traducir("Avisos", "país desconocido: %1; los países son %2"),
                     {Citado(escrito), NombresDePaises()});
}

std::string LineaZonaDesconocida(std::string_view escrita) {
    return Completar(
        Traducir(
            "Avisos",
            "zona horaria desconocida: %1 (un nombre de la base de zonas del sistema, como Europe/Madrid)"),
        {Citado(escrita)});
}

std::string AvisoHusoDeLasFases(std::string_view pais, int32_t ahora, const std::vector<int32_t>& fases) {
    std::vector<int32_t> distintos;
    // Keeps each offset once, at its first appearance, so the text lists them in the order the
    // phases come.
    for (const int32_t segundos : fases)
        if (std::find(distintos.begin(), distintos.end(), segundos) == distintos.end())
            distintos.push_back(segundos);
    // There is nothing to say when no phase was given or when every phase is at the box's offset.
    // For example, fases {7200, 7200} with ahora 7200 leaves distintos {7200} and returns empty.
    // With fases {3600, 7200}, both offsets are listed, the box's own among them.
    if (distintos.empty() || (distintos.size() == 1 && distintos.front() == ahora)) return {};
    std::vector<std::string> desfases;
    for (const int32_t segundos : distintos) desfases.push_back(TextoDesfase(segundos));
    return Completar(Traducir("Avisos", "Hora de %1 en esas fechas: GMT %2"),
                     {std::string(pais), Enumerar(desfases)});
}

}  // namespace selvora

#include "calc/program/avisos.h"

#include <gtest/gtest.h>

#include <string>

namespace selvora {
namespace {

// The names of kPaises, as a user reads them in a line.
const std::string kListaDePaises =
    "Argentina, Brasil, Uruguay, Paraguay, Bolivia, Chile, Venezuela, Puerto Rico, Cuba, Rep. Dominicana, "
    "Perú, Colombia, Panamá, Haití, México D.F., Guatemala, Nicaragua, Honduras, El Salvador, Costa Rica, "
    "España y Portugal";

// Every line a user reads about a date, an offset or a country that cannot be
// read, word for word: the windows and the terminal show these exactly.
TEST(Avisos, EachLineWordForWord) {
    const struct {
        std::string dicho, esperado;
    } casos[] = {
        {AniosDeConsulta(), "de 101 a 9998"},
        {FormaDelHuso(), "horas enteras de -12 a +14"},
        {AvisoFechaIlegible(), "Fecha no entendida: día/mes/año de 101 a 9998"},
        {AvisoHusoIlegible(), "Ajuste GMT no válido: horas enteras de -12 a +14"},
        {AvisoFechaVacia(), "Escriba una fecha: día/mes/año"},
        {AvisoFechaYHusoIlegibles(), "No se entienden ni la fecha ni el ajuste GMT"},
        {AvisoFasesFueraDeAnios(), "Con ese ajuste GMT las fases pasan del año 9999"},
        {LineaFechaIlegible("32/1/2004"), "fecha no entendida: \"32/1/2004\" (día/mes/año de 101 a 9998)"},
        {LineaFechaIlegible(""), "fecha no entendida: \"\" (día/mes/año de 101 a 9998)"},
        {LineaHoraIlegible("25:00"), "hora no entendida: \"25:00\" (hh:mm, de 0:00 a 23:59)"},
        {LineaHusoIlegible(" +x "), "ajuste GMT no entendido: \" +x \" (horas enteras de -12 a +14)"},
        {LineaPaisDesconocido("Narnia"), "país desconocido: \"Narnia\"; los países son " + kListaDePaises},
        {LineaPaisDesconocido("Perú "), "país desconocido: \"Perú \"; los países son " + kListaDePaises},
        // The date window's phases at a real clock whose offset is not the box's.
        {AvisoHusoDeLasFases("España", 3600, {7200, 7200, 7200, 7200}),
         "Hora de España en esas fechas: GMT +2"},
        {AvisoHusoDeLasFases("Chile", -10800, {-10800, -10800, -14400, -14400}),
         "Hora de Chile en esas fechas: GMT -3 y -4"},
        {AvisoHusoDeLasFases("España", 3600, {3600, 3600, 3600, 3600}), ""},
    };
    for (const auto& c : casos) EXPECT_EQ(c.dicho, c.esperado);
}

}  // namespace
}  // namespace selvora

#include "calc/moon/luz_y_edad.h"

#include <algorithm>
#include <cmath>

#include "calc/moon/edad_luna.h"
#include "calc/moon/iluminacion.h"
#include "calc/program/traduccion.h"

namespace selvora {

namespace {

// `fraccion` in units of 1/escala of the disc, to the nearest; a fraction
// that is no number reads as none of the disc.
long Redondeada(double fraccion, double escala) {
    if (!(fraccion > 0)) return 0;
    return std::lround(std::min(fraccion, 1.0) * escala);
}

std::string Unidos(double juliano, const char* entre) {
    std::string texto = TextoIluminadaEntera(CalcularIluminacion(juliano).fraccion);
    const std::string edad = TextoDesdeLaNueva(EdadLuna(juliano));
    if (!edad.empty()) texto += entre + edad;
    return texto;
}

}  // namespace

std::string TextoIluminadaEntera(double fraccion) {
    //: %1 the lit part of the Moon's disc, in whole percent.
    return Completar(Traducir("Luz", "Iluminada al %1 %"), {std::to_string(Redondeada(fraccion, 100))});
}

std::string TextoIluminadaDecimal(double fraccion) {
    const long decimas = Redondeada(fraccion, 1000);
    //: The decimal separator.
    const std::string coma = Traducir("Luz", ",");
    return Completar(Traducir("Luz", "Iluminada al %1 %"),
                     {std::to_string(decimas / 10) + coma + std::to_string(decimas % 10)});
}

std::string TextoDesdeLaNueva(double dias) {
    const std::optional<DiasYHoras> edad = DividirEdad(dias);
    if (!edad) return {};
    //: %1 the Moon's age: "4 días y 6 horas".
    return Completar(Traducir("Luz", "%1 desde la Luna Nueva"), {TextoEdad(*edad)});
}

std::string ConsejoLuna(double juliano) {
    return Unidos(juliano, " · ");
}

std::string DescripcionLuna(double juliano) {
    return Unidos(juliano, ", ");
}

}  // namespace selvora

#include "fuentes.h"

#include <cmath>

namespace selvora {

void RegistrarSustitucionesDeFuentes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
}

QFont Fuente(const QString& familia, double puntos, bool negrita) {
    QFont fuente(familia);
    fuente.setPixelSize(static_cast<int>(std::lround(puntos * 96 / 72)));
    fuente.setBold(negrita);
    return fuente;
}

}  // namespace selvora

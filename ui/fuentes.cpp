#include "fuentes.h"

#include <QStringList>

#include <cmath>

namespace selvora {

void RegistrarSustitucionesDeFuentes() {
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Verdana", QStringList{"DejaVu Sans", "Liberation Sans"});
}

QFont Fuente(const QString& familia, double puntos, bool negrita) {
    QFont fuente(familia);
    fuente.setPixelSize(static_cast<int>(std::lround(puntos * 96 / 72)));
    fuente.setBold(negrita);
    return fuente;
}

}  // namespace selvora

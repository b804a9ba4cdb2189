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
    // Asked for by the first substitute's own name, which the package
    // depends on: a name the font database does not hold, or a second name
    // beside it, sends Qt to ask fontconfig for fallbacks, a search over
    // every font on the system for each name, at start-up.
    const QStringList sustitutas = QFont::substitutes(familia);
    QFont fuente(sustitutas.isEmpty() ? familia : sustitutas.front());
    fuente.setPixelSize(static_cast<int>(std::lround(puntos * 96 / 72)));
    fuente.setBold(negrita);
    return fuente;
}

}  // namespace selvora

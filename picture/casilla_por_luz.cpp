/*
 * Picks, by one linear scan of the catalogue, the picture nearest a lit fraction on the matching
 * side, and applies that scan to the illumination computed for an instant.
 */
#include "picture/casilla_por_luz.h"

#include <cmath>
#include <limits>
#include <vector>

#include "calc/moon/iluminacion.h"
#include "picture/catalogo.h"

namespace selvora {

Casilla CasillaPorLuz(double fraccion, bool creciente) {
    // Built once, on the first call.
    static const std::vector<Lamina> laminas = Catalogo();
    const Lado lado = creciente ? Lado::kDerecha : Lado::kIzquierda;
    const Lamina* mejor = &laminas.front();
    double menor = std::numeric_limits<double>::infinity();
    for (const Lamina& lamina : laminas) {
        if (lamina.lado != lado && lamina.lado != Lado::kNinguno && lamina.lado != Lado::kTodo) continue;
        // Shares are in percent, so 0.33 becomes 33, and NC6's element 4 at 32 is then 1 away.
        const double distancia = std::abs(lamina.parte - 100.0 * fraccion);
        if (distancia < menor) {
            menor = distancia;
            mejor = &lamina;
        }
    }
    return {mejor->nombre, mejor->elemento};
}

Casilla CasillaDelInstante(double juliano) {
    const IluminacionLuna luz = CalcularIluminacion(juliano);
    return CasillaPorLuz(luz.fraccion, luz.creciente);
}

}  // namespace selvora

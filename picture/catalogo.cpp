/*
 * Builds the list of pictures: the four single pictures first, then each series of kSeries
 * expanded into one entry per element.
 */
#include "picture/catalogo.h"

namespace selvora {

std::vector<Lamina> Catalogo() {
    std::vector<Lamina> laminas = {
        {"nueva", -1, "nueva", 0, Lado::kNinguno, true},
        {"creciente", -1, "creciente", 50, Lado::kDerecha, false},
        {"llena", -1, "llena", 100, Lado::kTodo, false},
        {"menguante", -1, "menguante", 50, Lado::kIzquierda, false},
    };
    for (const SerieLuna& serie : kSeries) {
        const int elementos = serie.largo - 1;
        for (int i = 0; i < elementos; ++i) {
            // For example, MN9 has 8 elements and 2 trailing ones, which marks elements 6 and 7;
            // such entries take no side, so either side accepts them.
            const bool comoNueva = i < serie.nuevasAlPrincipio || i >= elementos - serie.nuevasAlFinal;
            const std::string nombre(serie.nombre);
            laminas.push_back({nombre, i, nombre + "_" + std::to_string(i), serie.parte[i],
                               comoNueva ? Lado::kNinguno : serie.lado, comoNueva});
        }
    }
    return laminas;
}

}  // namespace selvora

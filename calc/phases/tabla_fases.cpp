/*
 * Builds the table of the four principal phases. LasCuatroFases asks the search once per phase, in
 * kFases order, and CalcularTablaFases sorts that result by date. FaseTrasElMinuto walks the
 * sorted table to find the first phase shown after a universal minute, and Textos turns one column
 * into the strings a window shows.
 */
#include "calc/phases/tabla_fases.h"

#include <utility>

#include "calc/phases/proxima_fase.h"

namespace selvora {

namespace {

// False whenever either column has no date, so an undated column never moves in the sort.
bool Anterior(const ColumnaFase& a, const ColumnaFase& b) {
    return a.local && b.local && a.local->FechaOrdenable() < b.local->FechaOrdenable();
}

}  // namespace

TextosColumna Textos(const ColumnaFase& columna) {
    TextosColumna textos{NombreEnTabla(columna.fase), {}, {}};
    if (columna.local) EscribirHoraLocal(*columna.local, textos.fecha, textos.hora);
    return textos;
}

TablaFases LasCuatroFases(Fecha fecha, const Huso& huso, const BuscarFase& buscar) {
    TablaFases tabla;
    for (size_t i = 0; i < kFases.size(); ++i) tabla[i] = {kFases[i], buscar(fecha, kFases[i], huso)};
    return tabla;
}

TablaFases CalcularTablaFases(Fecha fecha, const Huso& huso) {
    TablaFases tabla = LasCuatroFases(fecha, huso);
    OrdenarTablaFases(tabla);
    return tabla;
}

void OrdenarTablaFases(TablaFases& tabla) {
    for (size_t j = 0; j < tabla.size(); ++j)
        for (size_t i = 0; i < tabla.size(); ++i)
            if (Anterior(tabla[j], tabla[i])) std::swap(tabla[j], tabla[i]);
}

MinutoUtc MinutoUniversal(const HoraLocal& local) {
    return std::chrono::round<std::chrono::minutes>(InstanteUniversal(local));
}

std::optional<ColumnaFase> FaseTrasElMinuto(MinutoUtc minuto, Fecha fecha, const Huso& huso) {
    for (const ColumnaFase& columna : CalcularTablaFases(fecha, huso)) {
        // An unanswered search anywhere before the phase sought ends the walk with none rather
        // than being skipped.
        if (!columna.local) return std::nullopt;
        if (MinutoUniversal(*columna.local) > minuto) return columna;
    }
    return std::nullopt;
}

}  // namespace selvora

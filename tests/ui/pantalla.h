// What a window shows, read back as a person would see it: the phase table and
// which Moon picture is up.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "calc/phases/tabla_fases.h"
#include "picture/casilla.h"
#include "picture/control_luna.h"
#include "ui/ventana_consulta.h"

namespace selvora::prueba {

/// A phase table as text, row by row: name, date and time.
using TablaMostrada = std::array<TextosColumna, 4>;

/// The table as the labels of `f` show it (main window or date query window).
template <typename Ventana>
TablaMostrada Mostrada(const Ventana& f) {
    TablaMostrada t;
    for (size_t k = 0; k < 4; ++k)
        t[k] = {f.Controles().columnaFase[k]->text().toStdString(), f.Controles().columnaFecha[k]->text().toStdString(),
                f.Controles().columnaHora[k]->text().toStdString()};
    return t;
}

/// What a computed table should look like on the screen.
inline TablaMostrada ComoSeMuestra(const TablaFases& tabla) {
    TablaMostrada t;
    for (size_t k = 0; k < 4; ++k) t[k] = Textos(tabla[k]);
    return t;
}

/// Everything a result leaves on the date query window, to see that nothing moved.
struct Pantalla {
    TablaMostrada tabla;
    QString label4;
    bool sur, norte;
    std::vector<Casilla> casillas11, casillas21;
    bool operator==(const Pantalla&) const = default;
};

inline Pantalla Leer(const VentanaConsulta& f) {
    return {Mostrada(f),
            f.Controles().fechaConsultada->text(),
            f.Controles().lunaSur->isVisible(),
            f.Controles().lunaNorte->isVisible(),
            f.Controles().lunaSur->CasillasVisibles(),
            f.Controles().lunaNorte->CasillasVisibles()};
}

}  // namespace selvora::prueba

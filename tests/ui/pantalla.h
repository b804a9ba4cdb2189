// What a window shows, read back as a person would see it: the phase table and
// which Moon picture is up.
#pragma once

#include <QString>
#include <vector>

#include "picture/casilla.h"
#include "picture/control_luna.h"
#include "ui/form2.h"
#include "ui/tabla_fases.h"

namespace selvora::prueba {

/// The table as the labels of `f` show it (main window or date query window).
template <typename Ventana>
TablaFases Mostrada(const Ventana& f) {
    TablaFases t;
    for (size_t k = 0; k < 4; ++k)
        t[k] = {f.tabla1[k]->text().toStdString(), f.tabla2[k]->text().toStdString(),
                f.tabla3[k]->text().toStdString()};
    return t;
}

/// Everything a result leaves on the date query window, to see that nothing moved.
struct Pantalla {
    TablaFases tabla;
    QString label4;
    bool sur, norte;
    std::vector<Casilla> casillas11, casillas21;
    bool operator==(const Pantalla&) const = default;
};

inline Pantalla Leer(const Form2& f) {
    return {Mostrada(f),
            f.Label4->text(),
            f.UserControl11->isVisible(),
            f.UserControl21->isVisible(),
            f.UserControl11->CasillasVisibles(),
            f.UserControl21->CasillasVisibles()};
}

}  // namespace selvora::prueba

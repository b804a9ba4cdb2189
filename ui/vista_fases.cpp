#include "vista_fases.h"

#include <QCoreApplication>

#include "picture/control_luna.h"
#include "ui/controles.h"

namespace selvora {

void MostrarTabla(const ColumnaEtiquetas& nombres, const ColumnaEtiquetas& fechas,
                  const ColumnaEtiquetas& horas, const TablaFases& tabla) {
    for (size_t k = 0; k < tabla.size(); ++k) {
        const TextosColumna textos = Textos(tabla[k]);
        PonerTexto(nombres[k], QString::fromStdString(textos.nombre));
        PonerTexto(fechas[k], QString::fromStdString(textos.fecha));
        PonerTexto(horas[k], QString::fromStdString(textos.hora));
    }
}

void MostrarLuna(ControlLuna* sur, ControlLuna* norte, Hemisferio hemisferio, const Casilla& casilla,
                 const QString& titulo) {
    const bool esSur = hemisferio == Hemisferio::kSur;
    ControlLuna* visible = esSur ? sur : norte;
    visible->show();
    visible->BorrarFases();
    visible->MostrarCasilla(casilla);
    (esSur ? norte : sur)->hide();
    const std::vector<Casilla> casillas = visible->CasillasVisibles();
    const QString descripcion = casillas.empty()
                                    ? QCoreApplication::translate("VistaFases", "sin imagen")
                                    : QString::fromStdString(DescripcionCasilla(casillas.back()));
    visible->setAccessibleName(titulo + ": " + descripcion);
}

}  // namespace selvora

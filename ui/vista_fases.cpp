#include "vista_fases.h"

#include "picture/control_luna.h"
#include "ui/controles.h"

namespace selvora {

void MostrarTabla(const ColumnaEtiquetas& nombres, const ColumnaEtiquetas& fechas,
                  const ColumnaEtiquetas& horas, const TablaFases& tabla) {
    for (size_t k = 0; k < tabla.size(); ++k) {
        PonerTexto(nombres[k], QString::fromStdString(tabla[k].nombre));
        PonerTexto(fechas[k], QString::fromStdString(tabla[k].fecha));
        PonerTexto(horas[k], QString::fromStdString(tabla[k].hora));
    }
}

void MostrarLuna(ControlLuna* sur, ControlLuna* norte, const std::string& hemisferio,
                 const std::string& fecha, int16_t huso) {
    const bool esSur = hemisferio == "SUR";
    ControlLuna* visible = esSur ? sur : norte;
    visible->show();
    visible->BorrarFases();
    visible->MostrarFase(fecha, huso);
    (esSur ? norte : sur)->hide();
}

}  // namespace selvora

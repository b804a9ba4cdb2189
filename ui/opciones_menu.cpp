/*
 * Builds one list of menu check items, each with a translatable caption and two function pointers
 * that read and save its setting through the Servicios passed in. AgregarOpciones adds a checkable
 * action for each entry, ticks it from the read function, and on a toggle saves the new state and
 * then calls the callback.
 */
#include "ui/opciones_menu.h"

#include <QAction>
#include <QCoreApplication>

#include "services/settings/ajustes.h"
#include "ui/eleccion_guardada.h"

namespace selvora {

const std::vector<OpcionDelMenu>& OpcionesDelMenu() {
    // A static local is built once, on the first call. The capture-free lambdas convert to the
    // plain function pointers that OpcionDelMenu holds.
    static const std::vector<OpcionDelMenu> opciones{
        {QT_TRANSLATE_NOOP("Menu", "Hora oficial del país (con horario de verano)"),
         // As the windows take it: on a first start, found from the computer's zone.
         [](const Servicios& s) { return EleccionGuardada(s).horaOficial; },
         [](const Servicios& s, bool marcada) { s.ajustes.Guardar(kAjusteHoraOficial, marcada); }},
        {QT_TRANSLATE_NOOP("Menu", "Avisar al llegar cada fase"),
         [](const Servicios& s) { return s.ajustes.Leer(kAjusteAvisarAlLlegar); },
         [](const Servicios& s, bool marcada) { s.ajustes.Guardar(kAjusteAvisarAlLlegar, marcada); }},
        {QT_TRANSLATE_NOOP("Menu", "Avisar también el día antes"),
         [](const Servicios& s) { return s.ajustes.Leer(kAjusteAvisarDiaAntes); },
         [](const Servicios& s, bool marcada) { s.ajustes.Guardar(kAjusteAvisarDiaAntes, marcada); }},
    };
    return opciones;
}

void AgregarOpciones(QMenu& menu, Servicios& servicios, std::function<void()> cambiada) {
    for (const OpcionDelMenu& opcion : OpcionesDelMenu()) {
        QAction* item = menu.addAction(QCoreApplication::translate("Menu", opcion.texto));
        item->setCheckable(true);
        // The tick is set before the toggled signal is connected, so this first state is not saved
        // back.
        item->setChecked(opcion.leer(servicios));
        // The lambda keeps a reference to servicios, so servicios must outlive the menu's items.
        // The reference to opcion points into the static list.
        QObject::connect(item, &QAction::toggled, &menu, [&servicios, &opcion, cambiada](bool marcada) {
            opcion.guardar(servicios, marcada);
            // An empty callback is skipped rather than called.
            if (cambiada) cambiada();
        });
    }
}

}  // namespace selvora

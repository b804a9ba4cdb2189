// The choices the program's menus hold as check items: the main window's
// context menu and the tray icon's menu show the same ones, in this order.
// A new choice is one entry here, with how it is read and saved.
#pragma once

#include <QMenu>
#include <functional>
#include <vector>

#include "ui/servicios.h"

namespace selvora {

struct OpcionDelMenu {
    const char* texto;  ///< the item's caption
    bool (*leer)(const Servicios& servicios);
    void (*guardar)(const Servicios& servicios, bool marcada);
};

/// Every choice, in the order of the menus.
const std::vector<OpcionDelMenu>& OpcionesDelMenu();

/// The choices as check items at the end of `menu`, each ticked as its
/// setting is now; choosing one saves its new state and then calls `cambiada`.
void AgregarOpciones(QMenu& menu, Servicios& servicios, std::function<void()> cambiada);

}  // namespace selvora

/*
 * Implements the recording doubles for start at login and the tray: each call is logged first,
 * then refused or applied to the in-memory state the fields expose.
 */
#include "tests/dobles/dobles.h"

namespace selvora {

bool InicioSesionDoble::Activar(const std::string& nuevo) {
    llamadas.push_back("Activar " + nuevo);
    // A refused call is still logged, so a test sees the attempt.
    if (soloLectura || nuevo.empty()) return false;
    programa = nuevo;
    return true;
}

bool InicioSesionDoble::Renovar(const std::string& nuevo) {
    llamadas.push_back("Renovar " + nuevo);
    if (soloLectura || nuevo.empty()) return false;
    programa = nuevo;
    return true;
}

bool InicioSesionDoble::Desactivar() {
    llamadas.push_back("Desactivar");
    // With nothing registered, Desactivar fails.
    if (soloLectura || !programa) return false;
    programa.reset();
    return true;
}

bool BandejaDoble::Mostrar(const QIcon& nuevo, const std::string& nuevoConsejo) {
    if (!hayArea) {
        llamadas.push_back("Mostrar rechazado");
        return false;
    }
    llamadas.push_back("Mostrar " + nuevoConsejo);
    visible_ = true;
    icono = nuevo;
    consejo = nuevoConsejo;
    return true;
}

void BandejaDoble::Quitar() {
    llamadas.push_back("Quitar");
    // Quitar is logged but Reiniciar is not, so a restarted tray drops its icon unseen.
    Reiniciar();
}

void BandejaDoble::Reiniciar() {
    visible_ = false;
    icono = QIcon();
    consejo.clear();
}

}  // namespace selvora

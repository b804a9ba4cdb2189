#include "tests/dobles/dobles.h"

namespace selvora {

bool InicioSesionDoble::Activar(const std::string& nuevo) {
    llamadas.push_back("Activar " + nuevo);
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
    if (soloLectura || !programa) return false;
    programa.reset();
    return true;
}

bool AreaNotificacionDoble::NotificarIcono(std::uint32_t mensaje, const RegistroIcono& registro) {
    bool aceptada = AreaNotificacionBase::NotificarIcono(mensaje, registro);
    llamadas.push_back({mensaje, registro, aceptada});
    return aceptada;
}

void AreaNotificacionDoble::ReiniciarShell() {
    OlvidarIcono();
    visible = RegistroIcono{};
}

}  // namespace selvora

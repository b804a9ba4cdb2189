/*
 * Turns the start-at-login choice into calls on InicioSesion and stores the matching setting after
 * each call.
 */
#include "services/autostart/inicio_automatico.h"

#include "services/settings/ajustes.h"

namespace selvora {

// carpeta must end with a separator: "/opt/s/" gives "/opt/s/vorel".
std::string ProgramaDeInicio(const std::string& carpeta) {
    return carpeta + "vorel";
}

bool AplicarInicioAutomatico(InicioSesion& inicio, bool marcado, const std::string& carpeta,
                             const Ajustes& ajustes) {
    const std::string programa = ProgramaDeInicio(carpeta);
    // A refused program returns false before anything changes.
    if (marcado && !inicio.Admite(programa)) return false;
    if (marcado) {
        inicio.Activar(programa);
    } else {
        inicio.Desactivar();
    }
    ajustes.Guardar(kAjusteInicio, marcado);
    return true;
}

void RenovarInicioAutomatico(InicioSesion& inicio, const std::string& carpeta, const Ajustes& ajustes) {
    inicio.Renovar(ProgramaDeInicio(carpeta));
    ajustes.Guardar(kAjusteInicio, true);
}

}  // namespace selvora

/*
 * Answers the registry calls of the start-at-login box and the About box from an InicioSesion
 * rather than a registry. Only HKEY_LOCAL_MACHINE's Run key with the value kValorInicio exists:
 * saving that value calls Activar, deleting it calls Desactivar, and reading it returns Activado.
 * AplicarInicioAutomatico and RenovarInicioAutomatico drive these calls and record the choice
 * through Ajustes.
 */
#include "services/regapi.h"

#include "services/ajustes.h"
#include "services/cp1252.h"

namespace selvora {
namespace {

// Registry names ignore case.
bool MismoNombre(const std::string& a, const std::string& b) {
    return IgualesSinMayusculas(Utf8ACp1252(a), Utf8ACp1252(b));
}

bool EsValorInicio(HKEY raiz, const std::string& ruta, const std::string& nombre) {
    return raiz == HKEY_LOCAL_MACHINE && MismoNombre(ruta, kClaveInicio) && MismoNombre(nombre, kValorInicio);
}

}  // namespace

std::int32_t GuardarValorRegistro(InicioSesion& inicio, const std::string& nombre, std::uint32_t tipo,
                                  const ValorRegistro& valor) {
    // Types other than text and number are accepted and ignored, with nothing written.
    if (tipo != REG_SZ && tipo != REG_DWORD) return ERROR_SUCCESS;
    if (tipo == REG_DWORD || !MismoNombre(nombre, kValorInicio)) return ERROR_INVALID_PARAMETER;
    // Only REG_SZ gets this far, so a number held in valor is written out in decimal.
    const std::string programa = std::holds_alternative<std::string>(valor)
                                     ? std::get<std::string>(valor)
                                     : std::to_string(std::get<std::uint32_t>(valor));
    return inicio.Activar(programa) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

bool BorrarValorRegistro(InicioSesion& inicio, HKEY raiz, const std::string& ruta,
                         const std::string& nombre) {
    return EsValorInicio(raiz, ruta, nombre) && inicio.Desactivar();
}

bool GetKeyValue(InicioSesion& inicio, HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal) {
    // Cleared first, so every false return leaves KeyVal empty.
    KeyVal.clear();
    if (!EsValorInicio(KeyRoot, KeyName, SubKeyRef)) return false;
    const std::optional<std::string> programa = inicio.Activado();
    if (!programa) return false;
    KeyVal = *programa;
    return true;
}

std::string DatosInicio(const std::string& carpeta) {
    // No separator is added, so carpeta must end in "/": "/opt/app/" gives "/opt/app/vorel".
    return carpeta + kValorInicio;
}

bool AplicarInicioAutomatico(InicioSesion& inicio, bool marcado, const std::string& carpeta,
                             const Ajustes& ajustes) {
    // Admite is asked before anything is written or saved, so a refused folder leaves both the
    // registration and the setting as they were.
    if (marcado && !inicio.Admite(DatosInicio(carpeta))) return false;
    if (marcado) {
        GuardarValorRegistro(inicio, kValorInicio, REG_SZ, DatosInicio(carpeta));
    } else {
        BorrarValorRegistro(inicio, HKEY_LOCAL_MACHINE, kClaveInicio, kValorInicio);
    }
    ajustes.GuardarInicioActivado(marcado);
    return true;
}

void RenovarInicioAutomatico(InicioSesion& inicio, const std::string& carpeta, const Ajustes& ajustes) {
    // The setting is saved as on after Renovar, whatever Renovar did.
    inicio.Renovar(DatosInicio(carpeta));
    ajustes.GuardarInicioActivado(true);
}

}  // namespace selvora

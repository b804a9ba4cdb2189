#include "services/autostart/desktop_entry.h"
#include "services/autostart/inicio_sesion.h"
#include "services/settings/archivos.h"
#include "services/settings/xdg.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace selvora {

InicioSesionXdg::InicioSesionXdg() : InicioSesionXdg(CarpetaConfiguracion() + "/autostart") {}

InicioSesionXdg::InicioSesionXdg(std::string carpetaAutostart)
    : carpeta_(std::move(carpetaAutostart)), entrada_(carpeta_ + "/vorel.desktop") {}

bool InicioSesionXdg::Activar(const std::string& programa) {
    return Escribir(programa, {});
}

bool InicioSesionXdg::Renovar(const std::string& programa) {
    const std::optional<std::string> contenido = Leer();
    return Escribir(programa, contenido ? DesactivacionDe(*contenido) : Desactivacion{});
}

bool InicioSesionXdg::Admite(const std::string& programa) const {
    return !programa.empty() && EsUtf8(programa);
}

// The entry's folder and file by the bytes of their names: a configuration
// folder whose name is not UTF-8 is the folder it is.
bool InicioSesionXdg::Escribir(const std::string& programa, Desactivacion desactivacion) {
    if (!Admite(programa)) return false;
    std::error_code error;
    std::filesystem::create_directories(carpeta_, error);
    if (error) return false;
    return EscribirArchivo(entrada_, EntradaAutostart(programa, desactivacion));
}

bool InicioSesionXdg::Desactivar() {
    return ::unlink(entrada_.c_str()) == 0;
}

std::optional<std::string> InicioSesionXdg::Leer() const {
    return LeerArchivoEntero(entrada_, 1 << 20);  // an entry is a few lines; a larger file is not ours
}

std::optional<std::string> InicioSesionXdg::Activado() const {
    const std::optional<std::string> contenido = Leer();
    if (!contenido || DesactivacionDe(*contenido) != Desactivacion{}) return std::nullopt;
    const std::optional<std::string> exec = ValorEntrada(*contenido, "Exec");
    if (!exec) return std::nullopt;
    return ProgramaDeExec(*exec).value_or(*exec);
}

}  // namespace selvora

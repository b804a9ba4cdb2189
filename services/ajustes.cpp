#include "services/ajustes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "calc/textos.h"
#include "services/archivos.h"
#include "services/carpeta.h"
#include "services/xdg.h"

namespace selvora {

namespace {

constexpr const char* kSeccionPais = "Ajuste-Horario";
constexpr const char* kClavePais = "Pais";
constexpr const char* kSeccionInicio = "Inicio";
constexpr const char* kClaveInicio = "Activado";

bool Escribible(const std::string& ruta) {
    return ::access(ruta.c_str(), W_OK) == 0;
}

bool EsCarpeta(const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string Ajustes::Pais() const {
    return LeerDato(archivo_, kSeccionPais, kClavePais);
}

void Ajustes::GuardarPais(const std::string& nombre) const {
    GuardarDato(archivo_, kSeccionPais, kClavePais, nombre);
}

void Ajustes::GuardarInicioActivado(bool activado) const {
    GuardarDato(archivo_, kSeccionInicio, kClaveInicio, activado ? "1" : "0");
}

bool Ajustes::InicioActivado() const {
    return LeerHuso(LeerDato(archivo_, kSeccionInicio, kClaveInicio)) == std::optional<int16_t>(1);
}

bool Ajustes::InicioActivadoEstricto() const {
    return LeerDato(archivo_, kSeccionInicio, kClaveInicio) == "1";
}

std::string ElegirArchivoAjustes(const std::string& carpetaPrograma, const char* xdgConfigHome,
                                 const char* home) {
    std::string portatil = carpetaPrograma + (carpetaPrograma.ends_with('/') ? "" : "/") + "luna.cfg";
    bool existe = ::access(portatil.c_str(), F_OK) == 0;
    if (EsCarpeta(carpetaPrograma) && Escribible(carpetaPrograma) && (!existe || Escribible(portatil)))
        return portatil;

    std::string carpeta = CarpetaConfiguracion(xdgConfigHome, home) + "/selvora";
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);  // the bytes as given: a name need not be UTF-8
    return carpeta + "/luna.cfg";
}

const std::string& ArchivoAjustes() {
    static const std::string ruta =
        ElegirArchivoAjustes(CarpetaPrograma(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    return ruta;
}

}  // namespace selvora

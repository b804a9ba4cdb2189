/*
 * Defines each setting as a section, a key, a default, a parser from the file's text and a
 * formatter back to it, and picks the file that holds them. Reads use a preset file only while the
 * user's own file is missing; each write first passes both paths to CopiarSiFalta.
 */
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

// The only two texts kAjusteHoraOficial reads back.
std::string ComoUnoOCero(const bool& activado) {
    return activado ? "1" : "0";
}

bool Escribible(const std::string& ruta) {
    return ::access(ruta.c_str(), W_OK) == 0;
}

bool EsCarpeta(const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Existe(const std::string& ruta) {
    struct stat st {};
    return ::lstat(ruta.c_str(), &st) == 0;
}

}  // namespace

const Ajuste<std::string> kAjustePais{
    "Ajuste-Horario", "Pais", "",
    [](const std::string& texto) { return texto.empty() ? std::nullopt : std::optional<std::string>(texto); },
    [](const std::string& nombre) { return nombre; }};

const Ajuste<bool> kAjusteHoraOficial{"Ajuste-Horario", "HoraOficial", false,
                                      [](const std::string& texto) {
                                          // Only exactly "1" and "0" give a value; "01" or "true"
                                          // give none.
                                          if (texto == "1") return std::optional<bool>(true);
                                          if (texto == "0") return std::optional<bool>(false);
                                          return std::optional<bool>();
                                      },
                                      ComoUnoOCero};

const Ajuste<bool> kAjusteInicio{"Inicio", "Activado", false,
                                 [](const std::string& texto) {
                                     // A number LeerEnteroCorto reads becomes true only when it
                                     // equals 1, so 2 reads as false; text it cannot read gives no
                                     // value.
                                     const std::optional<int16_t> numero = LeerEnteroCorto(texto);
                                     return numero ? std::optional<bool>(*numero == 1) : std::nullopt;
                                 },
                                 ComoUnoOCero};

// Same section and key as kAjusteInicio, read strictly: non-empty text other than exactly "1" is
// false, so "01" reads differently through the two.
const Ajuste<bool> kAjusteInicioBandeja{
    "Inicio", "Activado", false,
    [](const std::string& texto) { return texto.empty() ? std::nullopt : std::optional<bool>(texto == "1"); },
    ComoUnoOCero};

std::string Ajustes::LeerTexto(const char* seccion, const char* clave) const {
    // Existe uses lstat, so once the user's file, or even a broken link by that name, exists, the
    // preset is ignored.
    const bool delPreajuste = !preajuste_.empty() && !Existe(archivo_);
    return LeerDato(delPreajuste ? preajuste_ : archivo_, seccion, clave);
}

void Ajustes::GuardarTexto(const char* seccion, const char* clave, const std::string& valor) const {
    if (!preajuste_.empty()) CopiarSiFalta(preajuste_, archivo_);
    GuardarDato(archivo_, seccion, clave, valor);
}

std::string PreajusteDe(const std::string& carpetaPrograma, const std::string& archivo) {
    // "/opt/s" and "/opt/s/" both give "/opt/s/luna.cfg".
    const std::string propio = carpetaPrograma + (carpetaPrograma.ends_with('/') ? "" : "/") + "luna.cfg";
    struct stat st {};
    // No preset when it is the settings file itself, as in a portable copy, or when it is missing
    // or, following links, not a regular file.
    if (propio == archivo || ::stat(propio.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return propio;
}

Ajustes AjustesDelPrograma() {
    return Ajustes(ArchivoAjustes(), PreajusteDe(CarpetaPrograma(), ArchivoAjustes()));
}

std::string ElegirArchivoAjustes(const std::string& carpetaPrograma, const char* xdgConfigHome,
                                 const char* home) {
    const std::string carpetaConSeparador = carpetaPrograma + (carpetaPrograma.ends_with('/') ? "" : "/");
    std::string portatil = carpetaConSeparador + "luna.cfg";
    bool existe = ::access(portatil.c_str(), F_OK) == 0;
    // An installed folder is shared by every user: what one wrote there (root
    // can write anything) would become the others' preset, and a file the
    // package does not own would outlive its removal.
    const bool instalado = Existe(carpetaConSeparador + kMarcaInstalado);
    if (!instalado && EsCarpeta(carpetaPrograma) && Escribible(carpetaPrograma) &&
        (!existe || Escribible(portatil)))
        return portatil;

    std::string carpeta = CarpetaConfiguracion(xdgConfigHome, home) + "/selvora";
    std::error_code error;
    // Errors are ignored: the path is returned even if the folder could not be created.
    std::filesystem::create_directories(carpeta, error);  // the bytes as given: a name need not be UTF-8
    return carpeta + "/luna.cfg";
}

const std::string& ArchivoAjustes() {
    // A function-local static, initialised once on the first call in a thread-safe way, so later
    // changes to the environment have no effect.
    static const std::string ruta =
        ElegirArchivoAjustes(CarpetaPrograma(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    return ruta;
}

}  // namespace selvora

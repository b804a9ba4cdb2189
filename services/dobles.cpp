/*
 * Records each registry and notification-area call, then answers it from state kept in memory.
 * Keys live in `claves` under a lower-cased "root\path" id. Creating or opening one hands out the
 * next number of `siguiente_`, mapped to that id in `abiertas_`, and the value calls reach a key
 * only through that map. The notification double lets the base class judge each message.
 */
#include "services/dobles.h"

#include <QString>

namespace selvora {
namespace {

// Lower-cases through QString, so letters beyond ASCII fold too: "HKLM\Software\Vorel" becomes
// "hklm\software\vorel".
std::string Minusculas(const std::string& s) {
    return QString::fromStdString(s).toLower().toStdString();
}

// Only these three roots have a name; any other handle gives an empty one, which CrearClave and
// AbrirClave answer with ERROR_INVALID_HANDLE.
std::string NombreRaiz(HKEY raiz) {
    switch (raiz) {
        case HKEY_CLASSES_ROOT:
            return "HKCR";
        case HKEY_CURRENT_USER:
            return "HKCU";
        case HKEY_LOCAL_MACHINE:
            return "HKLM";
        default:
            return {};
    }
}

}  // namespace

std::int32_t RegistroDoble::CrearClave(HKEY raiz, const std::string& ruta, std::uint32_t, HKEY& clave) {
    llamadas.push_back("Crear " + NombreRaiz(raiz) + "\\" + ruta);
    clave = 0;
    if (NombreRaiz(raiz).empty()) return ERROR_INVALID_HANDLE;
    std::string id = Minusculas(NombreRaiz(raiz) + "\\" + ruta);
    // A read-only registry still opens a key that exists; only making a new one is refused.
    if (claves.count(id) == 0 && soloLectura) return ERROR_ACCESS_DENIED;
    // operator[] creates the key with no values when it is missing and leaves an existing one as
    // it is.
    claves[id];
    clave = siguiente_++;
    abiertas_[clave] = id;
    return ERROR_SUCCESS;
}

std::int32_t RegistroDoble::AbrirClave(HKEY raiz, const std::string& ruta, std::uint32_t, HKEY& clave) {
    llamadas.push_back("Abrir " + NombreRaiz(raiz) + "\\" + ruta);
    clave = 0;
    std::string id = Minusculas(NombreRaiz(raiz) + "\\" + ruta);
    if (NombreRaiz(raiz).empty()) return ERROR_INVALID_HANDLE;
    if (claves.count(id) == 0) return ERROR_FILE_NOT_FOUND;
    clave = siguiente_++;
    abiertas_[clave] = id;
    return ERROR_SUCCESS;
}

std::int32_t RegistroDoble::FijarValor(HKEY clave, const std::string& nombre, std::uint32_t tipo,
                                       const std::vector<std::uint8_t>& datos) {
    // The line is recorded before the checks, so a refused write still shows: type 1 with bytes 65
    // and 0 gives "Fijar vorel 1 65 0".
    std::string linea = "Fijar " + nombre + " " + std::to_string(tipo);
    for (std::uint8_t b : datos) linea += " " + std::to_string(b);
    llamadas.push_back(linea);
    auto it = abiertas_.find(clave);
    if (it == abiertas_.end()) return ERROR_INVALID_HANDLE;
    if (soloLectura) return ERROR_ACCESS_DENIED;
    auto& valores = claves[it->second];
    auto existente = valores.find(Minusculas(nombre));
    // An existing value keeps the spelling of its name, as in the registry.
    std::string escrito = existente != valores.end() ? existente->second.nombre : nombre;
    valores[Minusculas(nombre)] = Valor{escrito, tipo, datos};
    return ERROR_SUCCESS;
}

std::int32_t RegistroDoble::ConsultarValor(HKEY clave, const std::string& nombre, std::uint32_t& tipo,
                                           std::vector<std::uint8_t>& datos) {
    llamadas.push_back("Consultar " + nombre);
    auto it = abiertas_.find(clave);
    if (it == abiertas_.end()) return ERROR_INVALID_HANDLE;
    auto& valores = claves[it->second];
    auto v = valores.find(Minusculas(nombre));
    if (v == valores.end()) return ERROR_FILE_NOT_FOUND;
    tipo = v->second.tipo;
    datos = v->second.datos;
    return ERROR_SUCCESS;
}

std::int32_t RegistroDoble::BorrarValor(HKEY clave, const std::string& nombre) {
    llamadas.push_back("Borrar " + nombre);
    auto it = abiertas_.find(clave);
    if (it == abiertas_.end()) return ERROR_INVALID_HANDLE;
    if (soloLectura) return ERROR_ACCESS_DENIED;
    return claves[it->second].erase(Minusculas(nombre)) != 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

std::int32_t RegistroDoble::CerrarClave(HKEY clave) {
    llamadas.push_back("Cerrar");
    // A root handle is not in `abiertas_`, and closing it succeeds without change.
    if (NombreRaiz(clave) != "") return ERROR_SUCCESS;
    return abiertas_.erase(clave) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

const RegistroDoble::Valor* RegistroDoble::Buscar(HKEY raiz, const std::string& ruta,
                                                  const std::string& nombre) const {
    // Reads the stored state directly, with no handle and no line in `llamadas`, so a test can
    // check what was written.
    auto c = claves.find(Minusculas(NombreRaiz(raiz) + "\\" + ruta));
    if (c == claves.end()) return nullptr;
    auto v = c->second.find(Minusculas(nombre));
    return v == c->second.end() ? nullptr : &v->second;
}

bool AreaNotificacionDoble::NotificarIcono(std::uint32_t mensaje, const RegistroIcono& registro) {
    // The base class decides whether the shell would accept the message; the call is recorded with
    // that answer, accepted or not.
    bool aceptada = AreaNotificacionBase::NotificarIcono(mensaje, registro);
    llamadas.push_back({mensaje, registro, aceptada});
    return aceptada;
}

void AreaNotificacionDoble::ReiniciarShell() {
    OlvidarIcono();
    visible = RegistroIcono{};
}

}  // namespace selvora

/*
 * Stands in on Linux for the one registry key the program uses: the Run key under
 * HKEY_LOCAL_MACHINE, whose text values are kept as .desktop files in an autostart folder. Opening
 * or creating that key hands out a fresh numbered handle and records it in abiertas_. The value
 * calls check that handle, find the value's file by name without regard to case, and then write,
 * read or remove it. Writes go through QSaveFile, reads report an entry with Hidden=true as
 * missing, and a handle leaves abiertas_ only through CerrarClave.
 */
#include "services/registro_xdg.h"

#include "services/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace selvora {
namespace {

bool EsRutaRun(HKEY raiz, const std::string& ruta) {
    // The path is compared without regard to case, like registry key names; the root must match
    // exactly.
    return raiz == HKEY_LOCAL_MACHINE &&
           QString::fromStdString(ruta).compare(
               QString::fromLatin1("Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
               Qt::CaseInsensitive) == 0;
}

// A value name that can be a file name of its own: not empty, no "/", not "."
// or "..", no control characters, valid UTF-8 and not too long.
bool NombreValido(const std::string& nombre) {
    // Length is counted in bytes, so 200 bytes of UTF-8 may be fewer characters.
    if (nombre.empty() || nombre == "." || nombre == ".." || nombre.size() > 200) return false;
    for (unsigned char c : nombre) {
        if (c == '/' || c < 0x20 || c == 0x7F) return false;
    }
    QString q = QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()));
    // Invalid UTF-8 decodes to replacement characters, so the re-encoded bytes differ from the
    // input and the name is refused.
    return q.toUtf8() == QByteArray(nombre.data(), static_cast<qsizetype>(nombre.size()));
}

bool Utf8Valido(const std::string& s) {
    QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return q.toUtf8() == QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

std::string CarpetaAutostartXdg() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/autostart";
    std::string casa;
    if (const char* home = std::getenv("HOME"); home != nullptr) casa = home;
    // An unset or empty HOME falls back to the account's passwd entry; with neither, the result is
    // "/.config/autostart".
    if (casa.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
            casa = pw->pw_dir;
    }
    return casa + "/.config/autostart";
}

RegistroXdg::RegistroXdg() : RegistroXdg(CarpetaAutostartXdg()) {}

RegistroXdg::RegistroXdg(std::string carpetaAutostart) : carpeta_(std::move(carpetaAutostart)) {}

std::int32_t RegistroXdg::CrearClave(HKEY raiz, const std::string& ruta, std::uint32_t acceso, HKEY& clave) {
    // Zeroed first, so a failed call leaves no handle.
    clave = 0;
    if (!EsRutaRun(raiz, ruta)) return ERROR_ACCESS_DENIED;  // no other key can be made here
    // Creating the Run key touches no file; the folder itself is made by FijarValor.
    return AbrirClave(raiz, ruta, acceso, clave);
}

std::int32_t RegistroXdg::AbrirClave(HKEY raiz, const std::string& ruta, std::uint32_t, HKEY& clave) {
    clave = 0;
    if (!EsRutaRun(raiz, ruta)) return ERROR_FILE_NOT_FOUND;
    // Each open gets a new handle counting up from 1, even for the same key, and each one needs
    // its own CerrarClave. The access mask is not checked.
    clave = siguiente_++;
    abiertas_[clave] = true;
    return ERROR_SUCCESS;
}

bool RegistroXdg::EsRun(HKEY clave) const {
    // Only the Run key can be opened, so every recorded handle is a Run handle.
    return abiertas_.count(clave) != 0;
}

std::optional<std::string> RegistroXdg::ArchivoDe(const std::string& nombre) const {
    QDir dir(QString::fromStdString(carpeta_));
    QString buscado = QString::fromStdString(nombre) + QStringLiteral(".desktop");
    // The exact name first, then any spelling of it, as the registry's names ignore case.
    if (dir.exists(buscado)) return dir.filePath(buscado).toStdString();
    // Hidden files are included; when several spellings match, the first one in the list is used.
    const QStringList archivos = dir.entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden);
    for (const QString& archivo : archivos) {
        if (archivo.compare(buscado, Qt::CaseInsensitive) == 0) return dir.filePath(archivo).toStdString();
    }
    return std::nullopt;
}

std::int32_t RegistroXdg::FijarValor(HKEY clave, const std::string& nombre, std::uint32_t tipo,
                                     const std::vector<std::uint8_t>& datos) {
    if (!EsRun(clave)) return ERROR_INVALID_HANDLE;
    // Only text values can be autostart entries.
    if (tipo != REG_SZ || !NombreValido(nombre)) return ERROR_INVALID_PARAMETER;
    std::string programa(datos.begin(), datos.end());
    // The data end at the first zero, which drops the terminator a REG_SZ value carries and
    // anything after it.
    programa = programa.substr(0, programa.find('\0'));
    if (programa.empty() || !Utf8Valido(programa)) return ERROR_INVALID_PARAMETER;

    // The folder is created on the first write.
    if (!QDir().mkpath(QString::fromStdString(carpeta_))) return ERROR_ACCESS_DENIED;
    // An existing file under any spelling of the name is rewritten in place, so one value does not
    // get two files.
    std::string ruta = ArchivoDe(nombre).value_or(carpeta_ + "/" + nombre + ".desktop");
    std::string entrada = EntradaAutostart(nombre, programa);
    QSaveFile archivo(QString::fromStdString(ruta));
    if (!archivo.open(QIODevice::WriteOnly)) return ERROR_ACCESS_DENIED;
    archivo.write(entrada.data(), static_cast<qint64>(entrada.size()));
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves the old entry whole.
    return archivo.commit() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

std::int32_t RegistroXdg::ConsultarValor(HKEY clave, const std::string& nombre, std::uint32_t& tipo,
                                         std::vector<std::uint8_t>& datos) {
    if (!EsRun(clave)) return ERROR_INVALID_HANDLE;
    std::optional<std::string> ruta = ArchivoDe(nombre);
    if (!ruta) return ERROR_FILE_NOT_FOUND;
    QFile archivo(QString::fromStdString(*ruta));
    if (!archivo.open(QIODevice::ReadOnly)) return ERROR_FILE_NOT_FOUND;
    // At most 1 MiB (1 << 20 bytes) is read.
    QByteArray bytes = archivo.read(1 << 20);
    std::string contenido(bytes.constData(), static_cast<size_t>(bytes.size()));
    // An entry marked Hidden=true counts as deleted, as the XDG autostart rules treat it.
    if (ValorEntrada(contenido, "Hidden") == std::optional<std::string>("true")) return ERROR_FILE_NOT_FOUND;
    std::optional<std::string> exec = ValorEntrada(contenido, "Exec");
    if (!exec) return ERROR_FILE_NOT_FOUND;
    // When ProgramaDeExec gives none, the whole Exec line is used instead.
    std::string programa = ProgramaDeExec(*exec).value_or(*exec);
    tipo = REG_SZ;
    datos.assign(programa.begin(), programa.end());
    // The terminating zero makes the data match what RegQueryValueExA returns for a REG_SZ.
    datos.push_back(0);
    return ERROR_SUCCESS;
}

std::int32_t RegistroXdg::BorrarValor(HKEY clave, const std::string& nombre) {
    if (!EsRun(clave)) return ERROR_INVALID_HANDLE;
    std::optional<std::string> ruta = ArchivoDe(nombre);
    if (!ruta) return ERROR_FILE_NOT_FOUND;
    return QFile::remove(QString::fromStdString(*ruta)) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

std::int32_t RegistroXdg::CerrarClave(HKEY clave) {
    // Predefined roots are never recorded, so closing one always succeeds.
    if (clave == HKEY_CLASSES_ROOT || clave == HKEY_CURRENT_USER || clave == HKEY_LOCAL_MACHINE)
        return ERROR_SUCCESS;
    // Erasing the handle makes a second close of it fail with ERROR_INVALID_HANDLE.
    return abiertas_.erase(clave) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace selvora

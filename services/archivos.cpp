#include "services/archivos.h"

#include "services/carpeta.h"
#include "services/cp1252.h"
#include "services/ini.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace selvora {
namespace {

// GetPrivateProfileStringA with a buffer of 255: one place for the terminator.
constexpr size_t kBuffer = 255;

// A settings file this large is not ours: leave it alone rather than read
// gigabytes into memory on the interface thread.
constexpr off_t kTamanoMaximo = off_t{1} << 30;

enum class Lectura { kLeido, kNoExiste, kError };

// The whole file; kNoExiste when there is no file, kError when it cannot be read.
Lectura LeerArchivo(const std::string& ruta, std::string& contenido) {
    contenido.clear();
    int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Lectura::kNoExiste : Lectura::kError;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kTamanoMaximo) {
        ::close(fd);
        return Lectura::kError;
    }
    contenido.reserve(static_cast<size_t>(st.st_size));
    char bloque[65536];
    for (;;) {
        ssize_t n = ::read(fd, bloque, sizeof(bloque));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return Lectura::kError;
        }
        if (n == 0) break;
        contenido.append(bloque, static_cast<size_t>(n));
        if (contenido.size() > static_cast<size_t>(kTamanoMaximo)) {
            ::close(fd);
            return Lectura::kError;
        }
    }
    ::close(fd);
    return Lectura::kLeido;
}

bool Escribible(const std::string& ruta) {
    return ::access(ruta.c_str(), W_OK) == 0;
}

bool EsCarpeta(const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string LeerDato(const std::string& archivo, const std::string& seccion, const std::string& clave) {
    std::string contenido;
    if (LeerArchivo(archivo, contenido) != Lectura::kLeido) return {};
    std::optional<std::string> valor = ini::Leer(contenido, Utf8ACp1252(seccion), Utf8ACp1252(clave));
    if (!valor) return {};
    if (valor->size() > kBuffer - 1) valor->resize(kBuffer - 1);
    return Cp1252AUtf8(*valor);
}

void GuardarDato(const std::string& archivo, const std::string& seccion, const std::string& clave,
                 const std::string& valor) {
    std::string s = Utf8ACp1252(seccion);
    std::string c = Utf8ACp1252(clave);
    std::string v = Utf8ACp1252(valor);
    if (!ini::Escribible(s, c, v)) return;
    std::string contenido;
    if (LeerArchivo(archivo, contenido) == Lectura::kError) return;  // never clobber what we cannot read
    std::string nuevo = ini::Escribir(contenido, s, c, v);
    if (nuevo == contenido && !contenido.empty()) return;

    // Written beside the old file and renamed over it only when complete.
    QSaveFile salida(QString::fromStdString(archivo));
    if (!salida.open(QIODevice::WriteOnly)) return;
    // QSaveFile buffers small writes and commit() overlooks a failure to flush
    // them, renaming a short file over the old one when the disk is full: the
    // flush and the sync are checked here before the old file is given up.
    if (salida.write(nuevo.data(), static_cast<qint64>(nuevo.size())) != static_cast<qint64>(nuevo.size()) ||
        !salida.flush() || ::fsync(salida.handle()) != 0) {
        salida.cancelWriting();
        return;
    }
    salida.commit();
}

std::string ElegirArchivoAjustes(const std::string& carpetaPrograma, const char* xdgConfigHome,
                                 const char* home) {
    std::string portatil = carpetaPrograma + (carpetaPrograma.ends_with('/') ? "" : "/") + "luna.cfg";
    bool existe = ::access(portatil.c_str(), F_OK) == 0;
    if (EsCarpeta(carpetaPrograma) && Escribible(carpetaPrograma) && (!existe || Escribible(portatil)))
        return portatil;

    // The XDG base directory specification: a relative XDG_CONFIG_HOME is ignored.
    std::string base;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        base = xdgConfigHome;
    } else {
        std::string casa = home != nullptr ? home : "";
        if (casa.empty()) {
            if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
                casa = pw->pw_dir;
        }
        base = casa + "/.config";
    }
    std::string carpeta = base + "/selvora";
    QDir().mkpath(QString::fromStdString(carpeta));
    return carpeta + "/luna.cfg";
}

const std::string& ArchivoAjustes() {
    static const std::string ruta =
        ElegirArchivoAjustes(CarpetaPrograma(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    return ruta;
}

}  // namespace selvora

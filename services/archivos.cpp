#include "services/archivos.h"

#include "services/cp1252.h"
#include "services/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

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

bool EscribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t n = ::write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        datos.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes beside the old file under a name of its own and renames over it only
// when complete and on disk, so a crash or a full disk leaves the old file
// whole. Paths are used as the bytes they are: a folder name that is not
// UTF-8 (an old Latin-1 "Programación") would become another path in a QString.
void Reemplazar(const std::string& archivo, const std::string& nuevo) {
    struct stat st {};
    const bool existe = ::stat(archivo.c_str(), &st) == 0;
    std::string temporal;
    int fd = -1;
    for (int i = 0; i < 100 && fd < 0; ++i) {
        temporal = archivo + "." + std::to_string(::getpid()) + "-" + std::to_string(i) + ".tmp";
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return;
    }
    if (fd < 0) return;
    bool bien =
        (!existe || ::fchmod(fd, st.st_mode & 07777) == 0) && EscribirTodo(fd, nuevo) && ::fsync(fd) == 0;
    bien = ::close(fd) == 0 && bien;
    if (!bien || ::rename(temporal.c_str(), archivo.c_str()) != 0) ::unlink(temporal.c_str());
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

    Reemplazar(archivo, nuevo);
}

}  // namespace selvora

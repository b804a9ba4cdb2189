#include "services/settings/archivos.h"

#include "services/settings/cp1252.h"
#include "services/settings/ini.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace selvora {
namespace {

// A value reads back into 255 places, one of them for the terminator: at most 254 characters.
constexpr size_t kBuffer = 255;

// The mark a text editor may put before the first line of a file it saves as UTF-8.
constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// Bytes of the mark at the start of `contenido`: 3 or 0.
size_t LargoDeMarca(std::string_view contenido) {
    return contenido.starts_with(kMarcaUtf8) ? kMarcaUtf8.size() : 0;
}

// The first `n` characters of the UTF-8 text `texto`.
std::string PrimerosCaracteres(const std::string& texto, size_t n) {
    size_t corte = 0;
    for (size_t vistos = 0; corte < texto.size(); ++corte) {
        if ((static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80) continue;  // inside a character
        if (vistos++ == n) break;
    }
    return texto.substr(0, corte);
}

// A settings file this large is not ours: leave it alone rather than read
// gigabytes into memory on the interface thread.
constexpr off_t kTamanoMaximo = off_t{1} << 30;

enum class Lectura { kLeido, kNoExiste, kError };

// The whole file; kNoExiste when there is no file, kError when it cannot be
// read or holds more than `limite` bytes.
Lectura LeerArchivo(const std::string& ruta, std::string& contenido, off_t limite = kTamanoMaximo) {
    contenido.clear();
    int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Lectura::kNoExiste : Lectura::kError;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limite) {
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
        if (contenido.size() > static_cast<size_t>(limite)) {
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

// The temporary name of a write: "<file>.<pid>-<n>.tmp", beside the file.
std::string Temporal(const std::string& archivo, int n) {
    return archivo + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
}

// "<nombre>.<digits>-<digits>.tmp": a temporary file of a write to `nombre`.
bool EsTemporalDe(std::string_view entrada, std::string_view nombre) {
    if (entrada.size() <= nombre.size() + 1 || entrada.substr(0, nombre.size()) != nombre ||
        entrada[nombre.size()] != '.')
        return false;
    std::string_view resto = entrada.substr(nombre.size() + 1);
    constexpr std::string_view kFin = ".tmp";
    if (resto.size() <= kFin.size() || resto.substr(resto.size() - kFin.size()) != kFin) return false;
    resto.remove_suffix(kFin.size());
    const size_t guion = resto.find('-');
    if (guion == std::string_view::npos || guion == 0 || guion + 1 == resto.size()) return false;
    for (size_t i = 0; i < resto.size(); ++i)
        if (i != guion && (resto[i] < '0' || resto[i] > '9')) return false;
    return true;
}

// A writer killed between its temporary file and the rename leaves the
// temporary file behind. After a write that went through, those of this
// file's own pattern, plain files of this user more than a minute old (no
// write takes that long), are removed; nothing else in the folder is touched.
void BorrarTemporalesViejos(const std::string& archivo) {
    const size_t barra = archivo.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "." : archivo.substr(0, barra + 1);
    const std::string nombre = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
    DIR* dir = ::opendir(carpeta.c_str());
    if (!dir) return;
    const time_t limite = ::time(nullptr) - 60;
    while (const dirent* e = ::readdir(dir)) {
        if (!EsTemporalDe(e->d_name, nombre)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::getuid() && st.st_mtime < limite)
            ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

// Writes beside the old file under a name of its own and renames over it only
// when complete and on disk, so a crash or a full disk leaves the old file
// whole. Paths are used as the bytes they are: a folder name that is not
// UTF-8 (an old Latin-1 "Programación") would become another path in a QString.
bool EscribirArchivo(const std::string& archivo, const std::string& nuevo) {
    struct stat st {};
    const bool existe = ::stat(archivo.c_str(), &st) == 0;
    std::string temporal;
    int fd = -1;
    for (int i = 0; i < 100 && fd < 0; ++i) {
        temporal = Temporal(archivo, i);
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool bien =
        (!existe || ::fchmod(fd, st.st_mode & 07777) == 0) && EscribirTodo(fd, nuevo) && ::fsync(fd) == 0;
    bien = ::close(fd) == 0 && bien;
    if (!bien || ::rename(temporal.c_str(), archivo.c_str()) != 0) {
        ::unlink(temporal.c_str());
        return false;
    }
    BorrarTemporalesViejos(archivo);
    return true;
}

std::string LeerDatoDeTexto(std::string_view contenido, const std::string& seccion,
                            const std::string& clave) {
    // A file saved by hand as UTF-8 may begin with the mark, which is no part
    // of its first line; and each value is read in the code it was written
    // in, as a file edited by hand, then written by the program, holds both.
    const std::string_view texto = contenido.substr(LargoDeMarca(contenido));
    std::optional<std::string> valor = ini::Leer(texto, Utf8ACp1252(seccion), Utf8ACp1252(clave));
    if (!valor) return {};
    if (EsUtf8NoAscii(*valor)) return PrimerosCaracteres(*valor, kBuffer - 1);
    if (valor->size() > kBuffer - 1) valor->resize(kBuffer - 1);
    return Cp1252AUtf8(*valor);
}

std::string LeerDato(const std::string& archivo, const std::string& seccion, const std::string& clave) {
    std::string contenido;
    if (LeerArchivo(archivo, contenido) != Lectura::kLeido) return {};
    return LeerDatoDeTexto(contenido, seccion, clave);
}

std::optional<std::string> LeerArchivoEntero(const std::string& archivo, std::size_t limite) {
    std::string contenido;
    if (LeerArchivo(archivo, contenido, static_cast<off_t>(limite)) != Lectura::kLeido) return std::nullopt;
    return contenido;
}

void CopiarSiFalta(const std::string& origen, const std::string& destino) {
    struct stat st {};
    if (::lstat(destino.c_str(), &st) == 0) return;
    std::string contenido;
    if (LeerArchivo(origen, contenido) != Lectura::kLeido) return;
    EscribirArchivo(destino, contenido);
}

std::optional<std::string> GuardarDatoEnTexto(std::string_view contenido, const std::string& seccion,
                                              const std::string& clave, const std::string& valor) {
    const std::string s = Utf8ACp1252(seccion), c = Utf8ACp1252(clave), v = Utf8ACp1252(valor);
    if (!ini::Escribible(s, c, v)) return std::nullopt;
    // The mark of a file saved as UTF-8 stays ahead of its first line, which
    // the INI rules then find as any other; the rest is kept as they keep it.
    const size_t marca = LargoDeMarca(contenido);
    return std::string(contenido.substr(0, marca)) + ini::Escribir(contenido.substr(marca), s, c, v);
}

void GuardarDato(const std::string& archivo, const std::string& seccion, const std::string& clave,
                 const std::string& valor) {
    if (!ini::Escribible(Utf8ACp1252(seccion), Utf8ACp1252(clave), Utf8ACp1252(valor))) return;
    // Through a link to the file it leads to; one that leads nowhere is
    // left as it is, like any file that cannot be written.
    const std::optional<std::string> destino = DestinoDeEscritura(archivo);
    if (!destino) return;
    std::string contenido;
    if (LeerArchivo(*destino, contenido) == Lectura::kError) return;  // never clobber what we cannot read
    const std::optional<std::string> nuevo = GuardarDatoEnTexto(contenido, seccion, clave, valor);
    if (!nuevo || (*nuevo == contenido && !contenido.empty())) return;
    EscribirArchivo(*destino, *nuevo);
}

std::optional<std::string> DestinoDeEscritura(const std::string& archivo) {
    struct stat st {};
    if (::lstat(archivo.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return archivo;
    char* real = ::realpath(archivo.c_str(), nullptr);
    if (!real) return std::nullopt;
    std::string destino = real;
    std::free(real);
    return destino;
}

}  // namespace selvora

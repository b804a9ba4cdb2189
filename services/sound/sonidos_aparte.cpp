// The sounds played in a process of their own, and what both ways of playing
// share. No libcanberra here: the program that links only this file never
// loads the sound libraries.
#include "services/sound/sonidos.h"

#include "services/settings/carpeta.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>

extern char** environ;

namespace selvora {
namespace {

using Reloj = std::chrono::steady_clock;

uint32_t LeerU32(const unsigned char* p) {
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

bool ExisteArchivo(const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Closes a descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Starts `programa ruta` with its standard output on `salida`; its own child
// plays the sound (see vorel_sonido.cpp). -1 when it could not start.
pid_t Lanzar(const std::string& programa, const std::string& ruta, int salida) {
    posix_spawn_file_actions_t acciones;
    posix_spawnattr_t atributos;
    if (posix_spawn_file_actions_init(&acciones) != 0) return -1;
    if (posix_spawnattr_init(&atributos) != 0) {
        posix_spawn_file_actions_destroy(&acciones);
        return -1;
    }
    posix_spawn_file_actions_adddup2(&acciones, salida, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Signals as a freshly started program has them, whatever this thread blocks.
    sigset_t ninguna, porDefecto;
    sigemptyset(&ninguna);
    sigemptyset(&porDefecto);
    sigaddset(&porDefecto, SIGPIPE);
    sigaddset(&porDefecto, SIGCHLD);
    sigaddset(&porDefecto, SIGALRM);
    posix_spawnattr_setsigmask(&atributos, &ninguna);
    posix_spawnattr_setsigdefault(&atributos, &porDefecto);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* argumentos[] = {const_cast<char*>(programa.c_str()), const_cast<char*>(ruta.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, programa.c_str(), &acciones, &atributos, argumentos, environ) != 0) pid = -1;
    posix_spawnattr_destroy(&atributos);
    posix_spawn_file_actions_destroy(&acciones);
    return pid;
}

// The helper's report, one line: error, bell, ALSA, finished.
bool LeerInforme(const std::string& linea, ResultadoSonido& r) {
    int error = 0, porDefecto = 0, alsa = 0, terminado = 0;
    if (std::sscanf(linea.c_str(), "%d %d %d %d", &error, &porDefecto, &alsa, &terminado) != 4) return false;
    r.error = error;
    r.sonidoPorDefecto = porDefecto != 0;
    r.alsa = alsa != 0;
    r.terminado = terminado != 0;
    return true;
}

}  // namespace

std::string RutaDelSonido(const std::string& carpeta, const std::string& archivo) {
    const std::string base = carpeta.empty() ? CarpetaPrograma() : carpeta;
    std::string ruta = base + (base.ends_with('/') ? "" : "/") + archivo;
    if (!ExisteArchivo(ruta)) ruta.clear();
    return ruta;
}

std::optional<std::chrono::milliseconds> DuracionWav(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    unsigned char cabecera[12];
    if (!f.read(reinterpret_cast<char*>(cabecera), 12)) return std::nullopt;
    if (std::string(reinterpret_cast<char*>(cabecera), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(cabecera) + 8, 4) != "WAVE")
        return std::nullopt;
    uint32_t bytesPorSegundo = 0;
    for (int trozos = 0; trozos < 64; ++trozos) {
        unsigned char t[8];
        if (!f.read(reinterpret_cast<char*>(t), 8)) return std::nullopt;
        std::string id(reinterpret_cast<char*>(t), 4);
        uint32_t largo = LeerU32(t + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (largo < 16 || !f.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            bytesPorSegundo = LeerU32(fmt + 8);
            f.seekg(largo - 16 + (largo & 1), std::ios::cur);
        } else if (id == "data") {
            if (bytesPorSegundo == 0) return std::nullopt;
            return std::chrono::milliseconds((uint64_t{largo} * 1000 + bytesPorSegundo - 1) /
                                             bytesPorSegundo);
        } else {
            f.seekg(largo + (largo & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

SonidosAparte::SonidosAparte(std::string carpeta, std::string programa)
    : carpeta_(std::move(carpeta)), programa_(std::move(programa)) {}

void SonidosAparte::ReproducirSonido(const std::string& archivo) {
    const auto inicio = Reloj::now();
    const std::string ruta = RutaDelSonido(carpeta_, archivo);
    const auto limite =
        (ruta.empty() ? kLimiteSonidoDesconocido : DuracionWav(ruta).value_or(kLimiteSonidoDesconocido)) +
        kMargenSonido;
    const std::string programa = programa_.empty() ? CarpetaConSeparador() + kProgramaSonido : programa_;
    resultado_ = ResultadoSonido{};
    resultado_.sonidoPorDefecto = ruta.empty();
    resultado_.limite = limite;

    // The helper's child plays and writes its report when the sound is out;
    // this thread waits for the report at most the sound's length plus the
    // margin, so a sound system that does not answer cannot freeze the
    // windows. A late player finishes on its own, the child of no one here.
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return;  // silence
    Descriptor lectura{tubo[0]};
    pid_t pid;
    {
        Descriptor escritura{tubo[1]};
        pid = Lanzar(programa, ruta, escritura.fd);
    }
    if (pid > 0) {
        std::string informe;
        for (;;) {
            const auto resta = std::chrono::ceil<std::chrono::milliseconds>(inicio + limite - Reloj::now());
            if (resta.count() <= 0) break;
            pollfd p{lectura.fd, POLLIN, 0};
            const int n = ::poll(&p, 1, static_cast<int>(resta.count()));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            char bloque[128];
            const ssize_t leidos = ::read(lectura.fd, bloque, sizeof bloque);
            if (leidos < 0 && errno == EINTR) continue;
            if (leidos <= 0) break;  // the end: the player is gone
            informe.append(bloque, static_cast<size_t>(leidos));
            if (informe.find('\n') != std::string::npos) break;
        }
        ResultadoSonido r;
        if (informe.find('\n') != std::string::npos && LeerInforme(informe, r)) {
            resultado_.error = r.error;
            resultado_.sonidoPorDefecto = resultado_.sonidoPorDefecto || r.sonidoPorDefecto;
            resultado_.alsa = r.alsa;
            resultado_.terminado = r.terminado;
        }
        // The helper itself ends as soon as it has started the player.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    resultado_.espera = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - inicio);
}

}  // namespace selvora

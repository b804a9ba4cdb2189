/*
 * Plays a wave file through libcanberra and waits on the calling thread, recording how it went in
 * resultado_. ReproducirSonido builds a property list for the file, or for the theme's bell when
 * the file is missing, then calls Empezar, which makes a fresh context and starts the play with
 * AlTerminar as finish callback. A failure that ProbarAlsa names is retried on ALSA, and an
 * unplayable file falls back to the bell. The wait is bounded by the length DuracionWav reads from
 * the header plus kMargen, and Espera carries the callback's answer across threads.
 */
#include "services/sonidos.h"

#include "services/carpeta.h"

#include <canberra.h>

#include <sys/stat.h>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>

namespace selvora {
namespace {

using Reloj = std::chrono::steady_clock;

// Shared between the caller and libcanberra's callback thread, which may
// answer after the caller stopped waiting.
struct Espera {
    std::mutex m;
    std::condition_variable cv;
    bool fin = false;
    int error = 0;
};

// Receives the heap copy of the shared_ptr made in Empezar and deletes it after signalling, so the
// Espera lives until both this callback and the waiting caller are done, whichever ends last.
void AlTerminar(ca_context*, uint32_t, int error, void* datos) {
    auto* espera = static_cast<std::shared_ptr<Espera>*>(datos);
    {
        std::lock_guard<std::mutex> l((*espera)->m);
        (*espera)->fin = true;
        (*espera)->error = error;
    }
    (*espera)->cv.notify_all();
    delete espera;
}

// One attempt: a fresh context (on `driver`, or libcanberra's own choice),
// started with `props`. On success `contexto` is the playing context.
int Empezar(const char* driver, ca_proplist* props, std::shared_ptr<Espera>& espera, ca_context*& contexto) {
    // Cleared first so a failed attempt leaves the caller no context from an earlier try.
    contexto = nullptr;
    ca_context* c = nullptr;
    int error = ca_context_create(&c);
    if (error != CA_SUCCESS) return error;
    if (driver != nullptr && (error = ca_context_set_driver(c, driver)) != CA_SUCCESS) {
        ca_context_destroy(c);
        return error;
    }
    // This copy belongs to the callback; the caller's own reference may go away first when it
    // stops waiting.
    auto* paraCallback = new std::shared_ptr<Espera>(espera);
    error = ca_context_play_full(c, 1, props, AlTerminar, paraCallback);
    if (error != CA_SUCCESS) {
        // No callback comes for a play that did not start.
        delete paraCallback;
        ca_context_destroy(c);
        return error;
    }
    contexto = c;
    return CA_SUCCESS;
}

// The default driver failed in a way that the ALSA driver may not.
bool ProbarAlsa(int error) {
    return error == CA_ERROR_NOTAVAILABLE || error == CA_ERROR_DISCONNECTED || error == CA_ERROR_NODRIVER ||
           error == CA_ERROR_STATE || error == CA_ERROR_SYSTEM || error == CA_ERROR_IO;
}

uint32_t LeerU32(const unsigned char* p) {
    // Little-endian, as RIFF stores numbers: the bytes 16, 0, 0, 0 read as 16.
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

bool ExisteArchivo(const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::optional<std::chrono::milliseconds> DuracionWav(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    unsigned char cabecera[12];
    if (!f.read(reinterpret_cast<char*>(cabecera), 12)) return std::nullopt;
    if (std::string(reinterpret_cast<char*>(cabecera), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(cabecera) + 8, 4) != "WAVE")
        return std::nullopt;
    uint32_t bytesPorSegundo = 0;
    // Each chunk starts with a 4-byte id and a 32-bit length; after 64 chunks without data the
    // file is not taken as a wave.
    for (int trozos = 0; trozos < 64; ++trozos) {
        unsigned char t[8];
        if (!f.read(reinterpret_cast<char*>(t), 8)) return std::nullopt;
        std::string id(reinterpret_cast<char*>(t), 4);
        uint32_t largo = LeerU32(t + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (largo < 16 || !f.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            // Bytes 8 to 11 of the fmt chunk hold the byte rate; the rest of the chunk is skipped.
            bytesPorSegundo = LeerU32(fmt + 8);
            // Chunks are padded to an even length, so an odd length skips one byte more.
            f.seekg(largo - 16 + (largo & 1), std::ios::cur);
        } else if (id == "data") {
            if (bytesPorSegundo == 0) return std::nullopt;
            // Rounded up: 44100 data bytes at 88200 bytes per second give 500 ms, 44101 give 501.
            return std::chrono::milliseconds((uint64_t{largo} * 1000 + bytesPorSegundo - 1) /
                                             bytesPorSegundo);
        } else {
            f.seekg(largo + (largo & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

SonidosCanberra::SonidosCanberra(std::string carpeta) : carpeta_(std::move(carpeta)) {}

void SonidosCanberra::ReproducirSonido(const std::string& archivo) {
    const auto inicio = Reloj::now();
    resultado_ = ResultadoSonido{};
    // An empty carpeta_ means the program folder, looked up again on every call.
    std::string carpeta = carpeta_.empty() ? CarpetaPrograma() : carpeta_;
    std::string ruta = carpeta + (carpeta.ends_with('/') ? "" : "/") + archivo;

    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS) return;
    ca_proplist_sets(props, CA_PROP_APPLICATION_NAME, "Selvora");
    ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");  // afresh from disk every time
    std::chrono::milliseconds limite = kLimiteDesconocido;             // the sound's length, when known
    // Replaces the whole property list, dropping the file name and cache setting, and resets the
    // bound since the bell's length is unknown.
    auto usarSonidoPorDefecto = [&] {
        ca_proplist_destroy(props);
        ca_proplist_create(&props);
        ca_proplist_sets(props, CA_PROP_APPLICATION_NAME, "Selvora");
        ca_proplist_sets(props, CA_PROP_EVENT_ID, "bell");
        ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, "Selvora");
        resultado_.sonidoPorDefecto = true;
        limite = kLimiteDesconocido;
    };
    if (ExisteArchivo(ruta)) {
        ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, ruta.c_str());
        limite = DuracionWav(ruta).value_or(kLimiteDesconocido);
    } else {
        usarSonidoPorDefecto();
    }

    auto espera = std::make_shared<Espera>();
    ca_context* contexto = nullptr;
    int error = Empezar(nullptr, props, espera, contexto);
    if (ProbarAlsa(error)) {
        // Kept true so the bell fallback below starts on the same driver.
        resultado_.alsa = true;
        error = Empezar("alsa", props, espera, contexto);
    }
    if ((error == CA_ERROR_NOTFOUND || error == CA_ERROR_CORRUPT || error == CA_ERROR_NOTSUPPORTED) &&
        !resultado_.sonidoPorDefecto) {
        // The file could not be played: the default sound instead, as sndPlaySoundA does.
        usarSonidoPorDefecto();
        error = Empezar(resultado_.alsa ? "alsa" : nullptr, props, espera, contexto);
    }
    ca_proplist_destroy(props);
    resultado_.error = error;

    if (error == CA_SUCCESS) {
        resultado_.limite = limite + kMargen;
        std::unique_lock<std::mutex> l(espera->m);
        // The deadline counts from the call's start, so time spent creating contexts comes out of
        // the sound's bound.
        resultado_.terminado =
            espera->cv.wait_until(l, inicio + resultado_.limite, [&] { return espera->fin; });
        if (resultado_.terminado && espera->error != CA_SUCCESS) resultado_.error = espera->error;
        l.unlock();
        if (resultado_.terminado) {
            // The context is destroyed only once its callback has come.
            ca_context_destroy(contexto);
        }
        // Otherwise the sound system did not answer in time: the context is left
        // to it (a small leak) rather than risk blocking on destroying or
        // cancelling it.
    }
    resultado_.espera = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - inicio);
}

// Each call makes a new player, so its ResultadoSonido is not kept.
void ReproducirSonido(const std::string& archivo) {
    SonidosCanberra sonidos;
    sonidos.ReproducirSonido(archivo);
}

}  // namespace selvora

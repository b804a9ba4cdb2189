#include "services/sound/canberra.h"

#include <alsa/error.h>
#include <canberra.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace selvora {
namespace {

using Reloj = std::chrono::steady_clock;

// Shared between the player thread below and libcanberra's callback.
struct Espera {
    std::mutex m;
    std::condition_variable cv;
    bool fin = false;
    int error = 0;
};

// libcanberra's finish callback; only its first call for a sound counts.
void AlTerminar(ca_context*, uint32_t, int error, void* datos) {
    auto* espera = static_cast<Espera*>(datos);
    {
        std::lock_guard<std::mutex> l(espera->m);
        if (espera->fin) return;
        espera->fin = true;
        espera->error = error;
    }
    espera->cv.notify_all();
}

// The process's contexts, one on libcanberra's own choice of driver and one
// on ALSA, made on first use and never destroyed: destroying a context
// unloads its driver module while the ALSA driver's detached player thread
// may still be running in it (a crash in libcanberra 0.30). A context that
// fails for a reason other than the sound itself is set aside (left alive)
// and a fresh one made next time.
struct Contextos {
    std::mutex m;
    ca_context* porDefecto = nullptr;
    ca_context* alsa = nullptr;
    std::vector<ca_context*> apartados;  // set aside, alive to the end
    std::atomic<uint32_t> siguienteId{1};
};

Contextos& Compartidos() {
    static Contextos* contextos = new Contextos;  // never destroyed, see above
    return *contextos;
}

ca_context* Contexto(bool alsa, int& error) {
    Contextos& cs = Compartidos();
    std::lock_guard<std::mutex> l(cs.m);
    ca_context*& c = alsa ? cs.alsa : cs.porDefecto;
    error = CA_SUCCESS;
    if (c != nullptr) return c;
    ca_context* nuevo = nullptr;
    if ((error = ca_context_create(&nuevo)) != CA_SUCCESS) return nullptr;
    if (alsa && (error = ca_context_set_driver(nuevo, "alsa")) != CA_SUCCESS) {
        ca_context_destroy(nuevo);  // no driver loaded yet: safe to destroy
        return nullptr;
    }
    c = nuevo;
    return c;
}

void Apartar(ca_context* c) {
    Contextos& cs = Compartidos();
    std::lock_guard<std::mutex> l(cs.m);
    if (cs.porDefecto == c) cs.porDefecto = nullptr;
    if (cs.alsa == c) cs.alsa = nullptr;
    cs.apartados.push_back(c);
}

// Errors that belong to the sound, not to the context.
bool ErrorDelSonido(int error) {
    return error == CA_ERROR_NOTFOUND || error == CA_ERROR_CORRUPT || error == CA_ERROR_NOTSUPPORTED ||
           error == CA_ERROR_INVALID || error == CA_ERROR_TOOBIG;
}

// One attempt on the default or the ALSA context. On success `contexto` and
// `id` name the playing sound.
int Empezar(bool alsa, ca_proplist* props, Espera* espera, ca_context*& contexto, uint32_t& id) {
    int error = CA_SUCCESS;
    contexto = Contexto(alsa, error);
    if (contexto == nullptr) return error;
    id = Compartidos().siguienteId++;
    error = ca_context_play_full(contexto, id, props, AlTerminar, espera);
    if (error != CA_SUCCESS && !ErrorDelSonido(error)) Apartar(contexto);
    return error;
}

// The default driver failed in a way that the ALSA driver may not.
bool ProbarAlsa(int error) {
    return error == CA_ERROR_NOTAVAILABLE || error == CA_ERROR_DISCONNECTED || error == CA_ERROR_NODRIVER ||
           error == CA_ERROR_STATE || error == CA_ERROR_SYSTEM || error == CA_ERROR_IO;
}

}  // namespace

namespace {

void Callar(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its errors to standard error: on a machine without a sound
// card, a dozen lines for every click. The program says nothing of the
// sound it could not play, and neither does the library.
void CallarAlsa() {
    static const bool callada = (snd_lib_error_set_handler(Callar), true);
    (void)callada;
}

}  // namespace

SonidosCanberra::SonidosCanberra(std::string carpeta) : carpeta_(std::move(carpeta)) {
    CallarAlsa();
}

namespace {

ca_proplist* Propiedades(const std::string& ruta) {
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS) return nullptr;
    ca_proplist_sets(props, CA_PROP_APPLICATION_NAME, "Selvora");
    if (ruta.empty()) {
        // The desktop's default event sound, from the sound theme.
        ca_proplist_sets(props, CA_PROP_EVENT_ID, "bell");
        ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, "Selvora");
    } else {
        ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
        ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, ruta.c_str());
        ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");  // afresh from disk every time
    }
    return props;
}

// Starts `ruta` (the bell when empty) on the default driver, then on ALSA.
int EmpezarConReintento(const std::string& ruta, Espera* espera, ca_context*& contexto, uint32_t& id,
                        ResultadoSonido& r) {
    ca_proplist* props = Propiedades(ruta);
    if (props == nullptr) return CA_ERROR_OOM;
    int error = Empezar(r.alsa, props, espera, contexto, id);
    if (!r.alsa && ProbarAlsa(error)) {
        r.alsa = true;
        error = Empezar(true, props, espera, contexto, id);
    }
    ca_proplist_destroy(props);
    return error;
}

// Plays to the end on the calling thread, however long the sound system
// takes, and lets go of everything afterwards.
void Tocar(const std::string& ruta, ResultadoSonido& r) {
    // The contexts are never destroyed, so the callback comes once, or not at
    // all when the sound did not start: this thread's frame outlives it.
    Espera espera;
    ca_context* contexto = nullptr;
    uint32_t id = 0;
    r.sonidoPorDefecto = ruta.empty();
    int error = EmpezarConReintento(ruta, &espera, contexto, id, r);
    if (!r.sonidoPorDefecto &&
        (error == CA_ERROR_NOTFOUND || error == CA_ERROR_CORRUPT || error == CA_ERROR_NOTSUPPORTED)) {
        // The file could not be played: the desktop's default event sound instead.
        r.sonidoPorDefecto = true;
        error = EmpezarConReintento("", &espera, contexto, id, r);
    }
    r.error = error;
    if (error != CA_SUCCESS) return;
    {
        std::unique_lock<std::mutex> l(espera.m);
        espera.cv.wait(l, [&] { return espera.fin; });
        r.terminado = true;
        if (espera.error != CA_SUCCESS) r.error = espera.error;
    }
    // The finish callback comes before libcanberra's ALSA player thread lets
    // go of the device. ca_context_playing takes that thread's lock, so once
    // it no longer lists the sound the device is closed and all is written.
    int sonando = 1;
    while (ca_context_playing(contexto, id, &sonando) == CA_SUCCESS && sonando != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// What the caller and the player thread share.
struct Reproduccion {
    std::mutex m;
    std::condition_variable cv;
    bool listo = false;
    ResultadoSonido resultado;
};

}  // namespace

ResultadoSonido TocarHastaElFin(const std::string& ruta) {
    CallarAlsa();
    ResultadoSonido r;
    Tocar(ruta, r);
    return r;
}

void SonidosCanberra::ReproducirSonido(const std::string& archivo) {
    const auto inicio = Reloj::now();
    const std::string ruta = RutaDelSonido(carpeta_, archivo);
    const auto limite =
        (ruta.empty() ? kLimiteDesconocido : DuracionWav(ruta).value_or(kLimiteDesconocido)) + kMargen;

    // The sound plays on a thread of its own; this one waits for it at most
    // the sound's length plus the margin, so a sound system that does not
    // answer cannot freeze the windows. A late player finishes on its own.
    auto reproduccion = std::make_shared<Reproduccion>();
    try {
        std::thread([reproduccion, ruta] {
            ResultadoSonido r;
            Tocar(ruta, r);
            std::lock_guard<std::mutex> l(reproduccion->m);
            reproduccion->resultado = r;
            reproduccion->listo = true;
            reproduccion->cv.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        resultado_ = ResultadoSonido{};  // no thread to play on: silence
        return;
    }

    std::unique_lock<std::mutex> l(reproduccion->m);
    bool listo = reproduccion->cv.wait_until(l, inicio + limite, [&] { return reproduccion->listo; });
    resultado_ = listo ? reproduccion->resultado : ResultadoSonido{};
    resultado_.sonidoPorDefecto = resultado_.sonidoPorDefecto || ruta.empty();
    resultado_.limite = std::chrono::duration_cast<std::chrono::milliseconds>(limite);
    resultado_.espera = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - inicio);
}

}  // namespace selvora

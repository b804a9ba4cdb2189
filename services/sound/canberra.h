// Playing a sound on libcanberra, in the calling process: the work of the
// helper vorel-sonido and of the tests, never linked into the program, which
// plays each sound through that helper (SonidosAparte, sonidos.h).
#pragma once

#include <string>

#include "services/sound/sonidos.h"

namespace selvora {

/// libcanberra: plays the file and waits for its finish callback, at most the
/// sound's length plus a margin. Retries with the ALSA driver when the default
/// one (PulseAudio) is unavailable; returns at once when there is no device.
class SonidosCanberra : public Sonidos {
  public:
    /// Sounds from the folder `carpeta` (the program folder by default).
    explicit SonidosCanberra(std::string carpeta = {});
    void ReproducirSonido(const std::string& archivo) override;
    const ResultadoSonido& UltimoResultado() const { return resultado_; }

    static constexpr std::chrono::milliseconds kMargen = kMargenSonido;
    static constexpr std::chrono::milliseconds kLimiteDesconocido = kLimiteSonidoDesconocido;

  private:
    std::string carpeta_;
    ResultadoSonido resultado_;
};

/// Plays `ruta` (the theme's bell when empty or unplayable) on the calling
/// thread to the end, however long the sound system takes: the helper's work.
ResultadoSonido TocarHastaElFin(const std::string& ruta);

}  // namespace selvora

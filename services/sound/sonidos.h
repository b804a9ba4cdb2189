// The click sound: played before the caller goes on, waiting at most the
// sound's length and a short margin, so a sound system that never answers
// cannot hold the interface. The program plays it in a short-lived process of
// its own (SonidosAparte), so the sound libraries never load into the
// program that waits all day in the notification area.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace selvora {

/// The sound service handed to the windows.
class Sonidos {
  public:
    virtual ~Sonidos() = default;
    /// Plays the wave file `archivo` of the program folder and returns when it
    /// has finished, or when the bound of the implementation has passed. A
    /// missing file plays the desktop's default event sound.
    virtual void ReproducirSonido(const std::string& archivo) = 0;
};

/// How the last play went, for tests and measurements.
struct ResultadoSonido {
    int error = 0;                        ///< libcanberra's result: 0, or CA_ERROR_* (negative)
    bool sonidoPorDefecto = false;        ///< the theme's "bell" was played instead of the file
    bool alsa = false;                    ///< played through the "alsa" driver after the default one failed
    bool terminado = false;               ///< the finish callback came within the bound
    std::chrono::milliseconds limite{0};  ///< how long the call was allowed to wait
    std::chrono::milliseconds espera{0};  ///< how long the call took
};

/// Added to the sound's length to bound the wait.
inline constexpr std::chrono::milliseconds kMargenSonido{500};
/// The bound for a sound whose length is unknown (the theme's bell).
inline constexpr std::chrono::milliseconds kLimiteSonidoDesconocido{2000};

/// The helper of the program folder that plays one sound and ends
/// (services/sound/vorel_sonido.cpp).
inline constexpr const char* kProgramaSonido = "vorel-sonido";

/// Each sound in a process of its own: the helper `kProgramaSonido` of the
/// program folder, started afresh for every sound, plays it through
/// SonidosCanberra's code (canberra.h) and reports how it went. The call
/// waits as SonidosCanberra's does, at most the sound's length plus the margin; a late
/// helper finishes the sound on its own and ends. Neither libcanberra nor
/// its drivers nor ALSA are ever loaded into the calling process. Without
/// the helper, or without a process to run it in, silence.
class SonidosAparte : public Sonidos {
  public:
    /// Sounds from the folder `carpeta`, played by `programa` (both the
    /// program folder's by default).
    explicit SonidosAparte(std::string carpeta = {}, std::string programa = {});
    void ReproducirSonido(const std::string& archivo) override;
    const ResultadoSonido& UltimoResultado() const { return resultado_; }

  private:
    std::string carpeta_;
    std::string programa_;
    ResultadoSonido resultado_;
};

/// The wave file `archivo` of `carpeta` (the program folder when empty);
/// empty when there is no such file, for the theme's bell.
std::string RutaDelSonido(const std::string& carpeta, const std::string& archivo);

/// The length of a PCM wave file, from its header; none when it is not one.
std::optional<std::chrono::milliseconds> DuracionWav(const std::string& ruta);

}  // namespace selvora

// The click played through an ALSA "type file" sink that the test
// sets up (no sound hardware): the whole click comes out, and two calls give
// two whole clicks one after the other. Each test runs in its own process
// (ctest), so each sets ALSA's configuration before ALSA is first used.
#include "services/settings/carpeta.h"
#include "services/sound/canberra.h"
#include "tests/temporal.h"

#include <gtest/gtest.h>

#include <alsa/asoundlib.h>
#include <canberra.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "tests/asan.h"

namespace selvora {
namespace {

using namespace std::chrono_literals;
using prueba::CarpetaTemporal;
using prueba::Contenido;
using prueba::Escribir;

// The samples of a PCM wave file (the "data" chunk).
std::string Muestras(const std::string& wav) {
    size_t i = 12;
    while (i + 8 <= wav.size()) {
        uint32_t largo = static_cast<unsigned char>(wav[i + 4]) |
                         static_cast<unsigned char>(wav[i + 5]) << 8 |
                         static_cast<unsigned char>(wav[i + 6]) << 16 |
                         static_cast<uint32_t>(static_cast<unsigned char>(wav[i + 7])) << 24;
        if (wav.compare(i, 4, "data") == 0) return wav.substr(i + 8, largo);
        i += 8 + largo + (largo & 1);
    }
    return {};
}

// Equal bytes, reported by size rather than dumped.
void ExpectMismosBytes(const std::string& salida, const std::string& esperado) {
    EXPECT_TRUE(salida == esperado) << "played " << salida.size() << " bytes, expected " << esperado.size();
}

// Both ways of playing, each test with each: on libcanberra in this process
// (SonidosCanberra), and in a process of the helper beside the program
// (SonidosAparte, the program's way, with vorel-sonido built into the test's
// program folder).
template <class Reproductor>
class SonidosTest : public ::testing::Test {
  protected:
    // ALSA's default device becomes `pcm`; libcanberra is held to its ALSA driver.
    void ConfigurarAlsa(const std::string& pcm) {
        Escribir(t_.Ruta("asound.conf"), "pcm.!default " + pcm + "\n");
        setenv("ALSA_CONFIG_PATH", t_.Ruta("asound.conf").c_str(), 1);
        setenv("CANBERRA_DRIVER", "alsa", 1);
    }
    // A sink that appends everything played to salida.raw, consumed at once.
    // It starts "cat" for each sound; under AddressSanitizer that fork takes
    // longer than the click's bound, so the timing tests do not run there.
    void ConfigurarSumidero() {
#ifdef SELVORA_ASAN
        GTEST_SKIP() << "the pipe sink is too slow to start under AddressSanitizer";
#endif
        ConfigurarAlsa("{ type file; slave { pcm { type null } } file \"|cat >> '" + Salida() +
                       "'\"; format \"raw\" }");
    }
    std::string Salida() const {
        return t_.Ruta("salida.raw");
    }
    std::string Click() const {
        return Muestras(Contenido(CarpetaPrograma() + "/click.wav"));
    }

    CarpetaTemporal t_;
};

struct NombreDelReproductor {
    template <class Reproductor>
    static std::string GetName(int) {
        return std::is_same_v<Reproductor, SonidosAparte> ? "Aparte" : "Canberra";
    }
};
using Reproductores = ::testing::Types<SonidosCanberra, SonidosAparte>;
TYPED_TEST_SUITE(SonidosTest, Reproductores, NombreDelReproductor);

TYPED_TEST(SonidosTest, TheWholeClickComesOutBeforeTheCallReturns) {
    this->ConfigurarSumidero();
    if (this->IsSkipped()) return;
    ASSERT_FALSE(this->Click().empty()) << "click.wav missing from the program folder " << CarpetaPrograma();
    TypeParam sonidos;
    sonidos.ReproducirSonido("click.wav");
    const ResultadoSonido& r = sonidos.UltimoResultado();
    EXPECT_EQ(r.error, CA_SUCCESS) << ca_strerror(r.error);
    EXPECT_TRUE(r.terminado);
    EXPECT_FALSE(r.sonidoPorDefecto);
    EXPECT_EQ(r.limite, 30ms + SonidosCanberra::kMargen);
    ExpectMismosBytes(Contenido(this->Salida()), this->Click());
    std::printf("one click: %lld ms\n", static_cast<long long>(r.espera.count()));
}

TYPED_TEST(SonidosTest, TwoCallsGiveTwoWholeClicksInTurn) {
    this->ConfigurarSumidero();
    if (this->IsSkipped()) return;
    TypeParam sonidos;
    sonidos.ReproducirSonido("click.wav");
    EXPECT_TRUE(sonidos.UltimoResultado().terminado);
    ExpectMismosBytes(Contenido(this->Salida()), this->Click());
    sonidos.ReproducirSonido("click.wav");
    EXPECT_TRUE(sonidos.UltimoResultado().terminado);
    ExpectMismosBytes(Contenido(this->Salida()), this->Click() + this->Click());
}

TYPED_TEST(SonidosTest, AMissingFilePlaysTheThemesBell) {
    this->ConfigurarSumidero();
    if (this->IsSkipped()) return;
    TypeParam sonidos;
    sonidos.ReproducirSonido("no-existe.wav");
    const ResultadoSonido& r = sonidos.UltimoResultado();
    EXPECT_TRUE(r.sonidoPorDefecto);
    EXPECT_EQ(r.limite, SonidosCanberra::kLimiteDesconocido + SonidosCanberra::kMargen);
    if (r.error == CA_ERROR_NOTFOUND) GTEST_SKIP() << "no sound theme with a bell here";
    EXPECT_EQ(r.error, CA_SUCCESS) << ca_strerror(r.error);
    EXPECT_TRUE(r.terminado);
    EXPECT_GT(Contenido(this->Salida()).size(), 0u);
}

TYPED_TEST(SonidosTest, AFileThatIsNoSoundPlaysTheBell) {
    this->ConfigurarSumidero();
    if (this->IsSkipped()) return;
    Escribir(this->t_.Ruta("roto.wav"), "RIFF, but not a wave at all");
    TypeParam sonidos(this->t_.Ruta());
    sonidos.ReproducirSonido("roto.wav");
    EXPECT_TRUE(sonidos.UltimoResultado().sonidoPorDefecto);
}

TYPED_TEST(SonidosTest, WithoutPulseAudioRetriesWithAlsa) {
    this->ConfigurarSumidero();
    if (this->IsSkipped()) return;
    // libcanberra's first choice is a PulseAudio driver that cannot play here.
    setenv("CANBERRA_DRIVER", "pulse", 1);
    TypeParam sonidos;
    sonidos.ReproducirSonido("click.wav");
    const ResultadoSonido& r = sonidos.UltimoResultado();
    EXPECT_TRUE(r.alsa);
    EXPECT_EQ(r.error, CA_SUCCESS) << ca_strerror(r.error);
    EXPECT_TRUE(r.terminado);
    ExpectMismosBytes(Contenido(this->Salida()), this->Click());
}

TYPED_TEST(SonidosTest, ASoundSystemThatDoesNotAnswerBlocksNoLongerThanTheBound) {
    // The sink takes the sound but does not let go of it for 5 s.
    this->ConfigurarAlsa(
        "{ type file; slave { pcm { type null } } file \"|sleep 5; cat > /dev/null\"; format \"raw\" }");
    TypeParam sonidos;
    sonidos.ReproducirSonido("click.wav");
    const ResultadoSonido& r = sonidos.UltimoResultado();
    EXPECT_EQ(r.limite, 30ms + SonidosCanberra::kMargen);
    EXPECT_LT(r.espera, r.limite + 200ms);
    std::printf("stalled sink: returned after %lld ms (bound %lld ms), finished: %d\n",
                static_cast<long long>(r.espera.count()), static_cast<long long>(r.limite.count()),
                r.terminado);
    if constexpr (std::is_same_v<TypeParam, SonidosAparte>) {
        EXPECT_FALSE(r.terminado);
        // The late player is nobody's child here: nothing is left to reap.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

using SonidosCanberraTest = SonidosTest<SonidosCanberra>;
using SonidosAparteTest = SonidosTest<SonidosAparte>;

TEST_F(SonidosCanberraTest, WithoutAFolderPlaysFromTheProgramFolder) {
    ConfigurarSumidero();
    if (IsSkipped()) return;
    SonidosCanberra enLaCarpetaDelPrograma;
    enLaCarpetaDelPrograma.ReproducirSonido("click.wav");
    ExpectMismosBytes(Contenido(Salida()), Click());
}

TEST_F(SonidosCanberraTest, WithoutADeviceReturnsAtOnce) {
    ConfigurarAlsa("{ type hw; card 7; device 0 }");
    SonidosCanberra sonidos;
    sonidos.ReproducirSonido("click.wav");
    const ResultadoSonido& r = sonidos.UltimoResultado();
    EXPECT_NE(r.error, CA_SUCCESS);
    EXPECT_LT(r.espera, 200ms);
    std::printf("no device: error %d (%s) after %lld ms\n", r.error, ca_strerror(r.error),
                static_cast<long long>(r.espera.count()));
}

TEST_F(SonidosAparteTest, NoSoundLibraryIsLoadedHere) {
    ConfigurarSumidero();
    if (IsSkipped()) return;
    SonidosAparte sonidos;
    sonidos.ReproducirSonido("click.wav");
    sonidos.ReproducirSonido("no-existe.wav");
    // libcanberra's drivers, ALSA's plug-ins and libpipewire are loaded by
    // playing; this test program links libcanberra and ALSA themselves.
    const std::string mapas = Contenido("/proc/self/maps");
    for (const char* biblioteca : {"libcanberra-", "libasound_module", "libpipewire", "libpulse"})
        EXPECT_EQ(mapas.find(biblioteca), std::string::npos) << biblioteca;
}

TEST_F(SonidosAparteTest, WithoutTheHelperIsSilence) {
    SonidosAparte sonidos({}, t_.Ruta("no-hay-ayudante"));
    sonidos.ReproducirSonido("click.wav");
    const ResultadoSonido& r = sonidos.UltimoResultado();
    EXPECT_FALSE(r.terminado);
    EXPECT_LT(r.espera, 200ms);
}

TEST(DuracionWav, FromTheHeader) {
    EXPECT_EQ(DuracionWav(CarpetaPrograma() + "/click.wav"), std::optional<std::chrono::milliseconds>(30ms));
    EXPECT_EQ(DuracionWav("/no/existe.wav"), std::nullopt);
    CarpetaTemporal t;
    Escribir(t.Ruta("x.wav"), "RIFF\x10\0\0\0WAVEdata");
    EXPECT_EQ(DuracionWav(t.Ruta("x.wav")), std::nullopt);
}

// The click itself: short, not silent, starting and ending at rest.
TEST(ClickWav, ShortCrispAndWithoutPops) {
    std::string wav = Contenido(CarpetaPrograma() + "/click.wav");
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    std::string datos = Muestras(wav);
    const size_t n = datos.size() / 2;
    EXPECT_LT(n, 44100u / 10);  // well under 100 ms
    auto muestra = [&](size_t i) {
        return static_cast<int16_t>(static_cast<unsigned char>(datos[2 * i]) |
                                    static_cast<unsigned char>(datos[2 * i + 1]) << 8);
    };
    int pico = 0;
    for (size_t i = 0; i < n; ++i) pico = std::max(pico, std::abs(static_cast<int>(muestra(i))));
    EXPECT_GT(pico, 8000);
    EXPECT_LT(pico, 32000);
    EXPECT_LT(std::abs(static_cast<int>(muestra(0))), 500);
    EXPECT_LT(std::abs(static_cast<int>(muestra(n - 1))), 100);
}

}  // namespace
}  // namespace selvora

namespace selvora {
namespace {

// What a process writes to its standard error while `hacer` runs.
template <typename F>
std::string ErroresDurante(F hacer) {
    std::fflush(stderr);
    int tubo[2];
    if (::pipe(tubo) != 0) return "no pipe";
    const int guardado = ::dup(STDERR_FILENO);
    ::dup2(tubo[1], STDERR_FILENO);
    ::close(tubo[1]);
    hacer();
    std::fflush(stderr);
    ::dup2(guardado, STDERR_FILENO);
    ::close(guardado);
    ::fcntl(tubo[0], F_SETFL, O_NONBLOCK);
    std::string escrito;
    char bloque[512];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;)
        escrito.append(bloque, static_cast<size_t>(n));
    ::close(tubo[0]);
    return escrito;
}

// A sound card that is not there: ALSA's complaint reaches standard error
// only until the program's sounds are set up.
TEST(SonidosSinTarjeta, ALSAsErrorsAreNotPrinted) {
    const auto abrirTarjetaAusente = [] {
        snd_pcm_t* pcm = nullptr;
        if (snd_pcm_open(&pcm, "hw:99,0", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) == 0) snd_pcm_close(pcm);
    };
    // Another test may have set the sounds up already in this process.
    snd_lib_error_set_handler(nullptr);
    EXPECT_NE(ErroresDurante(abrirTarjetaAusente), "");
    SonidosCanberra sonidos("/nonexistent/");
    EXPECT_EQ(ErroresDurante(abrirTarjetaAusente), "");
}

}  // namespace
}  // namespace selvora

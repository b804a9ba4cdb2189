// vorel-sonido <file>: plays one sound for the program and ends
// (SonidosAparte). The program that waits all day in the notification area
// never loads libcanberra, its drivers or ALSA: they live only here, a few
// dozen milliseconds a click.
//
// It leaves at once a child that plays the file (the theme's bell when the
// argument is empty or the file unplayable) to the end on libcanberra, writes
// one line to standard output, "error bell alsa finished", and ends. The
// program reaps this process at once and never the child, which nobody waits
// for when the program has stopped listening; standard output closes when it
// ends.
#include "services/sound/canberra.h"

#include <csignal>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

// A sound system that takes a sound and never lets go of it does not keep
// the player for ever.
constexpr unsigned kSegundosComoMucho = 60;

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("vorel-sonido: lo usa Selvora para tocar sus sonidos\n", stderr);
        return 2;
    }
    const pid_t hijo = ::fork();
    if (hijo != 0) _exit(hijo < 0 ? 1 : 0);
    std::signal(SIGPIPE, SIG_IGN);  // the program stopped listening: the sound still plays out
    ::alarm(kSegundosComoMucho);
    const selvora::ResultadoSonido r = selvora::TocarHastaElFin(argv[1]);
    std::printf("%d %d %d %d\n", r.error, r.sonidoPorDefecto ? 1 : 0, r.alsa ? 1 : 0, r.terminado ? 1 : 0);
    std::fflush(stdout);
    // Without the libraries' unloading, whose own threads may still run in
    // them (see sonidos.cpp), nor any other clearing up.
    _exit(0);
}

// A pointer for tests under KWin: moves and presses through KWin's fake input
// protocol, so the compositor itself sees them, as it sees a real mouse.
// Usage: raton_kwin (mover X Y | pulsar | soltar | esperar MS)...
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <wayland-client.h>

#include "fake-input-client-protocol.h"

// Connects to the session's Wayland display, binds the fake-input global during one roundtrip,
// authenticates, then walks the arguments in order and sends one pointer request per command, with
// a roundtrip after each. It exits 1 when there is no display or no such global, and 2 on any word
// it cannot read.
enum { kBotonIzquierdo = 0x110 };  // BTN_LEFT

static struct org_kde_kwin_fake_input* entrada;

static void Anunciado(void* datos, struct wl_registry* registro, uint32_t nombre, const char* interfaz,
                      uint32_t version) {
    (void)datos;
    // Binds at version 3 even when a newer one is offered; without a match `entrada` stays null,
    // which main checks.
    if (strcmp(interfaz, org_kde_kwin_fake_input_interface.name) == 0 && version >= 3)
        entrada = wl_registry_bind(registro, nombre, &org_kde_kwin_fake_input_interface, 3);
}
static void Retirado(void* datos, struct wl_registry* registro, uint32_t nombre) {
    (void)datos, (void)registro, (void)nombre;
}
static const struct wl_registry_listener kOyente = {Anunciado, Retirado};

int main(int argc, char** argv) {
    struct wl_display* pantalla = wl_display_connect(NULL);
    if (!pantalla) {
        fprintf(stderr, "raton_kwin: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(pantalla), &kOyente, NULL);
    // The roundtrip is what makes the compositor announce its globals, so Anunciado has run before
    // the check below.
    wl_display_roundtrip(pantalla);
    if (!entrada) {
        fprintf(stderr, "raton_kwin: the compositor offers no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(entrada, "selvora e2e", "drives the pointer in a test");
    for (int i = 1; i < argc; ++i) {
        // A "mover" missing either coordinate falls through to the error branch; atoi reads
        // non-numbers as 0.
        if (strcmp(argv[i], "mover") == 0 && i + 2 < argc) {
            org_kde_kwin_fake_input_pointer_motion_absolute(entrada, wl_fixed_from_int(atoi(argv[i + 1])),
                                                            wl_fixed_from_int(atoi(argv[i + 2])));
            i += 2;
        } else if (strcmp(argv[i], "pulsar") == 0 || strcmp(argv[i], "soltar") == 0) {
            // The button is held only for "pulsar", the one word starting with 'p'.
            org_kde_kwin_fake_input_button(entrada, kBotonIzquierdo, argv[i][0] == 'p');
        } else if (strcmp(argv[i], "esperar") == 0 && i + 1 < argc) {
            // The queued requests are handled before the wait starts, so the pause runs from a
            // settled state.
            wl_display_roundtrip(pantalla);
            usleep(1000 * (useconds_t)atoi(argv[++i]));
        } else {
            fprintf(stderr, "raton_kwin: cannot read \"%s\"\n", argv[i]);
            return 2;
        }
        wl_display_roundtrip(pantalla);
    }
    wl_display_disconnect(pantalla);
    return 0;
}

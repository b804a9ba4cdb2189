// Preloaded into gnome-shell by gnome.sh: Mutter takes the first two free X
// displays from :0 for Xwayland and has no option to choose them, but exports
// a call that pins the number before it starts. The shell's own children
// (Xwayland among them) load this too and lack the call, hence the weak link.
#include <stdlib.h>

void meta_xwayland_override_display_number(int numero) __attribute__((weak));

__attribute__((constructor)) static void FijarPantallaX(void) {
    const char* numero = getenv("SELVORA_PANTALLA_X");
    if (numero && meta_xwayland_override_display_number) meta_xwayland_override_display_number(atoi(numero));
}

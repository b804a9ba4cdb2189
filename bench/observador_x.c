// What a person would see of a program on the X display, timed from outside it.
//
//   observador_x mapa <program> [args...]
//     starts the program and prints the milliseconds from its exec to the
//     mapping of its first window (the one whose _NET_WM_PID is the child's)
//     and to the program's first picture of the whole window, then ends it.
//   observador_x dibujos <window id> <seconds>
//     watches what is drawn into the window for that long and prints, for
//     each drawing, the milliseconds after the wall clock's second at which
//     it reached the display and the rectangle drawn, then the median delay.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static double Ahora(clockid_t reloj) {
    struct timespec t;
    clock_gettime(reloj, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(nombre), nombre), NULL);
    xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

static long PidDe(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atomo) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atomo, XCB_ATOM_CARDINAL, 0, 1), NULL);
    long pid = -1;
    if (r && xcb_get_property_value_length(r) == 4) pid = *(uint32_t*)xcb_get_property_value(r);
    free(r);
    return pid;
}

// The DAMAGE extension's notify event code; 0 without the extension.
static uint8_t Damage(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        fprintf(stderr, "the display has no DAMAGE extension\n");
        return 0;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    return ext->first_event + XCB_DAMAGE_NOTIFY;
}

static int Mapa(xcb_connection_t* c, xcb_screen_t* pantalla, char** programa) {
    // Every window created on the screen is watched for its own mapping, so a
    // window manager that reparents it changes nothing.
    const uint32_t raiz = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, pantalla->root, XCB_CW_EVENT_MASK, &raiz);
    xcb_flush(c);
    const xcb_atom_t atomoPid = Atomo(c, "_NET_WM_PID");
    const uint8_t primerDano = Damage(c);
    if (!primerDano) return 1;
    const double inicio = Ahora(CLOCK_MONOTONIC);
    const pid_t hijo = fork();
    if (hijo == 0) {
        execvp(programa[0], programa);
        _exit(127);
    }
    int resultado = 1;
    xcb_generic_event_t* e;
    while ((e = xcb_wait_for_event(c))) {
        const uint8_t tipo = e->response_type & 0x7f;
        if (tipo == XCB_CREATE_NOTIFY) {
            const uint32_t propia = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, ((xcb_create_notify_event_t*)e)->window, XCB_CW_EVENT_MASK, &propia);
            xcb_flush(c);
        } else if (tipo == XCB_MAP_NOTIFY) {
            const xcb_window_t w = ((xcb_map_notify_event_t*)e)->window;
            if (PidDe(c, w, atomoPid) == hijo) {
                const double mapa = Ahora(CLOCK_MONOTONIC) - inicio;
                // The server clears the window as it maps it; the program's
                // own first picture of the whole window follows. The last
                // picture of the whole window before a quiet 150 ms is it.
                xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), NULL);
                const int ancho = g ? g->width : 0, alto = g ? g->height : 0;
                free(g);
                xcb_damage_create(c, xcb_generate_id(c), w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c);
                free(e);
                double dibujo = mapa;
                for (double quieto = Ahora(CLOCK_MONOTONIC) + 150; Ahora(CLOCK_MONOTONIC) < quieto;) {
                    e = xcb_poll_for_event(c);
                    if (!e) {
                        usleep(200);
                        continue;
                    }
                    const xcb_damage_notify_event_t* d = (const xcb_damage_notify_event_t*)e;
                    if ((e->response_type & 0x7f) == primerDano && d->area.width == ancho && d->area.height == alto) {
                        dibujo = Ahora(CLOCK_MONOTONIC) - inicio;
                        quieto = Ahora(CLOCK_MONOTONIC) + 150;
                    }
                    free(e);
                }
                e = NULL;
                printf("%.1f %.1f\n", mapa, dibujo);
                resultado = 0;
                free(e);
                break;
            }
        }
        free(e);
    }
    kill(hijo, SIGTERM);
    waitpid(hijo, NULL, 0);
    return resultado;
}

static int Comparar(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static int Dibujos(xcb_connection_t* c, xcb_window_t ventana, double segundos) {
    const uint8_t primerDano = Damage(c);
    if (!primerDano) return 1;
    xcb_damage_create(c, xcb_generate_id(c), ventana, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);
    const int fd = xcb_get_file_descriptor(c);
    const double fin = Ahora(CLOCK_MONOTONIC) + segundos * 1000;
    double retrasos[4096];
    int n = 0;
    // The second under way when the watch began is left out: only whole
    // seconds of drawing count.
    double segundoAnterior = (long long)(Ahora(CLOCK_REALTIME) / 1000);
    const double primero = segundoAnterior;
    while (Ahora(CLOCK_MONOTONIC) < fin) {
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            struct timeval espera = {0, 100000};
            select(fd + 1, &fds, NULL, NULL, &espera);
            continue;
        }
        if ((e->response_type & 0x7f) == primerDano) {
            const double ahora = Ahora(CLOCK_REALTIME);
            const xcb_damage_notify_event_t* d = (xcb_damage_notify_event_t*)e;
            const double segundo = (long long)(ahora / 1000);
            const double retraso = ahora - segundo * 1000;
            if (segundo == primero) {
                free(e);
                continue;
            }
            printf("%7.1f ms  %dx%d+%d+%d\n", retraso, d->area.width, d->area.height, d->area.x, d->area.y);
            // One drawing a second counts: the first after the second turned.
            if (segundo != segundoAnterior && n < 4096) retrasos[n++] = retraso;
            segundoAnterior = segundo;
        }
        free(e);
    }
    if (n == 0) {
        printf("nothing drawn\n");
        return 1;
    }
    qsort(retrasos, n, sizeof retrasos[0], Comparar);
    printf("median %.1f ms after the second, over %d seconds\n", retrasos[n / 2], n);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s mapa <program> [args...] | dibujos <window id> <seconds>\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "no display\n");
        return 1;
    }
    xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (strcmp(argv[1], "mapa") == 0) return Mapa(c, pantalla, argv + 2);
    if (strcmp(argv[1], "dibujos") == 0 && argc == 4) return Dibujos(c, strtoul(argv[2], NULL, 0), atof(argv[3]));
    fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}

// Selvora: the program starts with its main window and ends when its last
// window is unloaded.
#include <QApplication>

#include <chrono>
#include <cstdio>

#include "calc/program/traduccion.h"
#include "platform/bandeja.h"
#include "platform/guardia_pantalla.h"
#include "platform/instancia_unica.h"
#include "platform/notificaciones.h"
#include "platform/plataforma.h"
#include "platform/registros_avx.h"
#include "platform/reloj.h"
#include "services/autostart/inicio_sesion.h"
#include "services/idioma/traduccion_qt.h"
#include "services/lugares/ciudades_escritorio.h"
#include "services/settings/ajustes.h"
#include "services/settings/carpeta.h"
#include "services/sound/sonidos.h"
#include "services/timezones/eleccion_horaria.h"
#include "services/timezones/lugar_elegido.h"
#include "services/timezones/zonas_qt.h"
#include "terminal/linea_ordenes.h"
#include "ui/aplicacion.h"
#include "ui/avisos_de_fase.h"
#include "ui/servicios_qt.h"
#include "ui/ventana_principal.h"
#include "ui/ventanas.h"

int main(int argc, char* argv[]) {
    // The session's language, for the terminal's answers and the windows alike.
    selvora::ElegirIdiomaDeLaSesion();
    // At a terminal: an answer on standard output, no window, no display.
    const std::vector<std::string> opciones(argv + std::min(argc, 1), argv + argc);
    if (selvora::EsOrdenDeTerminal(opciones)) {
        const selvora::RelojDelSistema reloj;
        const selvora::ZonasDelSistema zonas;
        const selvora::CiudadesDelEscritorio ciudades(
            selvora::kListaDeCiudades, selvora::CatalogoDeCiudades(selvora::IdiomaDelPrograma()));
        const selvora::Ajustes ajustes = selvora::AjustesDelPrograma();
        const selvora::Contexto contexto{selvora::Fecha{std::chrono::floor<std::chrono::days>(reloj.Ahora())},
                                         selvora::LeerEleccionHoraria(ajustes, zonas, reloj.AhoraUniversal()),
                                         reloj.AhoraUniversal(),
                                         &zonas,
                                         selvora::UbicacionGuardada(ajustes),
                                         &ciudades};
        // The set-up above leaves the AVX registers in use: the calculation runs clean of them.
        selvora::LimpiarRegistrosAvx();
        const selvora::Respuesta respuesta = selvora::Responder(opciones, contexto);
        std::fwrite(respuesta.salida.data(), 1, respuesta.salida.size(), stdout);
        // A full disk or a closed pipe is a failure, not an answer.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            const std::string error = selvora::Traducir("Terminal", "no se pudo escribir la salida estándar");
            std::fprintf(stderr, "selvora: %s\n", error.c_str());
            return respuesta.estado == 0 ? 1 : respuesta.estado;
        }
        std::fputs(respuesta.errores.c_str(), stderr);
        return respuesta.estado;
    }

    std::vector<char*> argumentos = selvora::ArgumentosQt(argc, argv);
    int cuenta = static_cast<int>(argumentos.size()) - 1;
    selvora::GuardiaDePantalla guardia(selvora::AvisoSinPantalla(
        [](const char* nombre) { return std::string(qEnvironmentVariable(nombre).toLocal8Bit()); },
        opciones));
    QApplication app(cuenta, argumentos.data());
    guardia.Levantar();
    selvora::PrepararAplicacion(app);
    QApplication::setQuitOnLastWindowClosed(false);  // a hidden tray host keeps the program running

    // A second start hands over to the running program and ends.
    selvora::InstanciaUnica instancia;
    if (instancia.Reclamar() == selvora::InstanciaUnica::Resultado::kEntregada) return 0;

    const std::string carpeta = selvora::CarpetaConSeparador();
    selvora::SonidosAparte sonidos(carpeta);
    selvora::InicioSesionXdg inicio;
    // Here, not in a static, so the tray icon goes before the application does.
    selvora::BandejaQt bandeja;
    selvora::NotificacionesDBus notificaciones;
    selvora::RelojDelSistema reloj;
    selvora::ZonasDelSistema zonas;
    const selvora::CiudadesDelEscritorio ciudades(selvora::kListaDeCiudades,
                                                  selvora::CatalogoDeCiudades(selvora::IdiomaDelPrograma()));
    selvora::MensajesQt mensajes;
    selvora::LanzadorQt lanzador;
    selvora::Servicios servicios{sonidos,
                                 inicio,
                                 bandeja,
                                 notificaciones,
                                 reloj,
                                 zonas,
                                 ciudades,
                                 mensajes,
                                 lanzador,
                                 carpeta,
                                 selvora::AjustesDelPrograma()};

    selvora::Ventanas ventanas(servicios);
    QObject::connect(&ventanas, &selvora::Ventanas::SinVentanas, &app, &QApplication::quit);
    QObject::connect(&instancia, &selvora::InstanciaUnica::MostrarPedido, &ventanas,
                     &selvora::Ventanas::TraerAlFrente);
    ventanas.Mostrar<selvora::VentanaPrincipal>();
    // A notice missed while the program was not running, and the next one.
    ventanas.avisos().Revisar();
    return app.exec();
}

#include "ventanas.h"

#include <QFont>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include "platform/bandeja.h"
#include "platform/notificaciones.h"
#include "platform/recursos_compilados.h"
#include "platform/ventana_x11.h"
#include "services/idioma/traduccion_qt.h"
#include "ui/acerca_de.h"
#include "ui/anfitrion_bandeja.h"
#include "ui/avisos_de_fase.h"
#include "ui/ayuda.h"
#include "ui/lugares.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_luna_hoy.h"
#include "ui/ventana_principal.h"

#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace selvora {

Ventanas::Ventanas(Servicios& servicios) : servicios_(servicios), avisos_(new AvisosDeFase(this, servicios)) {
    connect(&servicios_.notificaciones, &Notificaciones::Activada, this, [this](const QString& ficha) {
        // A Wayland compositor lets a window come forward with the token the
        // click on the notification gave; Qt hands it over as it activates
        // the window. X11 window managers have no use for it.
        if (!ficha.isEmpty() && QGuiApplication::platformName() == "wayland")
            qputenv("XDG_ACTIVATION_TOKEN", ficha.toUtf8());
        TraerAlFrente();
    });
}

Ventanas::~Ventanas() {
    // Closing down: the windows go without running their unload handling.
    delete ayuda_;
    std::apply([](auto&... ventana) { (delete ventana.data(), ...); }, cargadas_);
}

void Ventanas::TraerAlFrente() {
    QWidget* ventana = Cargada<VentanaConsulta>() && !Cargada<VentanaPrincipal>()
                           ? static_cast<QWidget*>(Cargada<VentanaConsulta>())
                           : Mostrar<VentanaPrincipal>();
    ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

VentanaLunaHoy* Ventanas::MostrarLunaHoy() {
    VentanaLunaHoy* ventana = Mostrar<VentanaLunaHoy>(Sitio::JuntoAlPanel);
    ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    ventana->raise();
    ventana->activateWindow();
    return ventana;
}

void Ventanas::LugarCambiado() {
    if (VentanaLunaHoy* luna = Cargada<VentanaLunaHoy>()) luna->TomarLugar();
    if (VentanaPrincipal* panel = Cargada<VentanaPrincipal>()) panel->LugarCambiado();
}

void Ventanas::EleccionCambiada() {
    if (VentanaPrincipal* panel = Cargada<VentanaPrincipal>()) panel->TomarEleccion();
    LugarCambiado();
    if (AnfitrionBandeja* anfitrion = Cargada<AnfitrionBandeja>()) anfitrion->TomarPais();
    avisos_->Revisar();
}

void Ventanas::Salir() {
    servicios_.bandeja.Quitar();
    emit SinVentanas();
}

void Ventanas::Colocar(QWidget& ventana, Sitio sitio) {
    QWidget* panel = PanelAbierto();
    if (panel == &ventana) panel = nullptr;
    switch (sitio) {
        case Sitio::Propio:
            return;
        case Sitio::EnLugarDelPanel:
            if (!panel) return;
            lugarDelPanel_ = panel->pos();
            ventana.move(*lugarDelPanel_);
            return;
        case Sitio::DondeEstabaElPanel:
            // Placed before it is shown, so that it does not appear centred first.
            if (lugarDelPanel_) ventana.move(*lugarDelPanel_);
            return;
        case Sitio::AlLadoDelPanel:
        case Sitio::JuntoAlPanel:
            // Where that window, always on top, does not cover it; beside
            // it, belonging to it so that it can come in front, or as a
            // window of its own, which the taskbar lists.
            if (!panel || ventana.isVisible()) return;
            {
                // With no room beside it, a window of its own goes over the
                // panel, and has to belong to it as well to come in front.
                bool delPanel = sitio == Sitio::AlLadoDelPanel;
                if (const QScreen* pantalla = panel->screen()) {
                    const int titulo = ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight);
                    const QRect lugar = AlLadoDe(panel->frameGeometry(), ventana.size() + QSize(0, titulo),
                                                 pantalla->availableGeometry());
                    ventana.setGeometry(lugar.adjusted(0, titulo, 0, 0));
                    delPanel = delPanel || lugar.intersects(panel->frameGeometry());
                }
                if (delPanel) {
                    ventana.winId();
                    ventana.windowHandle()->setTransientParent(panel->windowHandle());
                }
            }
            return;
    }
}

AnfitrionBandeja* Ventanas::CargarAnfitrion() {
    if (AnfitrionBandeja* cargado = Cargada<AnfitrionBandeja>()) {
        cargado->TomarPais();
        return cargado;
    }
    auto* host = new AnfitrionBandeja(*this, servicios_);
    if (!host->Cargar()) {
        delete host;
        return nullptr;
    }
    std::get<QPointer<AnfitrionBandeja>>(cargadas_) = host;
    Vigilar(host);
    return host;
}

QWidget* Ventanas::PanelAbierto() const {
    if (VentanaPrincipal* principal = Cargada<VentanaPrincipal>()) return principal;
    return Cargada<VentanaConsulta>();
}

namespace {
// The help page in the program's language ("manual.pt_BR.hlp") where the
// program folder has it; the Spanish "manual.hlp" otherwise.
std::string ManualDelIdioma(const std::string& carpeta) {
    const Idioma idioma = IdiomaDelPrograma();
    if (idioma != Idioma::kEspanol) {
        const std::string traducido = carpeta + "manual." + std::string(CodigoDeIdioma(idioma)) + ".hlp";
        if (::access(traducido.c_str(), R_OK) == 0) return traducido;
    }
    return carpeta + "manual.hlp";
}
}  // namespace

void Ventanas::PanelEnLaEsquina() {
    if (VentanaPrincipal* principal = Cargada<VentanaPrincipal>()) {
        principal->move(0, 0);
        principal->raise();
    }
}

VentanaAyuda* Ventanas::ayuda() const {
    return ayuda_;
}

VentanaAyuda* Ventanas::MostrarAyuda() {
    // The help is a viewer beside the program, not one of its windows: it
    // does not keep the program running on its own.
    if (!ayuda_) ayuda_ = new VentanaAyuda(ManualDelIdioma(servicios_.carpeta));
    Colocar(*ayuda_, Sitio::AlLadoDelPanel);
    ayuda_->show();
    ayuda_->raise();
    ayuda_->activateWindow();
    return ayuda_;
}

bool Ventanas::HayVentanasCargadas() const {
    // The hidden tray host counts: it keeps the program running.
    return std::apply([](const auto&... ventana) { return (!ventana.isNull() || ...); }, cargadas_);
}

bool Ventanas::HayVentanasEnPantalla() const {
    // Every window of the list that is a widget, as Cargada sees it (one in the
    // middle of its unload is gone); the hidden tray host is none.
    const auto enPantalla = [this]<class V>(const QPointer<V>&) {
        if constexpr (std::is_base_of_v<QWidget, V>) return Cargada<V>() != nullptr;
        return false;
    };
    return std::apply([&](const auto&... ventana) { return (enPantalla(ventana) || ...); }, cargadas_);
}

void Ventanas::Vigilar(QObject* ventana) {
    connect(ventana, &QObject::destroyed, this, &Ventanas::VentanaDescargada);
}

void Ventanas::ArteLeido() {
    SoltarRecursos(":/arte");
}

namespace {
// A window unloaded frees its widgets and pictures in the middle of the
// heap, where the allocator keeps them; a program that lives on in the
// notification area all day gives those pages back to the system.
// With no window left on screen, Qt's caches go too: the font faces, their
// shaping tables and glyphs, and the style's pictures; and so do the pages of
// the program file that hold the windows' pictures. The next window reads
// them again as it first draws.
void DevolverMemoria(bool sinVentanas) {
    if (sinVentanas) {
        QPixmapCache::clear();
        QFont::cleanup();
        SoltarRecursos(":/arte");
        SoltarRecursos(":/luna");
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
}  // namespace

void Ventanas::VentanaDescargada() {
    // QPointer clears itself after `destroyed` has been delivered; look again
    // once the event loop comes back, once for windows unloaded together (the
    // main window and the tray host), so the program ends once.
    if (comprobando_) return;
    comprobando_ = true;
    QTimer::singleShot(0, this, [this] {
        comprobando_ = false;
        if (HayVentanasCargadas()) {
            DevolverMemoria(!HayVentanasEnPantalla() && !ayuda_);
            return;
        }
        delete ayuda_;
        emit SinVentanas();
    });
}

}  // namespace selvora

#include "moc_ventanas.cpp"  // Qt's meta-object code, compiled here rather than apart

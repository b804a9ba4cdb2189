#include "ventanas.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/bandeja.h"
#include "platform/ventana_x11.h"
#include "ui/acerca_de.h"
#include "ui/anfitrion_bandeja.h"
#include "ui/ayuda.h"
#include "ui/lugares.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_principal.h"

#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace selvora {

Ventanas::Ventanas(Servicios& servicios) : servicios_(servicios) {}

Ventanas::~Ventanas() {
    // Closing down: the windows go without running their unload handling.
    delete ayuda_;
    delete acercaDe_;
    delete principal_;
    delete consulta_;
    delete anfitrion_;
}

VentanaPrincipal* Ventanas::MostrarPrincipal() {
    if (!principal()) {
        principal_ = new VentanaPrincipal(*this, servicios_);
        Vigilar(principal_);
    }
    principal_->show();
    return principal_;
}

VentanaConsulta* Ventanas::MostrarConsulta() {
    if (!consulta_) {
        consulta_ = new VentanaConsulta(*this, servicios_);
        Vigilar(consulta_);
    }
    consulta_->show();
    return consulta_;
}

void Ventanas::TraerAlFrente() {
    QWidget* ventana =
        consulta_ && !principal() ? static_cast<QWidget*>(consulta_.data()) : MostrarPrincipal();
    ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void Ventanas::Salir() {
    servicios_.bandeja.Quitar();
    emit SinVentanas();
}

AnfitrionBandeja* Ventanas::CargarAnfitrion() {
    if (anfitrion_) {
        anfitrion_->TomarPais();
        return anfitrion_;
    }
    auto* host = new AnfitrionBandeja(*this, servicios_);
    if (!host->Cargar()) {
        delete host;
        return nullptr;
    }
    anfitrion_ = host;
    Vigilar(anfitrion_);
    return anfitrion_;
}

void Ventanas::DescargarAnfitrion() {
    // Never from the host's own handlers, so it can go at once.
    delete anfitrion_;
}

AnfitrionBandeja* Ventanas::anfitrion() const {
    return anfitrion_;
}

AcercaDe* Ventanas::MostrarAcercaDe() {
    if (!acercaDe_) {
        acercaDe_ = new AcercaDe(*this, servicios_);
        Vigilar(acercaDe_);
        // On Wayland the box cannot put the main window in the corner: it
        // belongs to the main window instead, so the compositor keeps it
        // with the window it covers and the two come forward together.
        if (WaylandNativo() && principal()) {
            acercaDe_->winId();
            acercaDe_->windowHandle()->setTransientParent(principal()->windowHandle());
        }
    }
    acercaDe_->show();
    acercaDe_->raise();
    return acercaDe_;
}

VentanaAyuda* Ventanas::MostrarAyuda() {
    // The help is a viewer beside the program, not one of its windows: it
    // does not keep the program running on its own.
    if (!ayuda_) ayuda_ = new VentanaAyuda(servicios_.carpeta + "manual.hlp");
    // Beside the panel that asked for it, where that window, always on top,
    // does not cover it; and belonging to it, so that it can come in front.
    QWidget* panel = principal() ? static_cast<QWidget*>(principal()) : consulta_.data();
    if (panel && !ayuda_->isVisible()) {
        ayuda_->winId();
        ayuda_->windowHandle()->setTransientParent(panel->windowHandle());
        if (const QScreen* pantalla = panel->screen()) {
            const int titulo = ayuda_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            const QRect lugar = AlLadoDe(panel->frameGeometry(), ayuda_->size() + QSize(0, titulo),
                                         pantalla->availableGeometry());
            ayuda_->setGeometry(lugar.adjusted(0, titulo, 0, 0));
        }
    }
    ayuda_->show();
    ayuda_->raise();
    ayuda_->activateWindow();
    return ayuda_;
}

VentanaPrincipal* Ventanas::principal() const {
    // A main window in the middle of its unload is gone already: showing the
    // main window then builds a new one.
    return principal_ && !principal_->Descargado() ? principal_.data() : nullptr;
}
VentanaConsulta* Ventanas::consulta() const {
    return consulta_;
}
AcercaDe* Ventanas::acercaDe() const {
    return acercaDe_;
}
VentanaAyuda* Ventanas::ayuda() const {
    return ayuda_;
}

bool Ventanas::HayVentanasCargadas() const {
    if (anfitrion_) return true;  // the hidden tray host keeps the program running
    return principal_ || consulta_ || acercaDe_;
}

void Ventanas::Vigilar(QObject* ventana) {
    connect(ventana, &QObject::destroyed, this, &Ventanas::VentanaDescargada);
}

namespace {
// A window unloaded frees its widgets and pictures in the middle of the
// heap, where the allocator keeps them; a program that lives on in the
// notification area all day gives those pages back to the system.
void DevolverMemoria() {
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
            DevolverMemoria();
            return;
        }
        delete ayuda_;
        emit SinVentanas();
    });
}

}  // namespace selvora

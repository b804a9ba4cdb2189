#include "ventanas.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/ayuda.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/frm_about.h"
#include "ui/lugares.h"
#include "ui/ventana_x11.h"

#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace selvora {

Ventanas::Ventanas(Servicios& servicios) : servicios_(servicios) {}

Ventanas::~Ventanas() {
    // Closing down: the windows go without running their unload handling.
    delete ayuda_;
    delete acercaDe_;
    delete form1_;
    delete form2_;
    delete form3_;
}

Form1* Ventanas::MostrarForm1() {
    if (!form1()) {
        form1_ = new Form1(*this, servicios_);
        Vigilar(form1_);
    }
    form1_->show();
    return form1_;
}

Form2* Ventanas::MostrarForm2() {
    if (!form2_) {
        form2_ = new Form2(*this, servicios_);
        Vigilar(form2_);
    }
    form2_->show();
    return form2_;
}

void Ventanas::TraerAlFrente() {
    QWidget* ventana = form2_ && !form1() ? static_cast<QWidget*>(form2_.data()) : MostrarForm1();
    ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void Ventanas::Salir() {
    servicios_.icono.QuitarIcono();
    emit SinVentanas();
}

Form3* Ventanas::CargarForm3() {
    if (form3_) {
        form3_->TomarPais();
        return form3_;
    }
    auto* host = new Form3(*this, servicios_);
    if (!host->Cargar()) {
        delete host;
        return nullptr;
    }
    form3_ = host;
    Vigilar(form3_);
    return form3_;
}

void Ventanas::DescargarForm3() {
    // Never from the host's own handlers, so it can go at once.
    delete form3_;
}

Form3* Ventanas::form3() const {
    return form3_;
}

FrmAbout* Ventanas::MostrarAcercaDe() {
    if (!acercaDe_) {
        acercaDe_ = new FrmAbout(*this, servicios_);
        Vigilar(acercaDe_);
        // On Wayland the box cannot put the main window in the corner: it
        // belongs to the main window instead, so the compositor keeps it
        // with the window it covers and the two come forward together.
        if (WaylandNativo() && form1()) {
            acercaDe_->winId();
            acercaDe_->windowHandle()->setTransientParent(form1()->windowHandle());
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
    QWidget* panel = form1() ? static_cast<QWidget*>(form1()) : form2_.data();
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

Form1* Ventanas::form1() const {
    // A main window in the middle of its unload is gone already: showing the
    // main window then builds a new one.
    return form1_ && !form1_->Descargado() ? form1_.data() : nullptr;
}
Form2* Ventanas::form2() const {
    return form2_;
}
FrmAbout* Ventanas::acercaDe() const {
    return acercaDe_;
}
VentanaAyuda* Ventanas::ayuda() const {
    return ayuda_;
}

bool Ventanas::HayVentanasCargadas() const {
    if (form3_) return true;  // the hidden tray host keeps the program running
    return form1_ || form2_ || acercaDe_;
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

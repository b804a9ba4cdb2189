#include "platform/area_notificacion_qt.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "platform/area_presente.h"

namespace selvora {

AreaNotificacionQt::AreaNotificacionQt(std::function<bool()> hayTray) : hayTray_(std::move(hayTray)) {
    if (!hayTray_) hayTray_ = [] { return HayObservadorSni() || HayBandejaXEmbed(); };
}

AreaNotificacionQt::~AreaNotificacionQt() {
    delete icono_;
}

bool AreaNotificacionQt::HayArea() {
    if (!elegida_) elegida_ = hayTray_();
    return elegida_;
}

int AreaNotificacionQt::MensajeDeActivacion(QSystemTrayIcon::ActivationReason razon) {
    switch (razon) {
        case QSystemTrayIcon::Trigger:
            return WM_LBUTTONUP;
        case QSystemTrayIcon::DoubleClick:
            return WM_LBUTTONDBLCLK;
        case QSystemTrayIcon::Context:
            return WM_RBUTTONUP;
        case QSystemTrayIcon::MiddleClick:
            return WM_MBUTTONUP;
        default:
            return 0;
    }
}

void AreaNotificacionQt::Activado(QSystemTrayIcon::ActivationReason razon) {
    // A StatusNotifierItem tray reports a left click once the button is up.
    // An XEmbed icon is a small window of our own, and Qt reports the click
    // as soon as the button goes down on it: the click is then its release
    // over the icon, which the event filter waits for.
    const bool botonAbajo = QGuiApplication::mouseButtons() & Qt::LeftButton;
    if (razon == QSystemTrayIcon::Trigger && botonAbajo) {
        esperandoSoltar_ = true;
        return;
    }
    if (razon == QSystemTrayIcon::DoubleClick && botonAbajo) esperandoSoltar_ = true;
    Enviar(MensajeDeActivacion(razon));
}

bool AreaNotificacionQt::eventFilter(QObject*, QEvent* e) {
    if (!esperandoSoltar_ || e->type() != QEvent::MouseButtonRelease) return false;
    const auto* raton = static_cast<const QMouseEvent*>(e);
    if (raton->button() != Qt::LeftButton) return false;
    esperandoSoltar_ = false;
    // The icon's window holds the pointer while the button is down, so the
    // release comes to it wherever the pointer is: only over the icon is it a click.
    if (icono_ && icono_->geometry().contains(raton->globalPosition().toPoint())) Enviar(WM_LBUTTONUP);
    return false;
}

void AreaNotificacionQt::Mostrar(const RegistroIcono& registro) {
    // Shown even while no tray exists: Qt docks the icon when a tray appears.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    icono_ = new QSystemTrayIcon(this);
    connect(icono_, &QSystemTrayIcon::activated, this, &AreaNotificacionQt::Activado);
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        connect(menu_->addAction("Mostrar Selvora"), &QAction::triggered, this,
                [this] { EnviarMenu(&VentanaIcono::MenuMostrar); });
        menu_->addSeparator();
        connect(menu_->addAction("Salir"), &QAction::triggered, this,
                [this] { EnviarMenu(&VentanaIcono::MenuSalir); });
    }
    icono_->setContextMenu(menu_.get());
    Actualizar(registro);
    icono_->show();
}

void AreaNotificacionQt::Actualizar(const RegistroIcono& registro) {
    ventana_ = registro.hWnd;
    icono_->setIcon(registro.hIcon);
    icono_->setToolTip(QString::fromStdString(registro.Tip()));
}

void AreaNotificacionQt::Ocultar() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    esperandoSoltar_ = false;
    icono_->hide();
    // Later, in case the removal comes from a handler of the icon's own signal.
    icono_->deleteLater();
    icono_ = nullptr;
}

void AreaNotificacionQt::Enviar(int mensaje) {
    if (mensaje == 0 || ventana_.isNull()) return;
    // Later, as Windows posts the callback message: the window acts after the
    // tray's event returns. Not at all if the window is gone by then.
    QTimer::singleShot(0, ventana_.data(),
                       [ventana = ventana_.data(), mensaje] { ventana->MensajeIcono(mensaje); });
}

void AreaNotificacionQt::EnviarMenu(void (VentanaIcono::*orden)()) {
    // Later too: "Salir" removes the icon whose menu is still returning.
    if (ventana_.isNull()) return;
    QTimer::singleShot(0, ventana_.data(), [ventana = ventana_.data(), orden] { (ventana->*orden)(); });
}

}  // namespace selvora

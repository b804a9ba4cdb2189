#include "services/area_notificacion_qt.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace selvora {

AreaNotificacionQt::~AreaNotificacionQt() {
    delete icono_;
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

namespace {

bool EsPulsacionIzquierda(const QEvent& e) {
    return e.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(e).button() == Qt::LeftButton;
}

bool EsClicIzquierdo(const QEvent& e, const QRect& icono) {
    if (e.type() != QEvent::MouseButtonRelease) return false;
    const auto& raton = static_cast<const QMouseEvent&>(e);
    return raton.button() == Qt::LeftButton && icono.contains(raton.position().toPoint());
}

}  // namespace

bool AreaNotificacionQt::eventFilter(QObject* objeto, QEvent* e) {
    // In an XEmbed tray the icon is a small window of our own, and Qt reports
    // a left click as soon as the button goes down. The click is its release
    // over the icon: the press is held back and the release reported. Under
    // StatusNotifierItem the tray itself reports the click, on release.
    // A double click goes on to Qt, which reports it as such.
    const QEvent::Type tipo = e->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease) return false;
    auto* ventana = qobject_cast<QWidget*>(objeto);
    if (!ventana || !ventana->inherits("QSystemTrayIconSys")) return false;
    if (EsPulsacionIzquierda(*e)) return true;
    if (EsClicIzquierdo(*e, ventana->rect())) Enviar(WM_LBUTTONUP);
    return false;
}

void AreaNotificacionQt::Mostrar(const RegistroIcono& registro) {
    // Shown even while no tray exists: Qt docks the icon when a tray appears.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    icono_ = new QSystemTrayIcon(this);
    connect(icono_, &QSystemTrayIcon::activated, this, &AreaNotificacionQt::Activado);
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
    icono_->hide();
    // Later, in case the removal comes from a handler of the icon's own signal.
    icono_->deleteLater();
    icono_ = nullptr;
}

void AreaNotificacionQt::Activado(QSystemTrayIcon::ActivationReason razon) {
    Enviar(MensajeDeActivacion(razon));
}

void AreaNotificacionQt::Enviar(int mensaje) {
    if (mensaje == 0 || ventana_.isNull()) return;
    // Posted, as Windows posts the callback message: the window acts after the tray's event returns.
    QCoreApplication::postEvent(ventana_.data(), new EventoIcono(mensaje));
}

}  // namespace selvora

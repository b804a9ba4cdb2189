#include "services/area_notificacion_qt.h"

#include <QCoreApplication>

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

void AreaNotificacionQt::Mostrar(const RegistroIcono& registro) {
    // Shown even while no tray exists: Qt docks the icon when a tray appears.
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
    icono_->hide();
    // Later, in case the removal comes from a handler of the icon's own signal.
    icono_->deleteLater();
    icono_ = nullptr;
}

void AreaNotificacionQt::Activado(QSystemTrayIcon::ActivationReason razon) {
    int mensaje = MensajeDeActivacion(razon);
    if (mensaje == 0 || ventana_.isNull()) return;
    // Posted, as Windows posts the callback message: the window acts after the tray's signal returns.
    QCoreApplication::postEvent(ventana_.data(), new EventoIcono(mensaje));
}

}  // namespace selvora

// The notification area on Linux: one QSystemTrayIcon (StatusNotifierItem or
// XEmbed, as Qt finds), created when the icon is added and removed with it.
#pragma once

#include "services/module4.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

namespace selvora {

class AreaNotificacionQt : public QObject, public AreaNotificacionBase {
    Q_OBJECT
  public:
    AreaNotificacionQt() = default;
    ~AreaNotificacionQt() override;

    /// The tray icon while one is shown, for tests.
    QSystemTrayIcon* IconoVisible() const { return icono_; }

    /// Maps a tray activation to the mouse message the icon's window gets:
    /// a left click (Trigger) is WM_LBUTTONUP; 0 for none.
    static int MensajeDeActivacion(QSystemTrayIcon::ActivationReason razon);

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void Mostrar(const RegistroIcono& registro) override;
    void Actualizar(const RegistroIcono& registro) override;
    void Ocultar() override;

  private:
    void Activado(QSystemTrayIcon::ActivationReason razon);
    void Enviar(int mensaje);

    QSystemTrayIcon* icono_ = nullptr;
    QPointer<VentanaIcono> ventana_;  // a window destroyed meanwhile gets nothing
    bool esperandoSoltar_ = false;    // the left button went down on an XEmbed icon
};

}  // namespace selvora

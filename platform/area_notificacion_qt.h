// The notification area on Linux: one QSystemTrayIcon (StatusNotifierItem or
// XEmbed, as Qt finds), created when the icon is added and removed with it.
// The icon has a menu, "Mostrar Selvora" and "Salir": trays that speak
// StatusNotifierItem expect one, and it is the way to end a program that
// lives in the tray without changing how it starts.
#pragma once

#include "platform/module4.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QMenu;

namespace selvora {

class AreaNotificacionQt : public QObject, public AreaNotificacionBase {
    Q_OBJECT
  public:
    /// `hayTray` says whether a notification area is there now; by default a
    /// StatusNotifierItem watcher or an XEmbed tray.
    explicit AreaNotificacionQt(std::function<bool()> hayTray = {});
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
    /// Before the first icon: is a tray there? Afterwards Qt follows the
    /// tray it chose, as it comes and goes.
    bool HayArea() override;

  private:
    void Activado(QSystemTrayIcon::ActivationReason razon);
    void Enviar(int mensaje);
    void EnviarMenu(void (VentanaIcono::*orden)());

    QSystemTrayIcon* icono_ = nullptr;
    std::unique_ptr<QMenu> menu_;
    std::function<bool()> hayTray_;
    bool elegida_ = false;            // Qt has made its choice of tray
    QPointer<VentanaIcono> ventana_;  // a window destroyed meanwhile gets nothing
    bool esperandoSoltar_ = false;    // the left button went down on an XEmbed icon
};

}  // namespace selvora

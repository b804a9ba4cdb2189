// The program's icon in the notification area: one picture with a tool-tip,
// a left click that brings the program back, and a menu that opens with the
// tool-tip's text (greyed) above "Mostrar Selvora", "La Luna hoy", the
// program's check items and "Salir".
#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/area_presente.h"

class QAction;
class QIcon;
class QMenu;

namespace selvora {

class Bandeja : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    /// Shows the icon with `consejo` as its tool-tip, or changes both when it
    /// is shown already. False, with nothing shown, while the desktop has no
    /// notification area: the caller asks again later.
    virtual bool Mostrar(const QIcon& icono, const std::string& consejo) = 0;
    /// Removes the icon; harmless when none is shown.
    virtual void Quitar() = 0;
    /// True while the icon is shown.
    virtual bool Visible() const = 0;
    /// True while the desktop offers a notification area: an icon shown now
    /// would be seen.
    virtual bool HayArea() const = 0;

    /// A check item of the menu: its caption and whether it is ticked.
    struct Opcion {
        QString texto;
        bool marcada = false;
        bool operator==(const Opcion&) const = default;
    };
    /// The menu's check items, between "Mostrar Selvora" and "Salir",
    /// replacing those it had.
    virtual void PonerOpciones(const std::vector<Opcion>& opciones) = 0;

  signals:
    /// The left button came up over the icon (on a StatusNotifierItem tray:
    /// the item was activated). Sent once the tray's own event has returned.
    void Pulsada();
    /// "Mostrar Selvora" in the icon's menu, once the menu has returned.
    void MostrarPedido();
    /// "La Luna hoy" in the icon's menu, once the menu has returned.
    void LunaHoyPedida();
    /// "Salir" in the icon's menu, once the menu has returned.
    void SalirPedido();
    /// Check item `indice` of the menu ticked or unticked, once the menu has returned.
    void OpcionCambiada(int indice, bool marcada);
};

/// The icon on Linux: one QSystemTrayIcon, StatusNotifierItem or XEmbed as Qt
/// finds, made when the icon is first shown and removed with it.
class BandejaQt : public Bandeja {
    Q_OBJECT
  public:
    /// `hayBandeja` says whether the desktop offers a notification area now.
    explicit BandejaQt(std::function<bool()> hayBandeja = HayAreaDeNotificacion);
    ~BandejaQt() override;

    bool Mostrar(const QIcon& icono, const std::string& consejo) override;
    void Quitar() override;
    bool Visible() const override { return icono_ != nullptr; }
    bool HayArea() const override { return hayBandeja_(); }
    void PonerOpciones(const std::vector<Opcion>& opciones) override;

    /// The tray icon while one is shown, for tests.
    QSystemTrayIcon* IconoQt() const { return icono_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    void Activada(QSystemTrayIcon::ActivationReason razon);
    void Avisar(void (Bandeja::*senal)());
    void MostrarOpciones();

    QSystemTrayIcon* icono_ = nullptr;
    std::unique_ptr<QMenu> menu_;
    QAction* consejoEnMenu_ = nullptr;  // the menu's first, greyed entry
    QAction* antesDeSalir_ = nullptr;   // the separator the check items go above
    std::vector<Opcion> opciones_;
    std::vector<QAction*> itemsOpciones_;
    std::function<bool()> hayBandeja_;
    bool elegida_ = false;          // Qt has made its one choice of tray protocol
    bool esperandoSoltar_ = false;  // the left button went down on an XEmbed icon
};

}  // namespace selvora

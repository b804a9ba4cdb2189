// Module Module4: the notification icon calls AgregarIcono,
// CambiarIcono and QuitarIcono on the one icon record of the process, over a
// notification area that stands in for Shell_NotifyIconA.
#pragma once

#include <QIcon>
#include <QObject>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace selvora {

/// Mouse messages as Windows numbers them, as the icon's window receives them.
inline constexpr int WM_MOUSEMOVE = 0x200;      // 512
inline constexpr int WM_LBUTTONDOWN = 0x201;    // 513
inline constexpr int WM_LBUTTONUP = 0x202;      // 514: a left click on the icon
inline constexpr int WM_LBUTTONDBLCLK = 0x203;  // 515
inline constexpr int WM_RBUTTONUP = 0x205;      // 517
inline constexpr int WM_MBUTTONUP = 0x208;      // 520

/// Shell_NotifyIconA's messages.
inline constexpr std::uint32_t NIM_ADD = 0;
inline constexpr std::uint32_t NIM_MODIFY = 1;
inline constexpr std::uint32_t NIM_DELETE = 2;

/// The window that receives the icon's mouse messages: the record's hWnd. It
/// is never shown; it only listens.
class VentanaIcono : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    /// One mouse message on the icon: WM_LBUTTONUP (514) for a left click,
    /// whatever the tray protocol. It comes once the tray's own event has
    /// returned, as a posted message does.
    virtual void MensajeIcono(int mensaje) = 0;
    /// The icon's menu: "Mostrar Selvora" and "Salir". A window with no use
    /// for them leaves them be.
    virtual void MenuMostrar() {}
    virtual void MenuSalir() {}
};

/// The icon record, NOTIFYICONDATAA in its 88-byte form: zero until the first AgregarIcono.
struct RegistroIcono {
    std::uint32_t cbSize = 0;
    VentanaIcono* hWnd = nullptr;  ///< the window that receives the icon's mouse messages
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    QIcon hIcon;
    std::array<char, 64> szTip{};  ///< code page 1252, zero-terminated

    /// The tool-tip as UTF-8.
    std::string Tip() const;
};

/// Shell_NotifyIconA: carries out one message on the record; false when refused.
class AreaNotificacion {
  public:
    virtual ~AreaNotificacion() = default;
    virtual bool NotificarIcono(std::uint32_t mensaje, const RegistroIcono& registro) = 0;
};

/// The shell's rules for one program: NIM_ADD is refused while an icon is
/// shown; NIM_MODIFY and NIM_DELETE apply only to the icon identified by the
/// record's hWnd and uID, and are refused when it is not shown. Subclasses
/// show, update and hide the icon.
class AreaNotificacionBase : public AreaNotificacion {
  public:
    bool NotificarIcono(std::uint32_t mensaje, const RegistroIcono& registro) override;
    /// True while an icon is shown.
    bool IconoPresente() const { return presente_; }

  protected:
    /// The icon is gone without a NIM_DELETE (the shell restarted, the tray went away).
    void OlvidarIcono() { presente_ = false; }
    /// False while there is no notification area to show an icon in: NIM_ADD
    /// is refused then, as a shell that is not running refuses it, and the
    /// caller's next add tries again.
    virtual bool HayArea() { return true; }
    virtual void Mostrar(const RegistroIcono& registro) = 0;
    virtual void Actualizar(const RegistroIcono& registro) = 0;
    virtual void Ocultar() = 0;

  private:
    bool presente_ = false;
    const VentanaIcono* ventanaIcono_ = nullptr;
    std::uint32_t id_ = 0;
};

/// Module4: the icon record and its three procedures.
class IconoNotificacion {
  public:
    explicit IconoNotificacion(AreaNotificacion& area) : area_(area) {}

    /// Fills the whole record (size 88, id 1, flags 7, callback message 512,
    /// the window, the icon, the tool-tip cut to 62 characters) and asks the
    /// area to add the icon; refused, silently, while the icon exists.
    void AgregarIcono(VentanaIcono* ventana, const QIcon& icono, const std::string& tip);
    /// Changes the record's icon and applies the record again (icon and
    /// tool-tip of the last AgregarIcono); does nothing once the icon is gone.
    void CambiarIcono(const QIcon& icono);
    /// Removes the icon of the record; harmless when there is none.
    void QuitarIcono();

    /// The record as the last call left it.
    const RegistroIcono& Registro() const { return registro_; }

  private:
    AreaNotificacion& area_;
    RegistroIcono registro_;
    // The tool-tip last put in the record: the tray host adds the icon every
    // second with the same text, converted once.
    std::optional<std::string> tipCopiado_;
};

}  // namespace selvora

// Desktop notifications: a few lines and a picture that the desktop shows for
// a moment in a corner of the screen, and keeps in its list. Clicking one
// brings the program to the front.
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>

#include <map>
#include <string>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace selvora {

class Notificaciones : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    /// Shows `titulo` in bold over `texto`, with `imagen` beside them.
    /// Returns at once; with nobody on the desktop to show it, nothing is
    /// shown and nothing is said.
    virtual void Mostrar(const std::string& titulo, const std::string& texto, const QImage& imagen) = 0;

  signals:
    /// The user clicked one of our notifications. `fichaActivacion` is the
    /// token the desktop gave for raising our window (xdg-activation on
    /// Wayland, a startup id on X11); empty when it gave none.
    void Activada(const QString& fichaActivacion);
};

/// The side, in pixels, of the picture a notification carries: what the
/// usual notification servers show at a scale of 100 % without scaling it.
inline constexpr int kLadoImagenNotificacion = 96;

/// Notifications through the desktop's notification server
/// (org.freedesktop.Notifications on the session bus). Each call is sent and
/// left: the answer is read when it comes, so a slow server never holds the
/// program, and no server at all loses that one notification only. A new
/// notification replaces ours that the server still shows, so the list
/// holds one phase at a time.
class NotificacionesDBus : public Notificaciones {
    Q_OBJECT
  public:
    /// `lado`: the picture is scaled, keeping its shape, to fit this square.
    explicit NotificacionesDBus(QDBusConnection bus = QDBusConnection::sessionBus(),
                                int lado = kLadoImagenNotificacion);
    ~NotificacionesDBus() override;

    void Mostrar(const std::string& titulo, const std::string& texto, const QImage& imagen) override;

  private slots:
    // The server's signals, which it sends to every client: only our ids count.
    void AccionInvocada(uint id, const QString& accion);
    void FichaRecibida(uint id, const QString& ficha);
    void Cerrada(uint id, uint razon);

  private:
    void Escuchar();
    void Respondida(QDBusPendingCallWatcher& llamada, uint reemplazada);
    void Olvidar();

    QDBusConnection bus_;
    int lado_;
    QDBusServiceWatcher* servidor_ = nullptr;
    // Our notifications the server shows, each with the activation token
    // it sent for it (the token comes just before the click).
    std::map<uint, QString> nuestras_;
    uint ultima_ = 0;  // the newest of them, which the next one replaces
};

}  // namespace selvora

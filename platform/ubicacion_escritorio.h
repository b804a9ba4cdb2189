// The desktop's location service: GeoClue2 on the system bus, asked once at
// city accuracy. Where the computer is, or why the desktop cannot say.
#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace selvora {

/// Why no location came.
enum class FalloUbicacion {
    kSinServicio,   ///< no location service on the system bus
    kDenegada,      ///< the service, or the user, refused
    kSinRespuesta,  ///< asked, and no location came in time (an offline machine)
};

class UbicacionDelEscritorio : public QObject {
    Q_OBJECT
  public:
    /// A request answered within `espera`, or failed.
    explicit UbicacionDelEscritorio(QObject* padre,
                                    std::chrono::milliseconds espera = std::chrono::seconds(20));
    ~UbicacionDelEscritorio() override;

    /// Asks the service; Hallada or Fallida follows, once. Asking again
    /// while a request is on its way changes nothing.
    void Pedir();

  signals:
    void Hallada(double latitud, double longitud);
    void Fallida(selvora::FalloUbicacion fallo);

  private slots:
    void Actualizada(const QDBusObjectPath& anterior, const QDBusObjectPath& nueva);

  private:
    void Fallar(FalloUbicacion fallo);
    void Terminar();  // stops the service's client, if one was started

    QTimer espera_;
    QString cliente_;  // the client's object path while a request is on its way
    bool pidiendo_ = false;
};

}  // namespace selvora

/*
 * Asks GeoClue2 on the system bus for one location through a chain of asynchronous calls:
 * GetClient on the manager yields a client path, the client gets a desktop id and accuracy and is
 * started, and its LocationUpdated signal leads to reading the new Location object's properties.
 * pidiendo_ marks a request in flight, and each reply checks it first, so answers that come after
 * success, failure or the timeout are dropped. Terminar closes every path: it stops the timer,
 * disconnects the signal and stops the client; Fallar adds the Fallida signal.
 */
#include "platform/ubicacion_escritorio.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace selvora {

namespace {

constexpr const char* kGeoClue = "org.freedesktop.GeoClue2";
constexpr const char* kCliente = "org.freedesktop.GeoClue2.Client";
constexpr const char* kPropiedades = "org.freedesktop.DBus.Properties";
// The desktop entry the service asks the user about, and its accuracy: a
// city is all the Moon's rise and set need.
constexpr const char* kEntradaEscritorio = "org.selvora.Selvora";
constexpr uint kPrecisionCiudad = 4;

QDBusMessage Llamada(const QString& objeto, const char* interfaz, const char* metodo) {
    return QDBusMessage::createMethodCall(kGeoClue, objeto, interfaz, metodo);
}

QDBusMessage Poner(const QString& cliente, const char* propiedad, const QVariant& valor) {
    QDBusMessage m = Llamada(cliente, kPropiedades, "Set");
    m << QString(kCliente) << QString(propiedad) << QVariant::fromValue(QDBusVariant(valor));
    return m;
}

FalloUbicacion FalloDe(const QDBusError& error) {
    // A refusal is recognised by Qt's error type or by any error name ending in ".AccessDenied";
    // every other error counts as no service.
    return error.type() == QDBusError::AccessDenied || error.name().endsWith(".AccessDenied")
               ? FalloUbicacion::kDenegada
               : FalloUbicacion::kSinServicio;
}

}  // namespace

UbicacionDelEscritorio::UbicacionDelEscritorio(QObject* padre, std::chrono::milliseconds espera)
    : QObject(padre) {
    espera_.setSingleShot(true);
    espera_.setInterval(espera);
    // Running out of time reports kSinRespuesta through Fallar, which also stops the client.
    connect(&espera_, &QTimer::timeout, this, [this] { Fallar(FalloUbicacion::kSinRespuesta); });
}

UbicacionDelEscritorio::~UbicacionDelEscritorio() {
    // Stops a client still running, so the service does not keep locating for an object that is
    // gone.
    Terminar();
}

void UbicacionDelEscritorio::Pedir() {
    // A second request while one is in flight emits nothing more; the first one's signal answers
    // both.
    if (pidiendo_) return;
    QDBusConnection bus = QDBusConnection::systemBus();
    // Without a system bus it fails at once, before the timer starts or pidiendo_ is set.
    if (!bus.isConnected()) {
        emit Fallida(FalloUbicacion::kSinServicio);
        return;
    }
    pidiendo_ = true;
    // Started before the first call, so the whole chain of steps shares one limit.
    espera_.start();
    // Each step once the one before has answered: a slow service never holds the window.
    auto* cliente =
        new QDBusPendingCallWatcher(bus.asyncCall(Llamada("/org/freedesktop/GeoClue2/Manager",
                                                          "org.freedesktop.GeoClue2.Manager", "GetClient")),
                                    this);
    connect(
        cliente, &QDBusPendingCallWatcher::finished, this, [this, bus](QDBusPendingCallWatcher* w) mutable {
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> respuesta = *w;
            // Already ended by the timer or an earlier failure: the client path is not kept and
            // nothing is emitted.
            if (!pidiendo_) return;
            if (respuesta.isError()) return Fallar(FalloDe(respuesta.error()));
            cliente_ = respuesta.value().path();
            bus.connect(kGeoClue, cliente_, kCliente, "LocationUpdated", this,
                        SLOT(Actualizada(QDBusObjectPath, QDBusObjectPath)));
            // Their replies are not read; they are sent before Start on the same connection.
            bus.asyncCall(Poner(cliente_, "DesktopId", QString(kEntradaEscritorio)));
            bus.asyncCall(Poner(cliente_, "RequestedAccuracyLevel", QVariant::fromValue(kPrecisionCiudad)));
            auto* inicio =
                new QDBusPendingCallWatcher(bus.asyncCall(Llamada(cliente_, kCliente, "Start")), this);
            connect(inicio, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w2) {
                w2->deleteLater();
                const QDBusPendingReply<> iniciado = *w2;
                // A successful Start does nothing here: the location arrives through
                // LocationUpdated.
                if (pidiendo_ && iniciado.isError()) Fallar(FalloDe(iniciado.error()));
            });
        });
}

void UbicacionDelEscritorio::Actualizada(const QDBusObjectPath&, const QDBusObjectPath& nueva) {
    if (!pidiendo_) return;
    QDBusMessage todas = Llamada(nueva.path(), kPropiedades, "GetAll");
    todas << QString("org.freedesktop.GeoClue2.Location");
    // Each update starts a read; the first valid one ends the request, and later reads then find
    // pidiendo_ false.
    auto* lectura = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(todas), this);
    connect(lectura, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QVariantMap> respuesta = *w;
        if (!pidiendo_) return;
        if (respuesta.isError()) return Fallar(FalloDe(respuesta.error()));
        bool latitudBien = false, longitudBien = false;
        const double latitud = respuesta.value().value("Latitude").toDouble(&latitudBien);
        const double longitud = respuesta.value().value("Longitude").toDouble(&longitudBien);
        // Missing or out-of-range coordinates, a latitude of 91 say, count as no answer.
        if (!latitudBien || !longitudBien || std::abs(latitud) > 90 || std::abs(longitud) > 180)
            return Fallar(FalloUbicacion::kSinRespuesta);
        // Ended before the signal, so a slot that calls Pedir again starts a fresh request.
        Terminar();
        emit Hallada(latitud, longitud);
    });
}

void UbicacionDelEscritorio::Fallar(FalloUbicacion fallo) {
    Terminar();
    emit Fallida(fallo);
}

void UbicacionDelEscritorio::Terminar() {
    espera_.stop();
    pidiendo_ = false;
    // Empty when GetClient never answered: there is no client to stop.
    if (cliente_.isEmpty()) return;
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.disconnect(kGeoClue, cliente_, kCliente, "LocationUpdated", this,
                   SLOT(Actualizada(QDBusObjectPath, QDBusObjectPath)));
    // Stop's reply is not awaited; the path is cleared at once.
    bus.asyncCall(Llamada(cliente_, kCliente, "Stop"));
    cliente_.clear();
}

}  // namespace selvora

#include "moc_ubicacion_escritorio.cpp"  // Qt's meta-object code, compiled here rather than apart

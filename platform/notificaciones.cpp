#include "platform/notificaciones.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>

namespace selvora {

namespace {

constexpr const char* kServicio = "org.freedesktop.Notifications";
constexpr const char* kRuta = "/org/freedesktop/Notifications";
constexpr const char* kInterfaz = "org.freedesktop.Notifications";

// The icon the desktop entry names.
constexpr const char* kIcono = "selvora";
constexpr const char* kTextoAccion = QT_TRANSLATE_NOOP("Notificaciones", "Mostrar Selvora");

}  // namespace

/// A picture as the notification server reads it ("image-data", iiibiiay):
/// rows of 8-bit red, green, blue and alpha.
struct ImagenNotificacion {
    int ancho = 0;
    int alto = 0;
    int bytesPorFila = 0;
    bool alfa = true;
    int bitsPorMuestra = 8;
    int canales = 4;
    QByteArray datos;
};

QDBusArgument& operator<<(QDBusArgument& argumento, const ImagenNotificacion& imagen) {
    argumento.beginStructure();
    argumento << imagen.ancho << imagen.alto << imagen.bytesPorFila << imagen.alfa << imagen.bitsPorMuestra
              << imagen.canales << imagen.datos;
    argumento.endStructure();
    return argumento;
}

const QDBusArgument& operator>>(const QDBusArgument& argumento, ImagenNotificacion& imagen) {
    argumento.beginStructure();
    argumento >> imagen.ancho >> imagen.alto >> imagen.bytesPorFila >> imagen.alfa >> imagen.bitsPorMuestra >>
        imagen.canales >> imagen.datos;
    argumento.endStructure();
    return argumento;
}

}  // namespace selvora

Q_DECLARE_METATYPE(selvora::ImagenNotificacion)

namespace selvora {

namespace {

ImagenNotificacion ComoImagenNotificacion(const QImage& original, int lado) {
    QImage imagen = original;
    if (imagen.width() > 0 && imagen.height() > 0 && qMax(imagen.width(), imagen.height()) != lado)
        imagen = imagen.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Straight, not premultiplied, alpha, bytes in the order the server reads them.
    imagen = imagen.convertToFormat(QImage::Format_RGBA8888);
    ImagenNotificacion datos;
    datos.ancho = imagen.width();
    datos.alto = imagen.height();
    datos.bytesPorFila = static_cast<int>(imagen.bytesPerLine());
    datos.datos = QByteArray(reinterpret_cast<const char*>(imagen.constBits()), imagen.sizeInBytes());
    return datos;
}

}  // namespace

NotificacionesDBus::NotificacionesDBus(QDBusConnection bus, int lado) : bus_(std::move(bus)), lado_(lado) {
    qDBusRegisterMetaType<ImagenNotificacion>();
}

void NotificacionesDBus::Escuchar() {
    // Only from our first notification on: the server tells every listener
    // of every program's clicks and closes, which would wake a program that
    // never notifies. Given by name, the server's signals reach us from
    // whoever serves it, also from a server that starts after us.
    bus_.connect(kServicio, kRuta, kInterfaz, "ActionInvoked", this, SLOT(AccionInvocada(uint, QString)));
    bus_.connect(kServicio, kRuta, kInterfaz, "ActivationToken", this, SLOT(FichaRecibida(uint, QString)));
    bus_.connect(kServicio, kRuta, kInterfaz, "NotificationClosed", this, SLOT(Cerrada(uint, uint)));
    // A new server counts its ids afresh: ours from the one before would
    // be another program's notifications there.
    servidor_ = new QDBusServiceWatcher(kServicio, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(servidor_, &QDBusServiceWatcher::serviceOwnerChanged, this, &NotificacionesDBus::Olvidar);
}

NotificacionesDBus::~NotificacionesDBus() = default;

void NotificacionesDBus::Mostrar(const std::string& titulo, const std::string& texto, const QImage& imagen) {
    if (!servidor_) Escuchar();
    QVariantMap pistas;
    // How the server finds our name and icon in the desktop's menus, and
    // groups our notifications under them: the desktop entry the program
    // gives as its own.
    if (!QGuiApplication::desktopFileName().isEmpty())
        pistas.insert("desktop-entry", QGuiApplication::desktopFileName());
    if (!imagen.isNull())
        pistas.insert("image-data", QVariant::fromValue(ComoImagenNotificacion(imagen, lado_)));

    QDBusMessage llamada = QDBusMessage::createMethodCall(kServicio, kRuta, kInterfaz, "Notify");
    llamada << QString("Selvora") << ultima_ << QString(kIcono) << QString::fromStdString(titulo)
            << QString::fromStdString(texto)
            << QStringList{"default", QCoreApplication::translate("Notificaciones", kTextoAccion)} << pistas
            << -1;  // the server's own time on screen
    // Sent and left: with no server, or no bus, the answer is an error that
    // nobody needs to hear of. A server that comes later gets the next one.
    auto* espera = new QDBusPendingCallWatcher(bus_.asyncCall(llamada), this);
    connect(espera, &QDBusPendingCallWatcher::finished, this,
            [this, reemplazada = ultima_](QDBusPendingCallWatcher* respondida) {
                Respondida(*respondida, reemplazada);
            });
}

void NotificacionesDBus::Respondida(QDBusPendingCallWatcher& llamada, uint reemplazada) {
    const QDBusPendingReply<uint> respuesta = llamada;
    llamada.deleteLater();
    if (!respuesta.isValid()) return;
    // The one it replaced is gone from the screen; the new one may have its id.
    if (reemplazada != 0) nuestras_.erase(reemplazada);
    ultima_ = respuesta.value();
    nuestras_[ultima_] = QString();
}

void NotificacionesDBus::AccionInvocada(uint id, const QString& accion) {
    const auto nuestra = nuestras_.find(id);
    if (nuestra == nuestras_.end() || accion != "default") return;
    const QString ficha = std::exchange(nuestra->second, QString());
    emit Activada(ficha);
}

void NotificacionesDBus::FichaRecibida(uint id, const QString& ficha) {
    if (const auto nuestra = nuestras_.find(id); nuestra != nuestras_.end()) nuestra->second = ficha;
}

void NotificacionesDBus::Cerrada(uint id, uint) {
    nuestras_.erase(id);
    if (id == ultima_) ultima_ = 0;
}

void NotificacionesDBus::Olvidar() {
    nuestras_.clear();
    ultima_ = 0;
}

}  // namespace selvora

#include "moc_notificaciones.cpp"  // Qt's meta-object code, compiled here rather than apart

#include "services/instancia_unica.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvora {

namespace {

constexpr const char* kRuta = "/org/selvora/Selvora";
constexpr int kIntentos = 25;     // a running program still starting gets this many tries...
constexpr int kPausaMs = 200;     // ...this far apart: five seconds in all
constexpr const char* kOrden = "mostrar\n";

// The runtime folder is the user's own (mode 700 by the standard); one that
// is missing, not a folder or open to others is not used.
bool CarpetaPrivada(const QString& carpeta) {
    struct stat datos {};
    if (carpeta.isEmpty() || ::stat(QFile::encodeName(carpeta).constData(), &datos) != 0) return false;
    return S_ISDIR(datos.st_mode) && datos.st_uid == ::getuid() && (datos.st_mode & 077) == 0;
}

}  // namespace

InstanciaUnica::InstanciaUnica(QString nombreBus, QString carpeta)
    : nombreBus_(std::move(nombreBus)),
      carpeta_(carpeta.isEmpty() ? qEnvironmentVariable("XDG_RUNTIME_DIR") : std::move(carpeta)) {}

InstanciaUnica::~InstanciaUnica() {
    servidor_.reset();
    if (cerrojo_ >= 0) ::close(cerrojo_);
}

InstanciaUnica::Resultado InstanciaUnica::Reclamar() {
    if (QDBusConnection::sessionBus().isConnected()) return ReclamarEnBus();
    return ReclamarSinBus();
}

InstanciaUnica::Resultado InstanciaUnica::ReclamarEnBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object first, so a later start that finds the name finds it answering.
    bus.registerObject(kRuta, this, QDBusConnection::ExportScriptableSlots);
    for (int intento = 0; intento < kIntentos; ++intento) {
        const auto registro = bus.interface()->registerService(
            nombreBus_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (registro.isValid() && registro.value() == QDBusConnectionInterface::ServiceRegistered)
            return Resultado::kPrimera;
        const QDBusMessage pedido =
            QDBusMessage::createMethodCall(nombreBus_, kRuta, "org.selvora.Selvora", "Mostrar");
        const QDBusMessage respuesta = bus.call(pedido, QDBus::Block, 5000);
        if (respuesta.type() == QDBusMessage::ReplyMessage) {
            bus.unregisterObject(kRuta);
            return Resultado::kEntregada;
        }
        // Only an owner that ended between the two calls is worth another
        // try: the name may be free now. One that does not answer is stuck.
        if (respuesta.errorName() != "org.freedesktop.DBus.Error.ServiceUnknown" &&
            respuesta.errorName() != "org.freedesktop.DBus.Error.NameHasNoOwner")
            break;
        QThread::msleep(kPausaMs);
    }
    bus.unregisterObject(kRuta);
    return Resultado::kSinGuardia;
}

InstanciaUnica::Resultado InstanciaUnica::ReclamarSinBus() {
    if (!CarpetaPrivada(carpeta_)) return Resultado::kSinGuardia;
    const QString base = QDir(carpeta_).filePath("selvora");
    const QString socket = base + ".socket";
    cerrojo_ = ::open(QFile::encodeName(base + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (cerrojo_ < 0) return Resultado::kSinGuardia;
    if (::flock(cerrojo_, LOCK_EX | LOCK_NB) == 0) {
        // The lock is ours: a socket left by a program that was killed is stale.
        QLocalServer::removeServer(socket);
        servidor_ = std::make_unique<QLocalServer>();
        servidor_->setSocketOptions(QLocalServer::UserAccessOption);
        if (!servidor_->listen(socket)) return Resultado::kPrimera;  // runs; later starts cannot reach it
        connect(servidor_.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* cliente = servidor_->nextPendingConnection()) {
                connect(cliente, &QLocalSocket::disconnected, cliente, &QObject::deleteLater);
                connect(cliente, &QLocalSocket::readyRead, this, [this, cliente] {
                    if (cliente->readAll().contains("mostrar")) Mostrar();
                });
            }
        });
        return Resultado::kPrimera;
    }
    ::close(cerrojo_);
    cerrojo_ = -1;
    return Entregar(socket) ? Resultado::kEntregada : Resultado::kSinGuardia;
}

bool InstanciaUnica::Entregar(const QString& socket) {
    // The running program may still be between its lock and its socket.
    for (int intento = 0; intento < kIntentos; ++intento) {
        QLocalSocket cliente;
        cliente.connectToServer(socket);
        if (cliente.waitForConnected(kPausaMs)) {
            cliente.write(kOrden);
            const bool enviado = cliente.waitForBytesWritten(kPausaMs * 5);
            cliente.disconnectFromServer();
            if (enviado) return true;
        }
        QThread::msleep(kPausaMs);
    }
    return false;
}

void InstanciaUnica::Mostrar() {
    emit MostrarPedido();
}

}  // namespace selvora

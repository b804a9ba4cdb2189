#include "platform/instancia_unica.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace selvora {

namespace {

constexpr const char* kRutaDelPrograma = "/org/selvora/Selvora";
constexpr int kIntentos = 25;  // a running program still starting gets this many tries...
constexpr int kPausaMs = 200;  // ...this far apart: five seconds in all
constexpr const char* kOrden = "mostrar\n";

// The runtime folder is the user's own (mode 700 by the standard); one that
// is missing, not a folder or open to others is not used.
bool CarpetaPrivada(const QString& carpeta) {
    struct stat datos {};
    if (carpeta.isEmpty() || ::stat(QFile::encodeName(carpeta).constData(), &datos) != 0) return false;
    return S_ISDIR(datos.st_mode) && datos.st_uid == ::getuid() && (datos.st_mode & 077) == 0;
}

// The socket's address; false for a path too long to be one.
bool Direccion(const QByteArray& ruta, sockaddr_un& direccion) {
    direccion = {};
    direccion.sun_family = AF_UNIX;
    if (ruta.size() >= static_cast<qsizetype>(sizeof direccion.sun_path)) return false;
    std::memcpy(direccion.sun_path, ruta.constData(), ruta.size());
    return true;
}

}  // namespace

InstanciaUnica::InstanciaUnica(QString nombreBus, QString carpeta)
    : nombreBus_(std::move(nombreBus)),
      carpeta_(carpeta.isEmpty() ? qEnvironmentVariable("XDG_RUNTIME_DIR") : std::move(carpeta)) {}

InstanciaUnica::~InstanciaUnica() {
    llamada_.reset();
    if (escucha_ >= 0) ::close(escucha_);
    if (cerrojo_ >= 0) ::close(cerrojo_);
}

InstanciaUnica::Resultado InstanciaUnica::Reclamar() {
    if (QDBusConnection::sessionBus().isConnected()) return ReclamarEnBus();
    return ReclamarSinBus();
}

InstanciaUnica::Resultado InstanciaUnica::ReclamarEnBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object first, so a later start that finds the name finds it answering.
    bus.registerObject(kRutaDelPrograma, this, QDBusConnection::ExportScriptableSlots);
    for (int intento = 0; intento < kIntentos; ++intento) {
        const auto registro =
            bus.interface()->registerService(nombreBus_, QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
        if (registro.isValid() && registro.value() == QDBusConnectionInterface::ServiceRegistered)
            return Resultado::kPrimera;
        const QDBusMessage pedido =
            QDBusMessage::createMethodCall(nombreBus_, kRutaDelPrograma, "org.selvora.Selvora", "Mostrar");
        const QDBusMessage respuesta = bus.call(pedido, QDBus::Block, 5000);
        if (respuesta.type() == QDBusMessage::ReplyMessage) {
            bus.unregisterObject(kRutaDelPrograma);
            return Resultado::kEntregada;
        }
        // Only an owner that ended between the two calls is worth another
        // try: the name may be free now. One that does not answer is stuck.
        if (respuesta.errorName() != "org.freedesktop.DBus.Error.ServiceUnknown" &&
            respuesta.errorName() != "org.freedesktop.DBus.Error.NameHasNoOwner")
            break;
        QThread::msleep(kPausaMs);
    }
    bus.unregisterObject(kRutaDelPrograma);
    return Resultado::kSinGuardia;
}

InstanciaUnica::Resultado InstanciaUnica::ReclamarSinBus() {
    if (!CarpetaPrivada(carpeta_)) return Resultado::kSinGuardia;
    const QByteArray base = QFile::encodeName(QDir(carpeta_).filePath("selvora"));
    const QByteArray socket = base + ".socket";
    cerrojo_ = ::open((base + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (cerrojo_ < 0) return Resultado::kSinGuardia;
    if (::flock(cerrojo_, LOCK_EX | LOCK_NB) == 0) {
        // Runs either way; a socket it cannot listen on only leaves later
        // starts unable to reach it.
        Escuchar(socket);
        return Resultado::kPrimera;
    }
    ::close(cerrojo_);
    cerrojo_ = -1;
    return Entregar(socket) ? Resultado::kEntregada : Resultado::kSinGuardia;
}

bool InstanciaUnica::Escuchar(const QByteArray& socket) {
    sockaddr_un direccion;
    if (!Direccion(socket, direccion)) return false;
    escucha_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (escucha_ < 0) return false;
    // The lock is ours: a socket left by a program that was killed is stale.
    ::unlink(socket.constData());
    if (::bind(escucha_, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) != 0 ||
        ::chmod(socket.constData(), 0600) != 0 || ::listen(escucha_, 4) != 0) {
        ::close(escucha_);
        escucha_ = -1;
        return false;
    }
    llamada_ = std::make_unique<QSocketNotifier>(escucha_, QSocketNotifier::Read);
    connect(llamada_.get(), &QSocketNotifier::activated, this, &InstanciaUnica::Atender);
    return true;
}

void InstanciaUnica::Atender() {
    // A later start connects, writes its one line and closes: each caller is
    // heard for a moment, so a caller that never writes cannot hold the
    // running program.
    int cliente;
    while ((cliente = ::accept4(escucha_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        char orden[16] = {};
        pollfd espera{cliente, POLLIN, 0};
        ssize_t leidos = 0;
        if (::poll(&espera, 1, kPausaMs) == 1) leidos = ::read(cliente, orden, sizeof orden - 1);
        ::close(cliente);
        if (leidos > 0 && std::strstr(orden, "mostrar")) Mostrar();
    }
}

bool InstanciaUnica::Entregar(const QByteArray& socket) {
    sockaddr_un direccion;
    if (!Direccion(socket, direccion)) return false;
    // The running program may still be between its lock and its socket.
    for (int intento = 0; intento < kIntentos; ++intento) {
        const int cliente = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (cliente < 0) return false;
        const bool enviado =
            ::connect(cliente, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) == 0 &&
            ::send(cliente, kOrden, std::strlen(kOrden), MSG_NOSIGNAL) ==
                static_cast<ssize_t>(std::strlen(kOrden));
        ::close(cliente);
        if (enviado) return true;
        QThread::msleep(kPausaMs);
    }
    return false;
}

void InstanciaUnica::Mostrar() {
    emit MostrarPedido();
}

}  // namespace selvora

#include "moc_instancia_unica.cpp"  // Qt's meta-object code, compiled here rather than apart

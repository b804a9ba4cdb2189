// Desktop notifications over a private session bus of the test's own, with a
// notification server served from this process: what reaches the server,
// the clicks that come back, and a desktop with no server or no bus.
#include "platform/notificaciones.h"

#include <gtest/gtest.h>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "tests/temporal.h"

namespace selvora {
namespace {

constexpr const char* kServicio = "org.freedesktop.Notifications";
constexpr const char* kRuta = "/org/freedesktop/Notifications";
constexpr const char* kInterfaz = "org.freedesktop.Notifications";

bool EsperarHasta(const std::function<bool()>& condicion) {
    for (int i = 0; i < 500 && !condicion(); ++i) QTest::qWait(10);
    return condicion();
}

// One Notify call as the server read it.
struct Aviso {
    QString aplicacion;
    uint reemplaza = 0;
    QString icono, titulo, texto;
    QStringList acciones;
    QVariantMap pistas;
    int caducidad = 0;
};

// "image-data" as it came: (iiibiiay).
struct ImagenRecibida {
    int ancho = 0, alto = 0, fila = 0;
    bool alfa = false;
    int bits = 0, canales = 0;
    QByteArray datos;
};

ImagenRecibida LeerImagen(const QVariant& valor) {
    ImagenRecibida imagen;
    const auto argumento = valor.value<QDBusArgument>();
    argumento.beginStructure();
    argumento >> imagen.ancho >> imagen.alto >> imagen.fila >> imagen.alfa >> imagen.bits >> imagen.canales >>
        imagen.datos;
    argumento.endStructure();
    return imagen;
}

// A notification server: numbers the notifications from 1 (a replaced one
// keeps its number), and answers at once or, held, when told to.
class ServidorFalso : public QDBusVirtualObject {
  public:
    explicit ServidorFalso(QDBusConnection bus) : bus_(std::move(bus)) {}

    bool Abrir() { return bus_.registerVirtualObject(kRuta, this) && bus_.registerService(kServicio); }
    void Cerrar() { bus_.unregisterService(kServicio); }

    bool handleMessage(const QDBusMessage& mensaje, const QDBusConnection&) override {
        if (mensaje.member() != "Notify") return false;
        const QList<QVariant> a = mensaje.arguments();
        avisos.push_back({a[0].toString(), a[1].toUInt(), a[2].toString(), a[3].toString(), a[4].toString(),
                          a[5].toStringList(), qdbus_cast<QVariantMap>(a[6]), a[7].toInt()});
        mensaje.setDelayedReply(true);
        pendientes_.push_back(mensaje);
        if (!retener) Responder();
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    void Responder() {
        for (const QDBusMessage& mensaje : pendientes_) {
            const uint reemplaza = mensaje.arguments()[1].toUInt();
            bus_.send(mensaje.createReply(reemplaza != 0 ? reemplaza : ++ultima));
        }
        pendientes_.clear();
    }

    void Emitir(const char* senal, uint id, const QVariant& dato) {
        bus_.send(QDBusMessage::createSignal(kRuta, kInterfaz, senal) << id << dato);
    }

    std::vector<Aviso> avisos;
    bool retener = false;
    uint ultima = 0;

  private:
    QDBusConnection bus_;
    std::vector<QDBusMessage> pendientes_;
};

// Qt's messages and the process's standard error while it lives.
class Silencio {
  public:
    Silencio() {
        std::fflush(stderr);
        guardado_ = ::dup(2);
        std::FILE* archivo = std::fopen(t_.Ruta("stderr").c_str(), "w");
        ::dup2(::fileno(archivo), 2);
        std::fclose(archivo);
        anterior_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& texto) { Dichos().append(texto); });
        Dichos().clear();
    }
    ~Silencio() {
        qInstallMessageHandler(anterior_);
        std::fflush(stderr);
        ::dup2(guardado_, 2);
        ::close(guardado_);
    }
    /// Everything said so far, Qt's messages first.
    QString Dicho() const {
        std::fflush(stderr);
        return Dichos().join('\n') + QString::fromStdString(prueba::Contenido(t_.Ruta("stderr")));
    }

  private:
    static QStringList& Dichos() {
        static QStringList dichos;
        return dichos;
    }
    prueba::CarpetaTemporal t_;
    int guardado_ = -1;
    QtMessageHandler anterior_ = nullptr;
};

class NotificacionesTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        demonio_ = new QProcess;
        demonio_->start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                        "--address=unix:tmpdir=/tmp"});
        if (demonio_->waitForStarted(5000) && demonio_->waitForReadyRead(5000))
            direccion_ = QString::fromUtf8(demonio_->readLine().trimmed());
    }
    static void TearDownTestSuite() {
        demonio_->kill();
        demonio_->waitForFinished(5000);
        delete demonio_;
    }
    void SetUp() override {
        if (direccion_.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    }
    void TearDown() override {
        for (const QString& nombre : conexiones_) QDBusConnection::disconnectFromBus(nombre);
    }

    QDBusConnection Conectar() {
        conexiones_.append(QString("notificaciones-%1").arg(++cuenta_));
        return QDBusConnection::connectToBus(direccion_, conexiones_.last());
    }

    static inline QProcess* demonio_ = nullptr;
    static inline QString direccion_;
    static inline int cuenta_ = 0;
    QStringList conexiones_;
};

QImage Llena(QSize tamano, QImage::Format formato, QColor color) {
    QImage imagen(tamano, formato);
    imagen.fill(color);
    return imagen;
}

TEST_F(NotificacionesTest, TheServerReceivesOurNameTextsActionAndEntry) {
    ServidorFalso servidor(Conectar());
    ASSERT_TRUE(servidor.Abrir());
    NotificacionesDBus notificaciones(Conectar());
    QGuiApplication::setDesktopFileName("org.selvora.Prueba");
    notificaciones.Mostrar("Luna Llena", "17/12/2026 05:43", QImage());
    QGuiApplication::setDesktopFileName(QString());
    ASSERT_TRUE(EsperarHasta([&] { return servidor.avisos.size() == 1; }));
    const Aviso& aviso = servidor.avisos[0];
    EXPECT_EQ(aviso.aplicacion, "Selvora");
    EXPECT_EQ(aviso.reemplaza, 0u);
    EXPECT_EQ(aviso.icono, "selvora");
    EXPECT_EQ(aviso.titulo, "Luna Llena");
    EXPECT_EQ(aviso.texto, "17/12/2026 05:43");
    EXPECT_EQ(aviso.acciones, (QStringList{"default", "Mostrar Selvora"}));
    EXPECT_EQ(aviso.pistas.value("desktop-entry").toString(), "org.selvora.Prueba") << "the program's own entry";
    EXPECT_FALSE(aviso.pistas.contains("image-data")) << "no picture given, none sent";
    EXPECT_EQ(aviso.caducidad, -1);
}

// The picture arrives as straight RGBA rows, fitted to the side asked for;
// the colour survives, half-transparent and premultiplied in Qt included.
TEST_F(NotificacionesTest, ThePictureArrivesAsRgbaRowsOfTheSideAsked) {
    const QColor medio(200, 100, 50, 128);
    const struct {
        QImage imagen;
        int lado;
        int ancho, alto;
        QColor color;
    } casos[] = {
        {Llena({96, 96}, QImage::Format_ARGB32, medio), 96, 96, 96, medio},
        {Llena({96, 96}, QImage::Format_ARGB32_Premultiplied, medio), 96, 96, 96, medio},
        {Llena({16, 16}, QImage::Format_ARGB32, medio), 64, 64, 64, medio},
        {Llena({200, 100}, QImage::Format_RGB32, QColor(10, 20, 30)), 96, 96, 48, QColor(10, 20, 30)},
        {Llena({30, 61}, QImage::Format_RGB888, QColor(1, 2, 3)), 61, 30, 61, QColor(1, 2, 3)},
    };
    ServidorFalso servidor(Conectar());
    ASSERT_TRUE(servidor.Abrir());
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.imagen.width() << "x" << caso.imagen.height() << " format "
                                        << caso.imagen.format() << " side " << caso.lado);
        servidor.avisos.clear();
        NotificacionesDBus notificaciones(Conectar(), caso.lado);
        notificaciones.Mostrar("Cuarto Creciente", "", caso.imagen);
        ASSERT_TRUE(EsperarHasta([&] { return servidor.avisos.size() == 1; }));
        const ImagenRecibida imagen = LeerImagen(servidor.avisos[0].pistas.value("image-data"));
        EXPECT_EQ(imagen.ancho, caso.ancho);
        EXPECT_EQ(imagen.alto, caso.alto);
        EXPECT_EQ(imagen.fila, caso.ancho * 4);
        EXPECT_TRUE(imagen.alfa);
        EXPECT_EQ(imagen.bits, 8);
        EXPECT_EQ(imagen.canales, 4);
        ASSERT_EQ(imagen.datos.size(), imagen.fila * imagen.alto);
        // The middle pixel: past the edges that smooth scaling blends.
        const int i = (caso.alto / 2) * imagen.fila + (caso.ancho / 2) * 4;
        const auto byte = [&](int k) { return static_cast<uchar>(imagen.datos[i + k]); };
        EXPECT_NEAR(byte(0), caso.color.red(), 1);
        EXPECT_NEAR(byte(1), caso.color.green(), 1);
        EXPECT_NEAR(byte(2), caso.color.blue(), 1);
        EXPECT_EQ(byte(3), caso.color.alpha());
    }
}

TEST_F(NotificacionesTest, ANewOneReplacesOursWhileTheServerStillShowsIt) {
    ServidorFalso servidor(Conectar());
    ASSERT_TRUE(servidor.Abrir());
    servidor.ultima = 40;  // another program's notifications came first
    NotificacionesDBus notificaciones(Conectar());
    // Each one once its id is back.
    const auto mostrar = [&](size_t cuantos) {
        notificaciones.Mostrar("Luna Nueva", "", QImage());
        const bool llego = EsperarHasta([&] { return servidor.avisos.size() == cuantos; });
        QTest::qWait(100);
        return llego;
    };
    ASSERT_TRUE(mostrar(1));
    ASSERT_TRUE(mostrar(2));
    EXPECT_EQ(servidor.avisos[1].reemplaza, 41u);
    // Closed by the user: the next one is a new notification.
    servidor.Emitir("NotificationClosed", 41, 2u);
    QTest::qWait(100);
    ASSERT_TRUE(mostrar(3));
    EXPECT_EQ(servidor.avisos[2].reemplaza, 0u);
    // The server restarts, counting afresh: what we knew of the old one is forgotten.
    servidor.Cerrar();
    ServidorFalso nuevo(Conectar());
    ASSERT_TRUE(nuevo.Abrir());
    QTest::qWait(100);
    notificaciones.Mostrar("Luna Nueva", "", QImage());
    ASSERT_TRUE(EsperarHasta([&] { return nuevo.avisos.size() == 1; }));
    EXPECT_EQ(nuevo.avisos[0].reemplaza, 0u);
}

// Every client hears the server's signals: only "default" on one of our
// ids, from the server itself, is a click on ours. Each line is sent after
// the ones before it, and the bus keeps their order: the last one, a
// click on ours, shows that those before it were heard and let go.
TEST_F(NotificacionesTest, OnlyADefaultActionOnOursFromTheServerIsAClick) {
    ServidorFalso servidor(Conectar());
    ASSERT_TRUE(servidor.Abrir());
    NotificacionesDBus notificaciones(Conectar());
    notificaciones.Mostrar("Cuarto Menguante", "", QImage());
    ASSERT_TRUE(EsperarHasta([&] { return servidor.avisos.size() == 1; }));
    QTest::qWait(50);  // our id comes back
    const uint nuestra = servidor.ultima;
    QSignalSpy activada(&notificaciones, &Notificaciones::Activada);

    servidor.Emitir("ActionInvoked", nuestra + 1, QString("default"));  // another program's
    servidor.Emitir("ActionInvoked", nuestra, QString("otra"));
    // Someone else on the bus, not the server, saying our id was clicked.
    QDBusConnection impostor = Conectar();
    impostor.send(QDBusMessage::createSignal(kRuta, kInterfaz, "ActionInvoked")
                  << nuestra << QString("default"));
    QTest::qWait(100);
    servidor.Emitir("ActivationToken", nuestra, QString("ficha-1"));
    servidor.Emitir("ActionInvoked", nuestra, QString("default"));
    ASSERT_TRUE(EsperarHasta([&] { return activada.count() >= 1; }));
    QTest::qWait(50);
    ASSERT_EQ(activada.count(), 1);
    EXPECT_EQ(activada[0][0].toString(), "ficha-1");

    // A token is used once; a click without one gives none.
    servidor.Emitir("ActionInvoked", nuestra, QString("default"));
    ASSERT_TRUE(EsperarHasta([&] { return activada.count() == 2; }));
    EXPECT_EQ(activada[1][0].toString(), "");

    // Closed, it is no longer ours.
    servidor.Emitir("NotificationClosed", nuestra, 2u);
    servidor.Emitir("ActionInvoked", nuestra, QString("default"));
    QTest::qWait(200);
    EXPECT_EQ(activada.count(), 2);
}

// Nothing holds the caller: a server that answers late is heard when it
// answers (its id is the one the next notification replaces); a bus
// with no server, or no bus, loses that notification without a word, and
// a server that comes later gets the next one.
TEST_F(NotificacionesTest, NoServerOrASlowOneNeverHoldsTheCallerAndNothingIsSaid) {
    Silencio silencio;
    {
        NotificacionesDBus sinBus(
            QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "sin-bus"));
        sinBus.Mostrar("Luna Llena", "", Llena({96, 96}, QImage::Format_ARGB32, Qt::white));
        QTest::qWait(100);
    }
    QDBusConnection::disconnectFromBus("sin-bus");

    NotificacionesDBus notificaciones(Conectar());
    notificaciones.Mostrar("Luna Llena", "", Llena({96, 96}, QImage::Format_ARGB32, Qt::white));
    QTest::qWait(200);  // the bus answers that nobody serves the name

    ServidorFalso servidor(Conectar());
    servidor.retener = true;
    ASSERT_TRUE(servidor.Abrir());
    notificaciones.Mostrar("Cuarto Menguante", "", QImage());
    ASSERT_TRUE(EsperarHasta([&] { return servidor.avisos.size() == 1; }));
    EXPECT_EQ(servidor.avisos[0].titulo, "Cuarto Menguante") << "the one sent before the server came is lost";
    // A caller waiting for the answer would still be waiting, or have given up on it.
    servidor.Responder();
    QTest::qWait(50);
    notificaciones.Mostrar("Luna Nueva", "", QImage());
    ASSERT_TRUE(EsperarHasta([&] { return servidor.avisos.size() == 2; }));
    EXPECT_EQ(servidor.avisos[1].reemplaza, servidor.ultima);
    EXPECT_EQ(silencio.Dicho(), "");
}

}  // namespace
}  // namespace selvora

// One running program without a session bus: a lock and a socket in the
// runtime folder.
#include "platform/instancia_unica.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSignalSpy>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "tests/temporal.h"

namespace selvora {
namespace {

using prueba::CarpetaTemporal;
using Resultado = InstanciaUnica::Resultado;

// Each test gets a fresh temporary folder, set to owner-only 0700 in SetUp so that it passes as a
// private runtime folder; the test of a readable folder loosens it again afterwards.
class InstanciaTest : public testing::Test {
  protected:
    void SetUp() override { ::chmod(t_.Ruta().c_str(), 0700); }
    QString Carpeta() const { return QString::fromStdString(t_.Ruta()); }
    CarpetaTemporal t_;
};

// The first instance claims the guard; each later one, built and destroyed inside the loop, hands
// over and gets kEntregada. Each handover shows up as one MostrarPedido on the first, which only
// arrives through the event loop, so the spy waits in 100 ms steps for up to five seconds.
TEST_F(InstanciaTest, ALaterStartHandsOverAndTheFirstIsAsked) {
    InstanciaUnica primera("unused", Carpeta());
    ASSERT_EQ(primera.ReclamarSinBus(), Resultado::kPrimera);
    QSignalSpy pedidos(&primera, &InstanciaUnica::MostrarPedido);
    for (int i = 0; i < 2; ++i) {
        InstanciaUnica otra("unused", Carpeta());
        EXPECT_EQ(otra.ReclamarSinBus(), Resultado::kEntregada);
    }
    for (int i = 0; i < 50 && pedidos.count() < 2; ++i) pedidos.wait(100);
    EXPECT_EQ(pedidos.count(), 2);
}

// The inner scope destroys the first instance, and with it the hold it had, so the next start in
// the same folder gets kPrimera rather than kEntregada.
TEST_F(InstanciaTest, TheNextStartAfterTheFirstEndsRuns) {
    {
        InstanciaUnica primera("unused", Carpeta());
        ASSERT_EQ(primera.ReclamarSinBus(), Resultado::kPrimera);
    }
    InstanciaUnica siguiente("unused", Carpeta());
    EXPECT_EQ(siguiente.ReclamarSinBus(), Resultado::kPrimera);
}

TEST_F(InstanciaTest, AStaleSocketFromAKilledProgramDoesNotBlock) {
    // What a program killed outright leaves: the socket file, with nobody
    // listening on it and nobody holding the lock.
    const std::string ruta = t_.Ruta("selvora.socket");
    // Bound but never listened on and closed at once: the file stays at the path the program uses,
    // and nothing answers on it.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    // sun_path has a fixed size, so the path must fit with its terminating zero before strcpy
    // copies it in.
    ASSERT_LT(ruta.size(), sizeof direccion.sun_path);
    std::strcpy(direccion.sun_path, ruta.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
    ::close(s);

    // The new instance must take the stale file over; the second one then gets kEntregada, which
    // shows that the new one is really listening at that path.
    InstanciaUnica nueva("unused", Carpeta());
    EXPECT_EQ(nueva.ReclamarSinBus(), Resultado::kPrimera);
    InstanciaUnica otra("unused", Carpeta());
    EXPECT_EQ(otra.ReclamarSinBus(), Resultado::kEntregada);
}

TEST_F(InstanciaTest, ACallerThatNeverWritesDoesNotHoldTheRunningProgram) {
    InstanciaUnica primera("unused", Carpeta());
    ASSERT_EQ(primera.ReclamarSinBus(), Resultado::kPrimera);
    // The socket the first instance made must be readable and writable by its owner only, with no
    // bits for group or others.
    struct stat datos {};
    ASSERT_EQ(::stat(t_.Ruta("selvora.socket").c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
    QSignalSpy pedidos(&primera, &InstanciaUnica::MostrarPedido);
    // Connected, silent, and kept open.
    const int mudo = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strcpy(direccion.sun_path, t_.Ruta("selvora.socket").c_str());
    // This raw client connects and then stays silent and open; the later start must still get
    // through, and the spy must count exactly one request, the later start's, not the silent
    // client.
    ASSERT_EQ(::connect(mudo, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
    InstanciaUnica otra("unused", Carpeta());
    EXPECT_EQ(otra.ReclamarSinBus(), Resultado::kEntregada);
    for (int i = 0; i < 50 && pedidos.count() < 1; ++i) pedidos.wait(100);
    EXPECT_EQ(pedidos.count(), 1);
    ::close(mudo);
}

TEST_F(InstanciaTest, AFolderOthersCanReadIsNotUsed) {
    ::chmod(t_.Ruta().c_str(), 0755);
    // A folder others can read is refused with kSinGuardia, and so is a folder that does not
    // exist.
    InstanciaUnica a("unused", Carpeta());
    EXPECT_EQ(a.ReclamarSinBus(), Resultado::kSinGuardia);
    InstanciaUnica b("unused", Carpeta() + "/no-existe");
    EXPECT_EQ(b.ReclamarSinBus(), Resultado::kSinGuardia);
}

}  // namespace
}  // namespace selvora

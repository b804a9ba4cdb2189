// Helper of bandeja_e2e.sh: shows the tray icon before any tray exists, then
// prints "pulsada" for each left click the icon reports, and quits after the
// first one or 60 s.
#include "platform/bandeja.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    selvora::BandejaQt bandeja;
    QObject::connect(&bandeja, &selvora::Bandeja::Pulsada, [] {
        std::printf("pulsada\n");
        std::fflush(stdout);
        QTimer::singleShot(200, qApp, &QApplication::quit);
    });
    QPixmap luna(16, 16);
    luna.fill(Qt::yellow);
    // Asked every second, as the tray host does: refused while no tray is there.
    const auto mostrar = [&] {
        if (!bandeja.Visible()) bandeja.Mostrar(QIcon(luna), "21/1/2004  Luna Nueva");
    };
    QTimer cada;
    QObject::connect(&cada, &QTimer::timeout, mostrar);
    cada.start(1000);
    mostrar();
    std::printf("icono pedido\n");
    std::fflush(stdout);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    const int r = app.exec();
    bandeja.Quitar();
    return r;
}

// The yardstick for the tray host's idle cost: a bare Qt program, connected to
// the display, with an idle one-second timer and no window.
#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTimer reloj;
    reloj.setInterval(1000);
    QObject::connect(&reloj, &QTimer::timeout, [] {});
    reloj.start();
    return app.exec();
}

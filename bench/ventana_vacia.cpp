// The yardstick for the main window's idle cost: a bare Qt window of the same
// size with an idle 10 ms timer and nothing else.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle("ventana vacia");
    ventana.resize(404, 282);
    ventana.show();
    QTimer reloj;
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, [] {});
    reloj.start();
    return app.exec();
}

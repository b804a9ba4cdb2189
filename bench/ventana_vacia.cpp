// The yardsticks for the main window's idle cost: a bare Qt window of the same
// size and nothing else but a timer. Without arguments, an idle 10 ms timer;
// with --al-segundo, a line of text the width of the date line that shows the
// wall clock's time from the first paint on, from a single-shot timer aimed
// just past each second: the least a clock can do.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool alSegundo = argc > 1 && std::strcmp(argv[1], "--al-segundo") == 0;
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(alSegundo ? "ventana vacia al segundo" : "ventana vacia");
    ventana.resize(404, 282);
    QLabel linea(&ventana);
    linea.setGeometry(16, 32, 369, 17);
    linea.setAlignment(Qt::AlignHCenter);
    QTimer reloj;
    if (alSegundo) {
        reloj.setSingleShot(true);
        reloj.setTimerType(Qt::PreciseTimer);
        const auto apuntar = [&reloj] { reloj.start(1000 - QDateTime::currentMSecsSinceEpoch() % 1000); };
        const auto mostrar = [&linea] {
            linea.setText(QDateTime::currentDateTime().toString("dddd d 'de' MMMM 'del' yyyy   hh:mm:ss"));
        };
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            mostrar();
            apuntar();
        });
        mostrar();
        apuntar();
    } else {
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [] {});
        reloj.start();
    }
    ventana.show();
    return app.exec();
}

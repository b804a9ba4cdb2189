// The yardstick for the program waiting in the notification area: a bare Qt
// program with an icon there (one picture drawn here, a tool-tip and a menu
// with one entry), an idle one-second timer, and no window.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPixmap dibujo(22, 22);
    dibujo.fill(Qt::transparent);
    {
        QPainter pintor(&dibujo);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(Qt::white);
        pintor.drawEllipse(2, 2, 18, 18);
    }
    QMenu menu;
    QObject::connect(menu.addAction("Salir"), &QAction::triggered, &app, &QApplication::quit);
    QSystemTrayIcon icono{QIcon(dibujo)};
    icono.setToolTip("bandeja vacia");
    icono.setContextMenu(&menu);
    icono.show();
    QTimer reloj;
    reloj.setInterval(1000);
    QObject::connect(&reloj, &QTimer::timeout, [] {});
    reloj.start();
    return app.exec();
}

// Helper of bandeja_e2e.sh: adds the notification icon before any tray
// exists, then prints every mouse message the icon's window gets ("mensaje
// 514"), and quits after the first left click or 60 s.
#include "platform/area_notificacion_qt.h"
#include "platform/module4.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

class Receptor : public selvora::VentanaIcono {
  public:
    void MensajeIcono(int mensaje) override {
        std::printf("mensaje %d\n", mensaje);
        std::fflush(stdout);
        if (mensaje == selvora::WM_LBUTTONUP) QTimer::singleShot(200, qApp, &QApplication::quit);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    selvora::AreaNotificacionQt area;
    selvora::IconoNotificacion icono(area);
    Receptor ventana;
    QPixmap luna(16, 16);
    luna.fill(Qt::yellow);
    // Added every second, as the tray host does: refused while no tray is there.
    QTimer cada;
    QObject::connect(&cada, &QTimer::timeout,
                     [&] { icono.AgregarIcono(&ventana, QIcon(luna), "21/1/2004  Luna Nueva"); });
    cada.start(1000);
    icono.AgregarIcono(&ventana, QIcon(luna), "21/1/2004  Luna Nueva");
    std::printf("icono agregado\n");
    std::fflush(stdout);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    int r = app.exec();
    icono.QuitarIcono();
    return r;
}

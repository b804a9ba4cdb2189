// Helper of bandeja_e2e.sh: adds the notification icon through IconoDelProceso()
// before any tray exists, then prints every mouse message the icon's window
// gets ("mensaje 514"), and quits after the first left click or 60 s.
#include "services/module4.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

class Receptor : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == selvora::EventoIcono::Tipo()) {
            int mensaje = static_cast<selvora::EventoIcono*>(e)->Mensaje();
            std::printf("mensaje %d\n", mensaje);
            std::fflush(stdout);
            if (mensaje == selvora::WM_LBUTTONUP) QTimer::singleShot(200, qApp, &QApplication::quit);
            return true;
        }
        return QObject::event(e);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Receptor ventana;
    QPixmap luna(16, 16);
    luna.fill(Qt::yellow);
    selvora::IconoDelProceso().AgregarIcono(&ventana, QIcon(luna), "21/1/2004  Luna Nueva");
    std::printf("icono agregado\n");
    std::fflush(stdout);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    int r = app.exec();
    selvora::IconoDelProceso().QuitarIcono();
    return r;
}

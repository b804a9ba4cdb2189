#include "form3.h"

#include <QEvent>

#include "calc/calendario.h"
#include "picture/siguiente_fase.h"
#include "services/archivos.h"
#include "services/module4.h"
#include "services/reloj.h"
#include "ui/controles.h"
#include "ui/paises.h"
#include "ui/twips.h"
#include "ui/ventanas.h"

#include <string_view>

namespace selvora {

namespace {

// What the notification area shows for a principal phase: which of the four
// icons (1 new, 2 left half lit, 3 full, 4 right half lit) and the phase's name.
struct AspectoIcono {
    int picture;
    std::string_view nombre;
};

// The name follows the phase; the icon shows the lit half as it looks from
// the hemisphere ("SUR" exactly, or the north). None for any other number.
std::optional<AspectoIcono> AspectoDeFase(int16_t fase, std::string_view hemisferio) {
    // A first quarter is lit on the right seen from the north and on the left
    // seen from the south; a last quarter the other way round.
    const bool sur = hemisferio == "SUR";
    switch (fase) {
        case 1:
            return AspectoIcono{1, "Luna Nueva"};
        case 2:
            return AspectoIcono{sur ? 2 : 4, "Cuarto Creciente"};
        case 3:
            return AspectoIcono{3, "Luna Llena"};
        case 4:
            return AspectoIcono{sur ? 4 : 2, "Cuarto Menguante"};
        default:
            return std::nullopt;
    }
}

}  // namespace

Form3::Form3(Ventanas& ventanas, Servicios& servicios)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      ventanas_(ventanas),
      servicios_(servicios) {
    setWindowTitle("Form3");
    setFixedSize(Px(1725), Px(285));
    const char* artes[] = {"bandeja_nueva", "bandeja_izquierda", "bandeja_llena", "bandeja_derecha"};
    QLabel** pictures[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int k = 0; k < 4; ++k) {
        iconos_[k] = QIcon(Arte(artes[k]));  // the @2x picture on a screen scaled 200 %
        *pictures[k] = new QLabel(this);
        (*pictures[k])->setGeometry(Twips(240 * k, 0, 300, 300));
        (*pictures[k])->setPixmap(Arte(artes[k]));
        (*pictures[k])->hide();
    }
    Picture1->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form3::Refrescar);
}

bool Form3::Cargar() {
    const std::string pais = LeerDato(servicios_.archivoAjustes, "Ajuste-Horario", "Pais");
    if (LeerDato(servicios_.archivoAjustes, "Inicio", "Activado") != "1") {
        ventanas_.MostrarForm1();
        servicios_.icono.QuitarIcono();
        return false;
    }
    Timer1->start();
    fechaHoy_ = Formatear(servicios_.reloj.Ahora(), Patron::DiaMesAnio);
    // An unlisted name leaves GMT and no hemisphere.
    if (const Pais* fila = BuscarPais(pais)) {
        husoActual_ = static_cast<int16_t>(fila->husoHoras);
        hemisferio_ = std::string(fila->hemisferio);
    }
    return true;
}

void Form3::Refrescar() {
    fechaHoy_ = Formatear(servicios_.reloj.Ahora(), Patron::DiaMesAnio);
    // None near the ends of the calculable years: the icon stays as it was.
    const std::optional<FasePrincipal> siguiente = SiguienteFase(fechaHoy_, husoActual_);
    if (!siguiente) return;
    const std::optional<AspectoIcono> aspecto = AspectoDeFase(siguiente->fase, hemisferio_);
    if (!aspecto) return;
    const std::string tip = siguiente->fecha + "  " + std::string(aspecto->nombre);
    const QIcon& icono = Icono(aspecto->picture);

    // The add is refused while the icon is shown, before it reaches the tray;
    // after the tray lost the icon it puts it back with today's tool-tip.
    servicios_.icono.AgregarIcono(Picture1, icono, tip);
    const Entregado ahora{aspecto->picture, tip};
    if (entregado_ != ahora) {
        servicios_.icono.CambiarIcono(icono);
        entregado_ = ahora;
    }
}

bool Form3::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == Picture1 && e->type() == EventoIcono::Tipo()) {
        MensajeIcono(static_cast<EventoIcono*>(e)->Mensaje());
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}

void Form3::MensajeIcono(int mensaje) {
    // Only the release of the left button. Showing a main window that is
    // already shown changes nothing: a minimised one stays minimised.
    if (mensaje == WM_LBUTTONUP) ventanas_.MostrarForm1();
}

}  // namespace selvora

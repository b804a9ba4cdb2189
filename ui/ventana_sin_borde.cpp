#include "ventana_sin_borde.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/ventana_x11.h"
#include "services/sound/sonidos.h"
#include "ui/accesibilidad.h"
#include "ui/controles.h"

namespace selvora {

VentanaSinBorde::VentanaSinBorde(const QSize& tamano, const QPixmap& fondo, Sonidos& sonidos)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      sonidos_(sonidos),
      fondo_(fondo) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tamano);
    setMouseTracking(true);
}

BotonImagen VentanaSinBorde::AgregarBoton(const QString& nombre, const QRect& zona,
                                          const QRect& lugarEncendido, const QString& encendido,
                                          const QRect& lugarNormal, const QPixmap* normal) {
    BotonImagen boton;
    if (normal) boton.normal = CrearImagen(this, lugarNormal, *normal);
    boton.encendido = CrearImagen(this, lugarEncendido, QPixmap());
    boton.encendido->hide();
    boton.zona = new ZonaActiva(this, nombre);
    boton.zona->setGeometry(zona);
    // A screen reader announces the hot area, by the button's caption; the
    // pictures under it are the button's look.
    if (boton.normal) Decorativo(boton.normal);
    Decorativo(boton.encendido);
    QLabel* luz = boton.encendido;
    // The lit picture is decoded the first time the pointer comes over the
    // button: most buttons are never lit in a session.
    connect(boton.zona, &ZonaActiva::Encima, luz, [luz, encendido] {
        if (!luz->isHidden()) return;
        if (luz->pixmap().isNull()) luz->setPixmap(Arte(encendido));
        luz->show();
    });
    // Off the button onto a panel or a label, which take no moves of their
    // own, the window's surface would never hear of it.
    connect(boton.zona, &ZonaActiva::Fuera, luz, &QWidget::hide);
    botones_.push_back(boton);
    return boton;
}

void VentanaSinBorde::OrdenDeTabulacion(std::initializer_list<QWidget*> controles) {
    QWidget* anterior = nullptr;
    for (QWidget* control : controles) {
        if (anterior) setTabOrder(anterior, control);
        anterior = control;
    }
}

void VentanaSinBorde::AlPulsar(const BotonImagen& boton, std::function<void()> accion) {
    connect(boton.zona, &ZonaActiva::Click, this, [this, accion = std::move(accion)] {
        sonidos_.ReproducirSonido("click.wav");
        if (accion) accion();
    });
}

void VentanaSinBorde::TomarRaton(QWidget* control) {
    control->setAttribute(Qt::WA_NoMousePropagation);
}

void VentanaSinBorde::ApagarLuces() {
    for (const BotonImagen& b : botones_) b.Apagar();
}

void VentanaSinBorde::Minimizar() {
    // On native Wayland the window is always on the compositor's taskbar,
    // which brings it back; on X11 it goes there while minimised.
    SinBotonEnBarra(this, false);
    showMinimized();
}

void VentanaSinBorde::paintEvent(QPaintEvent* e) {
    // One rectangle of the region at a time: clipped to one rectangle, Qt's
    // raster engine copies the picture's rows on this thread; clipped to a
    // region of several, it blends them row by row and starts a pool of
    // threads for that, which then live on idle.
    QPainter pintor(this);
    for (const QRect& parte : e->region()) {
        pintor.setClipRect(parte);
        pintor.fillRect(parte, Qt::black);
        pintor.drawPixmap(parte.topLeft(), fondo_, parte);
    }
}

void VentanaSinBorde::mousePressEvent(QMouseEvent* e) {
    agarre_ = e->position().toPoint();
    arrastre_ = Arrastre::kNinguno;
}

void VentanaSinBorde::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::LeftButton) {
        // On X11 the window follows the pointer itself, the grabbed point under
        // it from the first step: a move asked of the window manager starts
        // from the pointer of the last event Qt saw, one step late, and the
        // window would lag by that step. A Wayland compositor moves a window
        // only itself, asked once per press: a second request queued behind
        // the first would start a new move after the button is up.
        if (arrastre_ == Arrastre::kNinguno)
            arrastre_ = WaylandNativo() && windowHandle() && windowHandle()->startSystemMove()
                            ? Arrastre::kSistema
                            : Arrastre::kManual;
        if (arrastre_ == Arrastre::kManual) move(e->globalPosition().toPoint() - agarre_);
    }
    ApagarLuces();
}

void VentanaSinBorde::mouseReleaseEvent(QMouseEvent*) {
    arrastre_ = Arrastre::kNinguno;
}

void VentanaSinBorde::leaveEvent(QEvent* e) {
    // Straight off a button past the window's edge, or with the window moved
    // or covered under a still pointer: no move over the surface comes first.
    ApagarLuces();
    QWidget::leaveEvent(e);
}

void VentanaSinBorde::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        // Minimised from its glyph, the window would come back with that glyph lit.
        if (windowState() & Qt::WindowMinimized)
            ApagarLuces();
        else
            SinBotonEnBarra(this, true);
    }
    QWidget::changeEvent(e);
}

void VentanaSinBorde::showEvent(QShowEvent* e) {
    if (!(windowState() & Qt::WindowMinimized)) SinBotonEnBarra(this, true);
    QWidget::showEvent(e);
}

}  // namespace selvora

#include "moc_ventana_sin_borde.cpp"  // Qt's meta-object code, compiled here rather than apart

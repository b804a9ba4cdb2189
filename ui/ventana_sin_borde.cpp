#include "ventana_sin_borde.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/ventana_x11.h"

namespace selvora {

VentanaSinBorde::VentanaSinBorde(const QSize& tamano, const QPixmap& fondo)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), fondo_(fondo) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tamano);
    setMouseTracking(true);
}

BotonImagen VentanaSinBorde::AgregarBoton(const QRect& zona, const QRect& lugarEncendido,
                                          const QPixmap& encendido, const QRect& lugarNormal,
                                          const QPixmap* normal) {
    BotonImagen boton;
    if (normal) boton.normal = CrearImagen(this, lugarNormal, *normal);
    boton.encendido = CrearImagen(this, lugarEncendido, encendido);
    boton.encendido->hide();
    boton.zona = new ZonaActiva(this);
    boton.zona->setGeometry(zona);
    QLabel* luz = boton.encendido;
    connect(boton.zona, &ZonaActiva::Encima, luz, [luz] {
        if (luz->isHidden()) luz->show();
    });
    botones_.push_back(boton);
    return boton;
}

void VentanaSinBorde::TomarRaton(QWidget* control) {
    control->setAttribute(Qt::WA_NoMousePropagation);
}

void VentanaSinBorde::ApagarLuces() {
    for (const BotonImagen& b : botones_) b.Apagar();
}

void VentanaSinBorde::Minimizar() {
    SinBotonEnBarra(this, false);
    showMinimized();
}

void VentanaSinBorde::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.drawPixmap(0, 0, fondo_);
}

void VentanaSinBorde::mousePressEvent(QMouseEvent* e) {
    agarre_ = e->position().toPoint();
}

void VentanaSinBorde::mouseMoveEvent(QMouseEvent* e) {
    // The window follows the pointer itself. A move handed to the window
    // manager (startSystemMove) did not end when the button came up under
    // icewm: the window went on following the pointer and the next click,
    // meant for a button, only ended the move.
    if (e->buttons() == Qt::LeftButton) move(e->globalPosition().toPoint() - agarre_);
    ApagarLuces();
}

void VentanaSinBorde::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        SinBotonEnBarra(this, true);
    QWidget::changeEvent(e);
}

void VentanaSinBorde::showEvent(QShowEvent* e) {
    if (!(windowState() & Qt::WindowMinimized)) SinBotonEnBarra(this, true);
    QWidget::showEvent(e);
}

}  // namespace selvora

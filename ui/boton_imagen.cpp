#include "boton_imagen.h"

#include <QMouseEvent>

namespace selvora {

ZonaActiva::ZonaActiva(QWidget* padre) : QWidget(padre) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::PointingHandCursor);
}

void ZonaActiva::mouseMoveEvent(QMouseEvent*) {
    emit Encima();
}

void ZonaActiva::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pulsado_ = true;
}

void ZonaActiva::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pulsado_) return;
    pulsado_ = false;
    if (rect().contains(e->position().toPoint())) emit Click();
}

QLabel* CrearImagen(QWidget* padre, const QRect& lugar, const QPixmap& imagen) {
    auto* etiqueta = new QLabel(padre);
    etiqueta->setGeometry(lugar);
    etiqueta->setPixmap(imagen);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta->setAttribute(Qt::WA_NoMousePropagation);
    return etiqueta;
}

}  // namespace selvora

#include "boton_imagen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace selvora {

ZonaActiva::ZonaActiva(QWidget* padre, const QString& nombre) : QAbstractButton(padre) {
    setText(nombre);  // read by screen readers; the artwork shows it
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it, a click does not take the focus from a text box.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, &ZonaActiva::Click);
}

void ZonaActiva::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter pintor(this);
    // The yellow of the lit artwork, two pixels wide so it shows on the
    // gold stone and on the small glyphs alike.
    pintor.setPen(QPen(QColor(255, 224, 40), 2));
    pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ZonaActiva::mouseMoveEvent(QMouseEvent* e) {
    emit Encima();
    QAbstractButton::mouseMoveEvent(e);
}

void ZonaActiva::leaveEvent(QEvent* e) {
    emit Fuera();
    QAbstractButton::leaveEvent(e);
}

void ZonaActiva::keyPressEvent(QKeyEvent* e) {
    // Space is a button's own key; Enter presses the focused image button too.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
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

#include "moc_boton_imagen.cpp"  // Qt's meta-object code, compiled here rather than apart

#include "controles.h"

namespace selvora {

QLabel* CrearEtiqueta(QWidget* padre, const QRect& lugar, const QString& texto, const Estilo& estilo) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setGeometry(lugar);
    etiqueta->setFont(estilo.fuente);
    etiqueta->setAlignment(estilo.alineacion | Qt::AlignTop);
    etiqueta->setAttribute(Qt::WA_NoMousePropagation);
    etiqueta->setStyleSheet(
        QString("QLabel { background-color: %1; color: %2; border: %3; padding: 0px 1px; }")
            .arg(estilo.fondo.name(), estilo.texto.name(), estilo.borde ? "1px solid #000000" : "none"));
    return etiqueta;
}

void PonerTexto(QLabel* etiqueta, const QString& texto) {
    if (etiqueta->text() != texto) etiqueta->setText(texto);
}

QPixmap Arte(const QString& nombre) {
    return QPixmap(":/arte/" + nombre + ".png");
}

}  // namespace selvora

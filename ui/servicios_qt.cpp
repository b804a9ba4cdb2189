#include "servicios_qt.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace selvora {

void MensajesQt::Mostrar(const std::string& titulo, const std::string& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QString::fromStdString(titulo), QString::fromStdString(texto),
                     QMessageBox::Ok);
    caja.exec();
}

bool LanzadorQt::Iniciar(const std::string& programa) {
    // The program is started as it is, with no shell and no arguments.
    return QProcess::startDetached(QString::fromStdString(programa), {});
}

std::string LanzadorQt::BuscarEnRuta(const std::string& programa) const {
    return QStandardPaths::findExecutable(QString::fromStdString(programa)).toStdString();
}

}  // namespace selvora

/*
 * Qt-backed message box and launcher: a modal OK box, a detached process start, a PATH lookup and
 * a read of XDG_CURRENT_DESKTOP.
 */
#include "servicios_qt.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace selvora {

void MensajesQt::Mostrar(const std::string& titulo, const std::string& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QString::fromStdString(titulo), QString::fromStdString(texto),
                     QMessageBox::Ok);
    // exec blocks until the user closes the box.
    caja.exec();
}

bool LanzadorQt::Iniciar(const std::string& programa, const std::vector<std::string>& argumentos) {
    // A list of arguments and no shell: no character of theirs means anything
    // but itself.
    QStringList lista;
    for (const std::string& argumento : argumentos) lista << QString::fromStdString(argumento);
    // startDetached returns at once without waiting for the program. Its bool is the result.
    return QProcess::startDetached(QString::fromStdString(programa), lista);
}

std::string LanzadorQt::BuscarEnRuta(const std::string& programa) const {
    // findExecutable gives an empty string when nothing is found.
    return QStandardPaths::findExecutable(QString::fromStdString(programa)).toStdString();
}

std::string LanzadorQt::Escritorio() const {
    // An unset variable yields the empty text.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
}

}  // namespace selvora

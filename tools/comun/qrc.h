// The resource list the generators write beside their pictures, so the
// program embeds exactly what was drawn.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace selvora {

/// Writes `ruta` listing `archivos` under the resource prefix `prefijo`; false when it cannot.
inline bool EscribirQrc(const QString& ruta, const QString& prefijo, const QStringList& archivos) {
    QFile qrc(ruta);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" << prefijo << "\">\n";
    for (const QString& archivo : archivos) out << "    <file>" << archivo << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return true;
}

}  // namespace selvora

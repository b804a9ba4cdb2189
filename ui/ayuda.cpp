#include "ayuda.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

namespace selvora {

VentanaAyuda::VentanaAyuda(const std::string& ruta) {
    setWindowTitle("Ayuda de Selvora");
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(false);
    resize(560, 520);
    const QString archivo = QString::fromStdString(ruta);
    QFile manual(archivo);
    // A help file is never larger than this; a bigger one is not ours.
    constexpr qint64 kMayorManual = 4 * 1024 * 1024;
    if (manual.open(QIODevice::ReadOnly) && manual.size() <= kMayorManual) {
        setSearchPaths({QFileInfo(archivo).absolutePath()});
        setHtml(QString::fromUtf8(manual.readAll()));
    } else {
        setHtml("<h2>Ayuda de Selvora</h2><p>No se encontró el archivo de ayuda <b>" +
                archivo.toHtmlEscaped() + "</b>.</p><p>El programa sigue funcionando normalmente.</p>");
    }
}

void VentanaAyuda::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(e);
}

}  // namespace selvora

#include "ayuda.h"

#include "services/settings/archivos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace selvora {

VentanaAyuda::VentanaAyuda(const std::string& ruta) : texto(new QTextBrowser(this)) {
    setWindowTitle(QCoreApplication::translate("Ayuda", "Ayuda de Selvora"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(texto);
    setFocusProxy(texto);
    texto->setAccessibleName(QCoreApplication::translate("Ayuda", "Texto de la ayuda"));
    texto->setOpenExternalLinks(false);
    resize(560, 520);
    // Read by the bytes of its path: a program folder whose name is not
    // UTF-8 holds its manual too. A help file is never larger than the
    // limit; a bigger one is not ours.
    const QString archivo = QString::fromLocal8Bit(ruta.data(), static_cast<qsizetype>(ruta.size()));
    constexpr std::size_t kMayorManual = 4 * 1024 * 1024;
    if (const std::optional<std::string> manual = LeerArchivoEntero(ruta, kMayorManual)) {
        texto->setSearchPaths({QFileInfo(archivo).absolutePath()});
        texto->setHtml(QString::fromUtf8(manual->data(), static_cast<qsizetype>(manual->size())));
    } else {
        //: %1 the help file's path.
        texto->setHtml(
            QCoreApplication::translate("Ayuda",
                                        "<h2>Ayuda de Selvora</h2><p>No se encontró el archivo de ayuda "
                                        "<b>%1</b>.</p><p>El programa sigue funcionando normalmente.</p>")
                .arg(archivo.toHtmlEscaped()));
    }
}

void VentanaAyuda::keyPressEvent(QKeyEvent* e) {
    // The page passes on the keys it does not use, Esc among them.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace selvora

#include "moc_ayuda.cpp"  // Qt's meta-object code, compiled here rather than apart

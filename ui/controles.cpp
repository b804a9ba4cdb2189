#include "controles.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <mutex>
#include <string_view>

#include "calc/program/idioma.h"
#include "services/idioma/traduccion_qt.h"
#include "ui/accesibilidad.h"
#include "ui/fuentes.h"

// The artwork is linked into a static library: it has to be registered by
// hand before its first use.
static void RegistrarArte() {
    Q_INIT_RESOURCE(arte);
}

namespace selvora {

QLabel* CrearEtiqueta(QWidget* padre, const QRect& lugar, const QString& texto, const Estilo& estilo) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setGeometry(lugar);
    etiqueta->setFont(estilo.fuente);
    etiqueta->setAlignment(estilo.alineacion | Qt::AlignTop);
    etiqueta->setAttribute(Qt::WA_NoMousePropagation);
    // Colours by palette on an opaque background: repainting the date line
    // every second then touches the label alone, not the picture below it.
    QPalette colores = etiqueta->palette();
    colores.setColor(QPalette::Window, estilo.fondo);
    colores.setColor(QPalette::WindowText, estilo.texto);
    etiqueta->setPalette(colores);
    etiqueta->setAutoFillBackground(true);
    // The thin border is black, as every back colour here is: it shows as a margin.
    const int borde = estilo.borde ? 1 : 0;
    etiqueta->setContentsMargins(borde + 1, borde, borde, borde);
    // A label made blank is filled later, or never (a panel): until then a
    // screen reader has nothing to read there.
    if (texto.isEmpty()) TextoVariable(etiqueta);
    return etiqueta;
}

QFont SansSerif(bool negrita) {
    return Fuente("MS Sans Serif", 8.25, negrita);
}

void PonerTexto(QLabel* etiqueta, const QString& texto) {
    if (etiqueta->text() == texto) return;
    const bool estabaVacia = etiqueta->text().isEmpty();
    etiqueta->setText(texto);
    TextoCambiado(etiqueta, estabaVacia);
}

namespace {
void AsegurarArte() {
    static std::once_flag registrada;
    std::call_once(registrada, RegistrarArte);
}

// The picture's path without its suffix. The image buttons have their
// captions drawn in, so a language whose caption differs has a picture of its
// own: "<nombre>.<code>" ("boton_ayuda.en"), or "<nombre>.<language>"
// ("boton_ayuda.pt") where every variant of the language agrees. Any other
// picture, and any other language, is Spanish's.
QString RutaDeArte(const QString& nombre) {
    const QString ruta = ":/arte/" + nombre;
    const Idioma idioma = IdiomaDelPrograma();
    if (idioma == Idioma::kEspanol) return ruta;
    const std::string_view codigo = CodigoDeIdioma(idioma);
    const QString propio = ruta + "." + QLatin1StringView(codigo.data(), qsizetype(codigo.size()));
    const std::string_view sola = codigo.substr(0, codigo.find('_'));
    const QString lengua = ruta + "." + QLatin1StringView(sola.data(), qsizetype(sola.size()));
    for (const QString& candidata : {propio, lengua})
        if (QFile::exists(candidata + ".png")) return candidata;
    return ruta;
}
}  // namespace

QPixmap ArteEnPixeles(const QString& nombre) {
    AsegurarArte();
    // An @2x picture is asked for by name: the language goes before the "@2x".
    const bool doble = nombre.endsWith("@2x");
    QImage imagen(RutaDeArte(doble ? nombre.chopped(3) : nombre) + (doble ? "@2x.png" : ".png"));
    imagen.setDevicePixelRatio(1);
    return QPixmap::fromImage(imagen);
}

QPixmap Arte(const QString& nombre) {
    AsegurarArte();
    // The @2x picture on a screen scaled 200 %, read straight into the one
    // copy kept.
    const QString ruta = RutaDeArte(nombre);
    // The background is kept as a bitmap, read at every start without
    // inflating anything; the rest are compressed pictures.
    const QString sencilla = QFile::exists(ruta + ".bmp") ? ruta + ".bmp" : ruta + ".png";
    const qreal escala = qApp->devicePixelRatio();
    const bool doble = escala > 1.0 && QFile::exists(ruta + "@2x.png");
    QImage imagen(doble ? ruta + "@2x.png" : sencilla);
    if (doble && escala != 2.0) {
        // Between sizes (150 %), the @2x picture brought down smoothly once.
        const QSize tamano = QImageReader(sencilla).size() * escala;
        imagen = imagen.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    imagen.setDevicePixelRatio(doble ? escala : 1.0);
    return QPixmap::fromImage(std::move(imagen));
}

}  // namespace selvora

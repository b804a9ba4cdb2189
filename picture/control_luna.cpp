#include "picture/control_luna.h"

#include <QCoreApplication>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>

#include "ui/twips.h"

// The pictures live in a static library: its resources must be registered by
// name, outside any namespace.
static void RegistrarImagenesLuna() {
    Q_INIT_RESOURCE(luna);
}

namespace selvora {
namespace {

// Each slot is a picture box at (0, 0): the 100-pixel picture inside a
// two-pixel sunken border.
constexpr int kCajaTwips = 1560;
constexpr int kBorde = 2;
constexpr int kLadoImagen = Px(kCajaTwips) - 2 * kBorde;

// Design sizes of the two classes.
constexpr QSize kTamanioSur{Px(1665), Px(1650)};
constexpr QSize kTamanioNorte{Px(1575), Px(1575)};

void PintarBordeHundido(QPainter& p, const QRect& caja) {
    const QColor sombra(128, 128, 128), oscuro(0, 0, 0), luz(255, 255, 255), claro(212, 208, 200);
    const int l = caja.left(), t = caja.top(), r = caja.right(), b = caja.bottom();
    p.setPen(sombra);
    p.drawLine(l, t, r - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(oscuro);
    p.drawLine(l + 1, t + 1, r - 2, t + 1);
    p.drawLine(l + 1, t + 1, l + 1, b - 2);
    p.setPen(luz);
    p.drawLine(l, b, r, b);
    p.drawLine(r, t, r, b);
    p.setPen(claro);
    p.drawLine(l + 1, b - 1, r - 1, b - 1);
    p.drawLine(r - 1, t + 1, r - 1, b - 1);
}

}  // namespace

ControlLuna::ControlLuna(Hemisferio conjunto, QWidget* parent)
    : QWidget(parent), conjunto_(conjunto), laminas_(Catalogo()) {
    // A child widget fills no background of its own: where no slot is shown,
    // the host's background shows through.
    RegistrarImagenesLuna();
}

void ControlLuna::BorrarFases() {
    visibles_.reset();
    sinImagen_ = false;
    Revisar();
}

// The host clears and shows the same slot on every tick: the screen is
// repainted only when, once the tick is over, the visible slots differ from
// those painted.
void ControlLuna::Revisar() {
    if (revisionPendiente_) return;
    revisionPendiente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            revisionPendiente_ = false;
            if (visibles_ != pintadas_ || sinImagen_ != sinImagenPintado_) update();
        },
        Qt::QueuedConnection);
}

void ControlLuna::MostrarFase(const std::string& texto, const int16_t& huso) {
    Mostrar(ElegirCasilla(texto, huso));
}

void ControlLuna::MostrarFase(Fecha fecha, const Huso& huso) {
    Mostrar(ElegirCasilla(fecha, huso));
}

void ControlLuna::Mostrar(const std::optional<Casilla>& casilla) {
    const std::optional<size_t> indice = casilla ? Indice(*casilla) : std::nullopt;
    if (!indice) {
        sinImagen_ = visibles_.none();
        Revisar();
        return;
    }
    visibles_.set(*indice);
    sinImagen_ = false;
    Revisar();
}

std::vector<Casilla> ControlLuna::CasillasVisibles() const {
    std::vector<Casilla> casillas;
    for (std::size_t i = 0; i < laminas_.size(); ++i)
        if (visibles_.test(i)) casillas.push_back({laminas_[i].nombre, laminas_[i].elemento});
    return casillas;
}

std::optional<size_t> ControlLuna::Indice(const Casilla& casilla) const {
    for (size_t i = 0; i < laminas_.size(); ++i)
        if (laminas_[i].nombre == casilla.nombre && laminas_[i].elemento == casilla.elemento) return i;
    return std::nullopt;
}

QPixmap ControlLuna::Imagen(const Casilla& casilla, qreal escala) const {
    const std::optional<size_t> indice = Indice(casilla);
    if (!indice) return {};
    const bool doble = escala > 1.0;
    auto [posicion, nueva] = cargadas_.try_emplace({*indice, doble});
    if (!nueva) return posicion->second;
    const QString base = ":/luna/" + QString::fromStdString(laminas_[*indice].archivo);
    QImage imagen(doble && QFile::exists(base + "@2x.png") ? base + "@2x.png" : base + ".png");
    // The southern sky shows the same Moon turned through 180 degrees.
    if (conjunto_ == Hemisferio::kSur) imagen = imagen.mirrored(true, true);
    QPixmap pixmap = QPixmap::fromImage(imagen);
    pixmap.setDevicePixelRatio(qreal(imagen.width()) / kLadoImagen);
    posicion->second = pixmap;
    return pixmap;
}

QSize ControlLuna::sizeHint() const {
    return conjunto_ == Hemisferio::kSur ? kTamanioSur : kTamanioNorte;
}

void ControlLuna::paintEvent(QPaintEvent*) {
    pintadas_ = visibles_;
    sinImagenPintado_ = sinImagen_;
    const QRect caja(0, 0, Px(kCajaTwips), Px(kCajaTwips));
    if (visibles_.none()) {
        if (!sinImagen_) return;
        QPainter p(this);
        PintarBordeHundido(p, caja);
        p.fillRect(caja.adjusted(kBorde, kBorde, -kBorde, -kBorde), Qt::black);
        p.setPen(QColor(0, 255, 0));
        QFont letra = font();
        letra.setPixelSize(11);
        p.setFont(letra);
        p.drawText(caja, Qt::AlignCenter | Qt::TextWordWrap,
                   QCoreApplication::translate("ControlLuna", "Sin imagen\npara esta fecha"));
        return;
    }
    // Only the pictures shown stay decoded: a panel left running for weeks
    // would otherwise keep one more picture every day.
    std::erase_if(cargadas_, [this](const auto& cargada) { return !visibles_.test(cargada.first.first); });
    QPainter p(this);
    for (const Casilla& casilla : CasillasVisibles()) {
        PintarBordeHundido(p, caja);
        // The device really painted on decides the scale: the screen's backing
        // store, or the picture a window is grabbed into.
        p.drawPixmap(kBorde, kBorde, Imagen(casilla, p.paintEngine()->paintDevice()->devicePixelRatioF()));
    }
    // A picture that opens something when pressed shows where the keyboard is.
    if (hasFocus()) {
        p.setPen(QColor(255, 255, 64));
        p.drawRect(caja.adjusted(0, 0, -1, -1));
    }
}

}  // namespace selvora

#include "moc_control_luna.cpp"  // Qt's meta-object code, compiled here rather than apart

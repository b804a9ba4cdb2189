#include "ui/panel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QValidator>

#include "calc/program/paises.h"
#include "ui/controles.h"
#include "ui/fuentes.h"

namespace selvora {

QComboBox* CrearSelectorPais(QWidget* padre, const QRect& lugar) {
    auto* selector = new QComboBox(padre);
    selector->setGeometry(lugar);
    const QString colores = QString("background-color: %1; color: %2;").arg(kNegro.name(), kCian.name());
    // The focus shows as a yellow edge; in the open list the current and the
    // hovered country are lit white on blue.
    selector->setStyleSheet(
        QString("QComboBox { %1 border: 1px solid %2; padding: 0px 1px; } QComboBox:focus { border: 1px "
                "solid %3; }"
                "QComboBox::drop-down { width: 12px; border: none; }"
                "QComboBox::down-arrow { image: url(:/arte/flecha_lista.png); }"
                "QComboBox QAbstractItemView { %1 selection-background-color: %4; selection-color: %5; }")
            .arg(colores, kGris.name(), kAmarillo.name(), kAzul.name(), kBlanco.name()));
    // A plain list view, whose items follow the colours above (the default
    // popup paints its own highlight, or none under a style sheet).
    selector->setView(new QListView(selector));
    selector->view()->setFont(SansSerif());
    const auto texto = [](std::string_view nombre) {
        return QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()));
    };
    for (const Pais& pais : kPaises) selector->addItem(texto(pais.mostrado), texto(pais.nombre));
    selector->setMaxVisibleItems(selector->count());
    // The open list as wide as its longest name, wider than the box if need be.
    selector->view()->setMinimumWidth(selector->view()->sizeHintForColumn(0) + 8);
    selector->setCurrentIndex(-1);
    // The closed box is too narrow for "Rep. Dominicana" in the windows' font:
    // it shows the name in a narrow face, with a slimmer arrow, so that every
    // country fits whole in the box's place; the open list keeps the font.
    // The room for the name is known once the style sheet has given the
    // box its padding and arrow.
    selector->ensurePolished();
    QStyleOptionComboBox opcion;
    opcion.initFrom(selector);
    selector->setFont(FuenteSelector(
        selector->style()
            ->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, selector)
            .width()));
    return selector;
}

QFont FuenteSelector(int ancho) {
    QFont fuente("Nimbus Sans Narrow");
    // Without that face fontconfig gives another, most likely a wider one:
    // smaller type still shows every name whole, where the box would cut it.
    constexpr int kMayor = 10, kMenor = 6;
    for (int pixeles = kMayor; pixeles >= kMenor; --pixeles) {
        fuente.setPixelSize(pixeles);
        const QFontMetrics medidas(fuente);
        bool caben = true;
        for (const Pais& pais : kPaises)
            caben = caben && medidas.horizontalAdvance(QString::fromUtf8(
                                 pais.nombre.data(), static_cast<qsizetype>(pais.nombre.size()))) <= ancho;
        if (caben) break;
    }
    return fuente;
}

std::string PaisDelSelector(const QComboBox* selector) {
    return selector->currentData().toString().toStdString();
}

bool ElegirPaisEnLista(QComboBox* selector, const std::string& nombre) {
    const QString pais = QString::fromStdString(nombre);
    const int indice = selector->findData(pais, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    selector->setCurrentIndex(indice);
    return indice >= 0;
}

QLineEdit* CrearCajaTexto(QWidget* padre, const QRect& lugar, const QColor& texto) {
    auto* caja = new QLineEdit(padre);
    caja->setGeometry(lugar);
    // A box whose text is not understood ("ilegible") shows it with a yellow edge.
    caja->setStyleSheet(QString("QLineEdit { background-color: %1; color: %2; border: 1px solid %3; }"
                                "QLineEdit[ilegible=\"true\"] { border: 2px solid %4; }")
                            .arg(kAzul.name(), texto.name(), kNegro.name(), kAmarillo.name()));
    return caja;
}

void MarcarIlegible(QLineEdit* caja, bool ilegible, const QString& aviso) {
    if (caja->property("ilegible").toBool() == ilegible) return;
    caja->setProperty("ilegible", ilegible);
    const QString consejo = caja->property("consejo").toString();
    caja->setToolTip(ilegible ? aviso : consejo);
    caja->setAccessibleDescription(ilegible ? aviso : consejo);
    // The style sheet reads the property again only when asked to.
    caja->style()->unpolish(caja);
    caja->style()->polish(caja);
    caja->update();
}

void PonerConsejo(QLineEdit* caja, const QString& consejo) {
    caja->setProperty("consejo", consejo);
    if (caja->property("ilegible").toBool()) return;
    caja->setToolTip(consejo);
    caja->setAccessibleDescription(consejo);
}

namespace {

// Typing and pasting stop at what the offset box shows whole: a sign and two
// digits. Anything shorter is let through, readable or not, so that the box
// can say what is wrong with it; what the program writes in it is not typed.
class LargoDelHuso : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override {
        return texto.size() <= kLargoHuso ? Acceptable : Invalid;
    }
};

}  // namespace

QLineEdit* CrearCajaHuso(QWidget* padre, const QRect& lugar) {
    QLineEdit* caja = CrearCajaTexto(padre, lugar, kBlanco);
    caja->setValidator(new LargoDelHuso(caja));
    caja->setText(QString::fromStdString(TextoHuso(kHusoSinPais)));
    caja->setAlignment(Qt::AlignCenter);
    caja->setFont(Fuente("Verdana", 9, true));
    // Qt keeps two pixels between a line edit's edge and its text; one is
    // given back on each side, so that a sign and two digits ("-12", "+14")
    // show whole in the box's width even inside the hint's thicker edge.
    caja->setTextMargins(-1, 0, -1, 0);
    return caja;
}

void Centrar(QWidget* ventana) {
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        ventana->move(pantalla->availableGeometry().center() - ventana->rect().center());
}

void Nombrar(QWidget* control, const QString& rotulo) {
    control->setAccessibleName(rotulo);
    for (QLabel* etiqueta : control->window()->findChildren<QLabel*>())
        if (etiqueta->text() == rotulo) etiqueta->setBuddy(control);
}

}  // namespace selvora

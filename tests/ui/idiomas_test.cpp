// The windows in each language the program speaks besides Spanish: every
// text fits the place the fixed panel gives it, whole, and none is left in
// Spanish.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "calc/program/avisos.h"
#include "calc/program/textos.h"
#include "services/idioma/traduccion_qt.h"
#include "tests/ui/entorno.h"
#include "ui/acerca_de.h"
#include "ui/aplicacion.h"
#include "ui/ventana_consulta.h"
#include "ui/ventana_luna_hoy.h"
#include "ui/ventana_principal.h"

namespace selvora {
namespace {

using prueba::Entorno;

// The texts a window shows, in the order its controls were made.
std::vector<QString> Textos(const QWidget& ventana) {
    // Texts are collected so that two runs of the same windows, one per language, line up index by
    // index; only controls visible within the window count.
    std::vector<QString> textos;
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana)) continue;
        // Empty labels are skipped, while check boxes and buttons are counted even when their text
        // is empty.
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
            textos.push_back(l->text());
        if (const auto* c = qobject_cast<const QCheckBox*>(w)) textos.push_back(c->text());
        if (const auto* b = qobject_cast<const QPushButton*>(w)) textos.push_back(b->text());
    }
    return textos;
}

// What a control cannot show of its text: empty when all of it fits.
std::string Cortado(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        // Empty and rich-text labels are never reported, since their shown width is not the width
        // of their raw text.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return {};
        const QRect sitio = l->contentsRect();
        if (l->wordWrap()) {
            // A wrapping label is cut when the height it needs at its own width exceeds the height
            // it has, and the whole text is then reported.
            return l->heightForWidth(sitio.width()) > sitio.height() ? l->text().toStdString() : "";
        }
        // A label with a keyboard shortcut shows its text without the "&".
        QString mostrado = l->text();
        // The pattern drops each "&" not followed by another, so "&Lugar:" is measured as "Lugar:"
        // and "&&" as "&".
        if (l->buddy()) mostrado.remove(QRegularExpression("&(?!&)"));
        const QStringList lineas = mostrado.split('\n');
        for (const QString& linea : lineas)
            if (l->fontMetrics().horizontalAdvance(linea) > sitio.width()) return linea.toStdString();
        // The lines may need up to one leading more than the height; for example, two lines at
        // spacing 16 need 32 and still fit in 31 when the leading is 1.
        if (lineas.size() * l->fontMetrics().lineSpacing() > sitio.height() + l->fontMetrics().leading())
            return l->text().toStdString();
        return {};
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(&w))
        return c->sizeHint().width() > c->width() ? c->text().toStdString() : "";
    if (const auto* b = qobject_cast<const QPushButton*>(&w))
        return b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8 > b->width()
                   ? b->text().toStdString()
                   : "";
    return {};
}

std::vector<std::string> Cortados(const QWidget& ventana) {
    std::vector<std::string> cortados;
    // Every visible descendant is measured, and only those with something cut are listed.
    for (const QWidget* w : ventana.findChildren<QWidget*>())
        if (w->isVisibleTo(&ventana))
            if (std::string c = Cortado(*w); !c.empty()) cortados.push_back(c);
    return cortados;
}

// Whether a closed country box shows the whole name of each country.
std::vector<std::string> PaisesCortados(QComboBox& caja) {
    // Polishing first applies the style and font, so the edit field's rectangle is the one
    // actually shown.
    caja.ensurePolished();
    QStyleOptionComboBox opcion;
    opcion.initFrom(&caja);
    const QRect texto =
        caja.style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, &caja);
    std::vector<std::string> cortados;
    for (int k = 0; k < caja.count(); ++k)
        if (QFontMetrics(caja.font()).horizontalAdvance(caja.itemText(k)) > texto.width())
            cortados.push_back(caja.itemText(k).toStdString());
    return cortados;
}

// Texts that read the same as in Spanish on purpose: names, the offset, and
// the words the language shares with Spanish.
struct Idiomas {
    Idioma idioma;
    // Texts of this language that may match Spanish, checked in addition to kNombres.
    std::set<QString> comoEnEspanol;
    // The expected Cancel text, compared with its "&" removed.
    QString cancelar;  // Qt's own Cancel button
};

class EnIdioma : public testing::TestWithParam<Idiomas> {
  protected:
    void SetUp() override {
        // ElegirIdioma reports the language it settled on; any other answer means the translation
        // failed, and the test stops rather than measure Spanish by mistake.
        ASSERT_EQ(ElegirIdioma(GetParam().idioma), GetParam().idioma) << "its translation did not load";
        InstalarTraducciones();
    }
    void TearDown() override {
        // Spanish is restored after each test, so the next parameter and later suites start from
        // it.
        ElegirIdioma(Idioma::kEspanol);
        InstalarTraducciones();
    }
};

// Names and numbers that may read the same in every language.
const std::set<QString> kNombres = {"GMT", "-3", "Argentina", "Selvora"};

INSTANTIATE_TEST_SUITE_P(
    Idiomas, EnIdioma,
    testing::Values(Idiomas{Idioma::kPortuguesDeBrasil, {"Hora", "&Lugar:"}, "Cancelar"},
                    Idiomas{Idioma::kPortuguesDePortugal, {"Hora", "&Lugar:"}, "Cancelar"},
                    Idiomas{Idioma::kIngles, {}, "Cancel"}),
    [](const testing::TestParamInfo<Idiomas>& i) { return std::string(CodigoDeIdioma(i.param.idioma)); });

TEST_P(EnIdioma, EveryTextOfTheWindowsFitsItsPlace) {
    Entorno e;
    // Argentina is chosen so the country-dependent texts are filled; its name is among kNombres.
    e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
    VentanaPrincipal* principal = e.ventanas.Mostrar<VentanaPrincipal>();
    VentanaConsulta* consulta = e.ventanas.Mostrar<VentanaConsulta>();
    AcercaDe* acerca = e.ventanas.Mostrar<AcercaDe>();
    VentanaLunaHoy* luna = e.ventanas.MostrarLunaHoy();
    for (const QWidget* ventana : {static_cast<QWidget*>(principal), static_cast<QWidget*>(consulta),
                                   static_cast<QWidget*>(acerca), static_cast<QWidget*>(luna)})
        EXPECT_EQ(Cortados(*ventana), std::vector<std::string>{}) << ventana->windowTitle().toStdString();

    // The date line on the longest day the language writes: every weekday and month.
    using namespace std::chrono;
    QLabel& lineaFecha = *principal->Controles().lineaFecha;
    // Seven days from the 28th of each month give every weekday with every month name. Days past a
    // month's end roll into the next month, but the 28th keeps each month in. At 23:59:59 each
    // time field has two digits.
    for (int d = 0; d < 7; ++d)
        for (unsigned m = 1; m <= 12; ++m) {
            const local_days dia = local_days{year{2026} / m / 28} + days{d};
            lineaFecha.setText(
                QString::fromStdString(LineaFechaHora(dia + hours{23} + minutes{59} + seconds{59})));
            EXPECT_EQ(Cortado(lineaFecha), "");
        }
    // The date window's yellow line, with each thing it can say.
    QLabel& aviso = *consulta->Controles().lineaAviso;
    for (const std::string& texto : {AvisoFechaIlegible(), AvisoHusoIlegible(), AvisoAntesDeCalcular(),
                                     AvisoFechaVacia(), AvisoFechaYHusoIlegibles(), AvisoFasesFueraDeAnios(),
                                     AvisoHusoDeLasFases(NombreMostrado(kPaises[20]), 3600, {3600, 7200})}) {
        aviso.setText(QString::fromStdString(texto));
        EXPECT_EQ(Cortado(aviso), "");
    }
    // "La Luna hoy"'s yellow line, with the longest things it says.
    QLabel& avisoLuna = *luna->Controles().lineaAviso;
    for (const char* texto :
         {"Lugar desconocido: %1. Sin la lista de ciudades del escritorio, escriba una "
          "capital o coordenadas como -34,6 -58,4",
          "El escritorio no tiene un servicio de ubicación: elija el lugar en la lista"}) {
        avisoLuna.setText(
            QString::fromStdString(Completar(Traducir("LunaHoy", texto), {"\"Ciudad de Guatemala\""})));
        avisoLuna.show();
        // The notice is shown and the window's height adjusted before measuring, so the label has
        // the room it would really get.
        luna->AjustarAlto();
        EXPECT_EQ(Cortado(avisoLuna), "") << texto;
    }
    // Both country selectors must show every country name whole when closed.
    EXPECT_EQ(PaisesCortados(*principal->Controles().selectorPais), std::vector<std::string>{});
    EXPECT_EQ(PaisesCortados(*consulta->Controles().selectorPais), std::vector<std::string>{});
}

TEST_P(EnIdioma, NoTextOfTheWindowsIsLeftInSpanish) {
    // The same windows in Spanish first, at the same clock, then in the language.
    auto textos = [](std::vector<QString>& salida) {
        // A fresh Entorno per run, with the same settings, makes both lists come from identical
        // windows.
        Entorno e;
        e.Ajustes("[Ajuste-Horario]\r\nPais=Argentina\r\n");
        for (const QWidget* ventana : {static_cast<QWidget*>(e.ventanas.Mostrar<VentanaPrincipal>()),
                                       static_cast<QWidget*>(e.ventanas.Mostrar<VentanaConsulta>()),
                                       static_cast<QWidget*>(e.ventanas.Mostrar<AcercaDe>()),
                                       static_cast<QWidget*>(e.ventanas.MostrarLunaHoy())})
            for (const QString& t : Textos(*ventana)) salida.push_back(t);
    };
    std::vector<QString> traducidos, espanoles;
    // The language installed by SetUp is read first, then Spanish; TearDown would restore Spanish
    // anyway.
    textos(traducidos);
    ElegirIdioma(Idioma::kEspanol);
    InstalarTraducciones();
    textos(espanoles);
    // Pairing by index needs both runs to list the same number of texts.
    ASSERT_EQ(traducidos.size(), espanoles.size());
    std::vector<std::string> iguales;
    for (size_t i = 0; i < traducidos.size(); ++i) {
        const QString& t = traducidos[i];
        // Texts without any letter, such as numbers or punctuation, cannot be told apart by
        // language and are exempt.
        const bool sinLetras = !std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
        if (t == espanoles[i] && !sinLetras && !kNombres.contains(t) && !GetParam().comoEnEspanol.contains(t))
            iguales.push_back(t.toStdString());
    }
    EXPECT_EQ(iguales, std::vector<std::string>{});
}

TEST_P(EnIdioma, QtsOwnButtonsSpeakTheLanguage) {
    QMessageBox caja;
    caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // The shortcut "&" is dropped before comparing with the expected word.
    EXPECT_EQ(caja.button(QMessageBox::Cancel)->text().remove('&'), GetParam().cancelar);
}

}  // namespace
}  // namespace selvora

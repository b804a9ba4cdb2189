/*
 * Keeps the offset that a panel's box stands for in step with what the box shows. Typing reaches
 * Tecleado through textChanged and sets a fixed offset, or none when the text cannot be read.
 * ElegirPais and Leer write to the box through Escribir, whose escribiendo_ flag keeps their own
 * text from being read back as typed. huso_ and mostrado_ are shared state: mostrado_ is the zone
 * offset last written, so Leer rewrites the box only when the zone's offset at `ahora` differs
 * from it.
 */
#include "ui/huso_del_panel.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "calc/program/paises.h"
#include "calc/program/textos.h"
#include "platform/reloj.h"
#include "services/timezones/lugar_elegido.h"
#include "ui/panel.h"

namespace selvora {

HusoDelPanel::HusoDelPanel(QLineEdit* caja, const ZonasHorarias& zonas) : caja_(caja), zonas_(zonas) {
    // textChanged also fires for every setText, so the escribiendo_ check drops the panel's own
    // writes; without it a zone's written offset would be reread as a fixed one.
    QObject::connect(caja_, &QLineEdit::textChanged, caja_, [this] {
        if (!escribiendo_) Tecleado();
    });
    // The box's initial text sets the first offset before any country is chosen.
    Tecleado();
}

void HusoDelPanel::Tecleado() {
    PonerConsejo(caja_, ConsejoHusoFijo());
    const std::optional<int16_t> horas = LeerHuso(caja_->text().toStdString());
    // An unreadable text empties huso_, and Leer then returns none.
    huso_ = horas ? std::optional<Huso>(Huso(*horas)) : std::nullopt;
}

void HusoDelPanel::Escribir(const QString& texto) {
    // The flag is raised only around setText, so the connected lambda skips Tecleado for this one
    // write.
    escribiendo_ = true;
    caja_->setText(texto);
    escribiendo_ = false;
}

std::optional<Hemisferio> HusoDelPanel::ElegirPais(const std::string& nombre,
                                                   std::chrono::sys_seconds ahora) {
    const std::optional<Pais> pais = BuscarPais(nombre);
    // An unlisted name leaves the box empty and the hemisphere as it was.
    if (!pais) {
        // pais_ still takes the name as given, so PaisMostrado shows what was asked for.
        pais_ = nombre;
        huso_.reset();
        PonerConsejo(caja_, ConsejoHusoFijo());
        Escribir(QString());
        return std::nullopt;
    }
    // Without the zone in the database the country's fixed offset stands in.
    const LugarElegido lugar = LugarDelPais(*pais, horaOficial_, &zonas_);
    pais_ = lugar.nombre;
    huso_ = lugar.huso;
    if (lugar.huso.EsFijo()) {
        PonerConsejo(caja_, ConsejoHusoFijo());
        Escribir(QString::fromStdString(TextoHuso(lugar.huso.Horas())));
    } else {
        // mostrado_ is set before anything is written, so the next Leer compares against the
        // offset shown now.
        mostrado_ = lugar.huso.SegundosEn(ahora);
        Describir(ahora);
        Escribir(QString::fromStdString(TextoDesfase(mostrado_)));
    }
    return lugar.hemisferio;
}

std::optional<Huso> HusoDelPanel::Leer(std::chrono::sys_seconds ahora) {
    if (EnZona()) {
        // Seconds are compared, so a switch such as 3600 to 7200 rewrites the box once; an equal
        // offset writes nothing.
        if (const int32_t segundos = huso_->SegundosEn(ahora); segundos != mostrado_) {
            // Summer time began or ended: the box follows, and nothing else changes.
            mostrado_ = segundos;
            const QSignalBlocker quieto(caja_);
            Escribir(QString::fromStdString(TextoDesfase(mostrado_)));
            Describir(ahora);
        }
    }
    return huso_;
}

void HusoDelPanel::Describir(std::chrono::sys_seconds ahora) {
    // huso_ is dereferenced, so this runs only while a zone is held, as at both callers.
    PonerConsejo(caja_, ConsejoHusoOficial(pais_, huso_->SegundosEn(ahora)));
}

QString ConsejoHusoFijo() {
    return QCoreApplication::translate(
        "HusoDelPanel", "Diferencia fija con GMT, en horas enteras: no sigue los cambios de hora");
}

QString ConsejoHusoOficial(const std::string& pais, int32_t segundos) {
    //: %1 the country, %2 its offset now: "+1".
    return QCoreApplication::translate(
               "HusoDelPanel", "Hora oficial de %1 en este momento: GMT %2, con los cambios de hora del país")
        .arg(QString::fromStdString(pais), QString::fromStdString(TextoDesfase(segundos)));
}

}  // namespace selvora

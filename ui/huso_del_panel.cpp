#include "ui/huso_del_panel.h"

#include <QSignalBlocker>

#include "calc/paises.h"
#include "calc/textos.h"
#include "platform/reloj.h"
#include "services/lugar_elegido.h"
#include "ui/panel.h"

namespace selvora {

HusoDelPanel::HusoDelPanel(QLineEdit* caja, const ZonasHorarias& zonas) : caja_(caja), zonas_(zonas) {
    PonerConsejo(caja_, ConsejoHusoFijo());
}

std::optional<Hemisferio> HusoDelPanel::ElegirPais(const std::string& nombre,
                                                   std::chrono::sys_seconds ahora) {
    const std::optional<Pais> pais = BuscarPais(nombre);
    // An unlisted name leaves the box empty and the hemisphere as it was.
    if (!pais) {
        pais_ = nombre;
        reloj_.reset();
        PonerConsejo(caja_, ConsejoHusoFijo());
        caja_->setText(QString());
        return std::nullopt;
    }
    // Without the zone in the database the country's fixed offset stands in.
    const LugarElegido lugar = LugarDelPais(*pais, horaOficial_, &zonas_);
    pais_ = lugar.nombre;
    if (lugar.huso.EsFijo()) {
        reloj_.reset();
        PonerConsejo(caja_, ConsejoHusoFijo());
        caja_->setText(QString::fromStdString(TextoHuso(lugar.huso.Horas())));
    } else {
        reloj_ = lugar.huso;
        escrito_ = QString::fromStdString(TextoDesfase(reloj_->SegundosEn(ahora)));
        Describir(ahora);
        caja_->setText(escrito_);
    }
    return lugar.hemisferio;
}

std::optional<Huso> HusoDelPanel::Leer(std::chrono::sys_seconds ahora) {
    if (reloj_ && caja_->text() != escrito_) {
        // Typed over: the number means a fixed offset, as it always has.
        reloj_.reset();
        PonerConsejo(caja_, ConsejoHusoFijo());
    }
    if (!reloj_) {
        const std::optional<int16_t> horas = LeerHuso(caja_->text().toStdString());
        if (!horas) return std::nullopt;
        return Huso(*horas);
    }
    const QString ahoraEscrito = QString::fromStdString(TextoDesfase(reloj_->SegundosEn(ahora)));
    if (ahoraEscrito != escrito_) {
        // Summer time began or ended: the box follows, and nothing else changes.
        escrito_ = ahoraEscrito;
        const QSignalBlocker quieto(caja_);
        caja_->setText(escrito_);
        Describir(ahora);
    }
    return *reloj_;
}

void HusoDelPanel::Describir(std::chrono::sys_seconds ahora) {
    PonerConsejo(caja_, ConsejoHusoOficial(pais_, reloj_->SegundosEn(ahora)));
}

QString ConsejoHusoFijo() {
    return "Diferencia fija con GMT, en horas enteras: no sigue los cambios de hora";
}

QString ConsejoHusoOficial(const std::string& pais, int32_t segundos) {
    return QString::fromStdString("Hora oficial de " + pais + " en este momento: GMT " +
                                  TextoDesfase(segundos) + ", con los cambios de hora del país");
}

}  // namespace selvora

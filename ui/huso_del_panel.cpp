#include "ui/huso_del_panel.h"

#include <QSignalBlocker>

#include "calc/paises.h"
#include "calc/textos.h"
#include "platform/reloj.h"
#include "ui/panel.h"

namespace selvora {

HusoDelPanel::HusoDelPanel(QLineEdit* caja, const ZonasHorarias& zonas) : caja_(caja), zonas_(zonas) {
    PonerConsejo(caja_, ConsejoHusoFijo());
}

std::optional<Hemisferio> HusoDelPanel::ElegirPais(const std::string& nombre, std::chrono::sys_seconds ahora) {
    const std::optional<Pais> pais = BuscarPais(nombre);
    pais_ = pais ? std::string(pais->mostrado) : nombre;
    // Without the zone in the database the country's fixed offset stands in.
    zona_ = pais && horaOficial_ ? zonas_.Abrir(pais->zona) : nullptr;
    if (!zona_) {
        PonerConsejo(caja_, ConsejoHusoFijo());
        caja_->setText(QString::fromStdString(AjustarPais(nombre).husoTexto));
    } else {
        escrito_ = QString::fromStdString(TextoDesfase(zona_->SegundosAlEste(ahora)));
        Describir(ahora);
        caja_->setText(escrito_);
    }
    if (!pais) return std::nullopt;
    return pais->hemisferio;
}

std::optional<Huso> HusoDelPanel::Leer(std::chrono::sys_seconds ahora) {
    if (zona_ && caja_->text() != escrito_) {
        // Typed over: the number means a fixed offset, as it always has.
        zona_ = nullptr;
        PonerConsejo(caja_, ConsejoHusoFijo());
    }
    if (!zona_) {
        const std::optional<int16_t> horas = LeerHuso(caja_->text().toStdString());
        if (!horas) return std::nullopt;
        return Huso(*horas);
    }
    const QString ahoraEscrito = QString::fromStdString(TextoDesfase(zona_->SegundosAlEste(ahora)));
    if (ahoraEscrito != escrito_) {
        // Summer time began or ended: the box follows, and nothing else changes.
        escrito_ = ahoraEscrito;
        const QSignalBlocker quieto(caja_);
        caja_->setText(escrito_);
        Describir(ahora);
    }
    return Huso(zona_);
}

void HusoDelPanel::Describir(std::chrono::sys_seconds ahora) {
    PonerConsejo(caja_, ConsejoHusoOficial(pais_, zona_->SegundosAlEste(ahora)));
}

EleccionHoraria EleccionGuardada(const Servicios& servicios) {
    return LeerEleccionHoraria(servicios.ajustes, servicios.zonas, servicios.reloj.AhoraUniversal());
}

QString ConsejoHusoFijo() {
    return "Diferencia fija con GMT, en horas enteras: no sigue los cambios de hora";
}

QString ConsejoHusoOficial(const std::string& pais, int32_t segundos) {
    return QString::fromStdString("Hora oficial de " + pais + " en este momento: GMT " +
                                  TextoDesfase(segundos) + ", con los cambios de hora del país");
}

}  // namespace selvora

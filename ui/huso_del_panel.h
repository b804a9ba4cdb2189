// The offset a panel's country and offset box give. A country chosen with its
// real clock on gives its time zone's clock, and the box shows the offset that
// clock has now; a number typed in the box gives that fixed offset, as does a
// country with the real clock off (the table's offset, written in the box).
#pragma once

#include <QLineEdit>
#include <chrono>
#include <memory>
#include <optional>

#include "calc/huso.h"
#include "calc/paises.h"
#include "services/zonas.h"

namespace selvora {

class HusoDelPanel {
  public:
    HusoDelPanel(QLineEdit* caja, const ZonasHorarias& zonas);

    /// `pais` chosen: with `horaOficial` and its zone in the database, that
    /// zone's clock, its offset at `ahora` written in the box; otherwise the
    /// table's fixed offset written in the box.
    void ElegirPais(const Pais& pais, bool horaOficial, std::chrono::sys_seconds ahora);

    /// The offset to show the phases at. A zone's clock while the box still
    /// shows what was written in it (the box follows the zone's offset at
    /// `ahora`, without a signal); once the box holds anything else, the
    /// number in it, or none when that cannot be read.
    std::optional<Huso> Leer(std::chrono::sys_seconds ahora);

    /// True while the box stands for a zone's clock.
    bool EnZona() const { return zona_ != nullptr; }

  private:
    void Describir(std::chrono::sys_seconds ahora);

    QLineEdit* caja_;
    const ZonasHorarias& zonas_;
    std::shared_ptr<const ZonaHoraria> zona_;
    std::string pais_;
    QString escrito_;  // what the zone's clock last wrote in the box
};

/// The offset box's tool-tip for a fixed offset.
QString ConsejoHusoFijo();

/// The offset box's tool-tip for a country's real clock at `segundos` now:
/// "Hora oficial de España en este momento: GMT +1, con los cambios de hora del país".
QString ConsejoHusoOficial(const std::string& pais, int32_t segundos);

}  // namespace selvora

// The offset a panel's country and offset box give. A country chosen with its
// real clock on gives its time zone's clock, and the box shows the offset that
// clock has now; a number typed in the box gives that fixed offset, as does a
// country with the real clock off (the table's offset, written in the box).
#pragma once

#include <QLineEdit>
#include <chrono>
#include <memory>
#include <optional>

#include "calc/hemisferio.h"
#include "calc/huso.h"
#include "services/eleccion_horaria.h"
#include "services/zonas.h"
#include "ui/servicios.h"

namespace selvora {

class HusoDelPanel {
  public:
    HusoDelPanel(QLineEdit* caja, const ZonasHorarias& zonas);

    /// Whether a country chosen from now on shows at its real clock.
    void PonerHoraOficial(bool horaOficial) { horaOficial_ = horaOficial; }

    /// The country named `nombre` chosen: with the real clock on and its zone
    /// in the database, that zone's clock, its offset at `ahora` written in the
    /// box; otherwise the table's fixed offset written in the box. Its
    /// hemisphere; for a name not in the table, none, and the box left empty.
    std::optional<Hemisferio> ElegirPais(const std::string& nombre, std::chrono::sys_seconds ahora);

    /// The offset to show the phases at. A zone's clock while the box still
    /// shows what was written in it (the box follows the zone's offset at
    /// `ahora`, without a signal); once the box holds anything else, the
    /// number in it, or none when that cannot be read.
    std::optional<Huso> Leer(std::chrono::sys_seconds ahora);

    /// True while the box stands for a zone's clock.
    bool EnZona() const { return reloj_.has_value(); }

    /// The country last chosen, as people read its name ("México D.F.").
    const std::string& PaisMostrado() const { return pais_; }

  private:
    void Describir(std::chrono::sys_seconds ahora);

    QLineEdit* caja_;
    const ZonasHorarias& zonas_;
    bool horaOficial_ = false;
    std::optional<Huso> reloj_;  // the zone's clock while the box stands for it
    std::string pais_;
    QString escrito_;  // what the zone's clock last wrote in the box
};

/// The offset box's tool-tip for a fixed offset.
QString ConsejoHusoFijo();

/// The offset box's tool-tip for a country's real clock at `segundos` now:
/// "Hora oficial de España en este momento: GMT +1, con los cambios de hora del país".
QString ConsejoHusoOficial(const std::string& pais, int32_t segundos);

}  // namespace selvora

// The offset a panel's country and offset box give. A country chosen with its
// real clock on gives its time zone's clock, and the box shows the offset that
// clock has now; a number typed in the box gives that fixed offset, as does a
// country with the real clock off (the table's offset, written in the box).
#pragma once

#include <QLineEdit>
#include <chrono>
#include <optional>

#include "calc/phases/huso.h"
#include "calc/program/hemisferio.h"
#include "services/timezones/zonas.h"
#include "ui/servicios.h"

namespace selvora {

class HusoDelPanel {
  public:
    /// The box's first text ("-3") is its first offset.
    HusoDelPanel(QLineEdit* caja, const ZonasHorarias& zonas);

    /// Whether a country chosen from now on shows at its real clock.
    void PonerHoraOficial(bool horaOficial) { horaOficial_ = horaOficial; }

    /// The country named `nombre` chosen: its place (LugarDelPais), whose
    /// offset the box shows: a zone's at `ahora`, or the table's fixed one.
    /// Its hemisphere; for a name not in the table, none, and the box left
    /// empty.
    std::optional<Hemisferio> ElegirPais(const std::string& nombre, std::chrono::sys_seconds ahora);

    /// The offset to show the phases at: the one held, or none while what
    /// was typed in the box cannot be read. A zone's clock stays held until
    /// something is typed; the box then follows the zone's offset at `ahora`
    /// (summer time), without a change signal.
    std::optional<Huso> Leer(std::chrono::sys_seconds ahora);

    /// True while the box stands for a zone's clock.
    bool EnZona() const { return huso_ && !huso_->EsFijo(); }

    /// The country last chosen, as people read its name ("México D.F.").
    const std::string& PaisMostrado() const { return pais_; }

  private:
    // Whatever reaches the box but the panel's own writing was typed (or
    // pasted): a number typed is that fixed offset, as it always has been.
    void Tecleado();
    void Escribir(const QString& texto);
    void Describir(std::chrono::sys_seconds ahora);

    QLineEdit* caja_;
    const ZonasHorarias& zonas_;
    bool horaOficial_ = false;
    bool escribiendo_ = false;
    std::optional<Huso> huso_;  // none: the box holds what cannot be read
    std::string pais_;
    int32_t mostrado_ = 0;  // a zone's offset the box shows, seconds east
};

/// The offset box's tool-tip for a fixed offset.
QString ConsejoHusoFijo();

/// The offset box's tool-tip for a country's real clock at `segundos` now:
/// "Hora oficial de España en este momento: GMT +1, con los cambios de hora del país".
QString ConsejoHusoOficial(const std::string& pais, int32_t segundos);

}  // namespace selvora

// Where a local clock stands against universal time: a fixed offset in whole
// hours, as the offset boxes and the country table give it, or the clock of
// a time zone of the system's database, whose offset changes with summer
// time and with the laws of its country.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace selvora {

/// The clock of a time zone ("Europe/Madrid"). The calculation only asks it
/// for its offset; where the rules come from is the caller's (services/timezones/zonas.h).
class ZonaHoraria {
  public:
    virtual ~ZonaHoraria() = default;
    /// The zone's name in the database: "Europe/Madrid".
    virtual const std::string& Nombre() const = 0;
    /// Seconds east of Greenwich of the zone's clock at the universal instant `instante`.
    virtual int32_t SegundosAlEste(std::chrono::sys_seconds instante) const = 0;
};

/// A GMT offset: fixed, or a zone's clock at each instant.
class Huso {
  public:
    /// A fixed offset of `horas` whole hours, east positive.
    constexpr Huso(int16_t horas = 0) : horas_(horas) {}  // NOLINT: an offset box's number is one
    /// The clock of `zona` (not null).
    explicit Huso(std::shared_ptr<const ZonaHoraria> zona) : zona_(std::move(zona)) {}

    /// True for a fixed offset.
    bool EsFijo() const { return !zona_; }
    /// The fixed offset's hours; 0 for a zone.
    int16_t Horas() const { return horas_; }
    /// The zone, or null for a fixed offset.
    const ZonaHoraria* Zona() const { return zona_.get(); }

    /// Seconds east of Greenwich at the universal instant `instante`.
    int32_t SegundosEn(std::chrono::sys_seconds instante) const;
    /// The same at an instant given as a Julian day (universal time).
    int32_t SegundosEnJuliano(double juliano) const;

    /// Fixed offsets are equal by their hours, zones by their names.
    bool operator==(const Huso& otro) const;

  private:
    int16_t horas_ = 0;
    std::shared_ptr<const ZonaHoraria> zona_;
};

/// The universal instant of a Julian day, to the second below.
std::chrono::sys_seconds InstanteDeJuliano(double juliano);

/// The Julian day (universal time) of a universal instant.
double JulianoDeInstante(std::chrono::sys_seconds instante);

/// An offset in seconds as the offset boxes write one: "-3", "+2", "+0";
/// hours and minutes where it is not whole hours: "+5:30", "-4:30", "-0:25".
std::string TextoDesfase(int32_t segundos);

/// Where a phase's time is told, as the calendar and the notices write it:
/// "España, GMT +2", or "GMT -3" when no country is named.
std::string TextoLugar(std::string_view pais, int32_t segundos);

}  // namespace selvora

// Test doubles with no Qt, for the suites of the calculation and the terminal
// as well as the windows': a time zone of one known change of offset, a
// database of such zones, a clock the test sets and a short list of cities.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/phases/huso.h"
#include "platform/reloj.h"
#include "services/lugares/ciudades.h"
#include "services/timezones/zonas.h"

namespace selvora {
namespace prueba {

/// Summer time starting or ending at a known instant.
class ZonaConCambio : public ZonaHoraria {
  public:
    /// `antes` seconds east until the universal instant `cambio`, `despues` from it on.
    ZonaConCambio(std::string nombre, int32_t antes, std::chrono::sys_seconds cambio, int32_t despues)
        : nombre_(std::move(nombre)), antes_(antes), cambio_(cambio), despues_(despues) {}
    const std::string& Nombre() const override { return nombre_; }
    int32_t SegundosAlEste(std::chrono::sys_seconds instante) const override {
        return instante < cambio_ ? antes_ : despues_;
    }

  private:
    std::string nombre_;
    int32_t antes_;
    std::chrono::sys_seconds cambio_;
    int32_t despues_;
};

/// A database of the zones a test names, each a ZonaConCambio; no
/// computer's zone, no two zones of one country.
class ZonasDePrueba : public ZonasHorarias {
  public:
    /// Adds the zone `nombre` (see ZonaConCambio).
    ZonasDePrueba& Con(const std::string& nombre, int32_t antes, std::chrono::sys_seconds cambio,
                       int32_t despues) {
        zonas_[nombre] = std::make_shared<ZonaConCambio>(nombre, antes, cambio, despues);
        return *this;
    }
    std::shared_ptr<const ZonaHoraria> Abrir(std::string_view nombre) const override {
        const auto zona = zonas_.find(std::string(nombre));
        return zona == zonas_.end() ? nullptr : zona->second;
    }
    std::string DelSistema() const override { return {}; }
    bool MismoPais(std::string_view, std::string_view) const override { return false; }

  private:
    std::map<std::string, std::shared_ptr<const ZonaHoraria>> zonas_;
};

/// A few cities of the desktop's list, as a test sets them; on request, no
/// list at all.
class CiudadesDoble : public ListaDeCiudades {
  public:
    std::optional<std::vector<Ciudad>> DelPais(std::string_view iso) const override {
        if (sinLista) return std::nullopt;
        const auto hallado = porPais.find(std::string(iso));
        return hallado == porPais.end() ? std::vector<Ciudad>{} : hallado->second;
    }
    std::map<std::string, std::vector<Ciudad>> porPais{
        {"AR", {{"Córdoba", {-31.3167, -64.2167}}, {"Rosario", {-32.9167, -60.7833}}}},
        {"MX", {{"La Paz", {24.0667, -110.3667}}, {"Monterrey", {25.7833, -100.1}}}},
        {"ES", {{"Córdoba", {37.85, -4.85}}, {"Sevilla", {37.4167, -5.9}}}},
    };
    bool sinLista = false;
};

}  // namespace prueba

/// A clock that shows what the test sets, and moves only when told to.
class RelojDoble : public Reloj {
  public:
    explicit RelojDoble(Instante ahora) : ahora_(ahora) {}
    Instante Ahora() const override { return ahora_; }
    /// The local time less `desfase`: the machine's own zone, as a test sets it.
    std::chrono::sys_seconds AhoraUniversal() const override {
        return std::chrono::sys_seconds(ahora_.time_since_epoch()) - desfase;
    }
    /// The machine's offset from universal time (east positive).
    std::chrono::seconds desfase{0};
    std::chrono::milliseconds HastaElProximoSegundo() const override { return hasta; }
    void Fijar(Instante ahora) { ahora_ = ahora; }
    /// What HastaElProximoSegundo answers.
    std::chrono::milliseconds hasta{1000};
    void Avanzar(std::chrono::seconds s) { ahora_ += s; }

  private:
    Instante ahora_;
};

}  // namespace selvora

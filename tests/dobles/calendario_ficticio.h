// A calendar of principal phases written by a test, in the shape of the phase
// search, so that a test can stage intervals the real Moon rarely or never has.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/phases/calendario.h"
#include "calc/phases/siguiente_fase.h"

namespace selvora {

class CalendarioFicticio {
  public:
    /// Phases as (date text, phase number), in any order. Searches from dates
    /// before `desde` fail, as the real search does outside its years.
    explicit CalendarioFicticio(std::vector<std::pair<std::string, int16_t>> fases,
                                std::string desde = "1/1/100")
        : fases_(std::move(fases)), desde_(*LeerFecha(desde)) {}

    BuscarFase Buscador() {
        return [this](Fecha dia, Fase fase, const Huso&) -> std::optional<HoraLocal> {
            ++llamadas;
            // A search that runs away would never end: after this many calls the
            // phase falls on the day asked, so a test fails instead of hanging.
            if (llamadas > 10000) return EnDia(dia);
            if (DiferenciaDias(desde_, dia) < 0) return std::nullopt;
            std::optional<Fecha> mejor;
            for (const auto& [texto, numero] : fases_) {
                const Fecha f = *LeerFecha(texto);
                if (numero == Numero(fase) && DiferenciaDias(dia, f) >= 0 &&
                    (!mejor || DiferenciaDias(f, *mejor) > 0))
                    mejor = f;
            }
            if (!mejor) return std::nullopt;
            return EnDia(*mejor);
        };
    }

    int llamadas = 0;

  private:
    static HoraLocal EnDia(Fecha f) {
        return {int{f.year()}, static_cast<int>(unsigned{f.month()}), static_cast<int>(unsigned{f.day()}), 12,
                0};
    }

    std::vector<std::pair<std::string, int16_t>> fases_;
    Fecha desde_;
};

}  // namespace selvora

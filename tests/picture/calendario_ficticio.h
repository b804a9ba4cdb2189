// A calendar of principal phases written by a test, in the shape of the phase
// search, so that a test can stage intervals the real Moon rarely or never has.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calc/calendario.h"
#include "picture/siguiente_fase.h"

namespace selvora {

class CalendarioFicticio {
  public:
    /// Phases as (date text, phase number), in any order. Searches from dates
    /// before `desde` fail, as the real search does outside its years.
    explicit CalendarioFicticio(std::vector<std::pair<std::string, int16_t>> fases,
                                std::string desde = "1/1/100")
        : fases_(std::move(fases)), desde_(*LeerFecha(desde)) {}

    BuscarFase Buscador() {
        return [this](const std::string& fecha, int16_t fase, const int16_t&, std::string& fechaFase,
                      std::string& horaFase) {
            ++llamadas;
            fechaFase.clear();
            horaFase.clear();
            // A search that runs away would never end: after this many calls the
            // phase falls on the day asked, so a test fails instead of hanging.
            if (llamadas > 10000) {
                fechaFase = fecha;
                return true;
            }
            const auto dia = LeerFecha(fecha);
            if (!dia || DiferenciaDias(desde_, *dia) < 0) return false;
            std::optional<Fecha> mejor;
            for (const auto& [texto, numero] : fases_) {
                const Fecha f = *LeerFecha(texto);
                if (numero == fase && DiferenciaDias(*dia, f) >= 0 &&
                    (!mejor || DiferenciaDias(f, *mejor) > 0))
                    mejor = f;
            }
            if (!mejor) return false;
            fechaFase = TextoFecha(*mejor);
            horaFase = "12hs 0min";
            return true;
        };
    }

    int llamadas = 0;

  private:
    std::vector<std::pair<std::string, int16_t>> fases_;
    Fecha desde_;
};

}  // namespace selvora

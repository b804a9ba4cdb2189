// The next-phase search. Retrying from D0 + 1, D0 + 2 ... days only ever moves
// to the same lunation or the next one, so the answer is the first lunation
// whose phase falls on D0 or later. The search walks lunations instead of days
// and uses the mean phase to pass over lunations that cannot qualify without
// computing their periodic terms; the result is that of the day-by-day retries.
#include <cmath>
#include <optional>

#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/lunacion.h"
#include "calc/phases/proxima_fase.h"

namespace selvora {

namespace {

// Half a minute, with room to spare: the most a rounded minute can carry.
constexpr double kArrastre = 0.001;

// How far a zone's clock can move between a lunation's mean phase and its
// true one: a day and a bit (an island that crossed the date line skipped a
// whole day), so the mean phase still settles most lunations.
constexpr double kSaltoDeZona = 1.1;

class Busqueda {
  public:
    Busqueda(Fecha d0, int16_t fase, const Huso& huso)
        : d0_{int{d0.year()}, static_cast<int>(unsigned{d0.month()}), static_cast<int>(unsigned{d0.day()})},
          fase_(fase),
          huso_(huso),
          primerDia_(PrimerDiaDesde(d0_.anio, d0_.mes, d0_.dia)),
          cota_(CotaTerminosPeriodicos() + (huso.EsFijo() ? 0 : kSaltoDeZona)) {}

    // Whether the phase of lunation k falls on D0 or later, by its local date.
    // The mean phase settles most lunations: the periodic terms move the phase
    // by less than `cota_`, and a time from 23:59:30 on is carried into the
    // next day, so the date can be that of an instant a little later still.
    bool Cumple(double k) {
        const double jdMedia = FaseMedia(k);
        const double media = jdMedia + huso_.SegundosEnJuliano(jdMedia) / 86400.0 + 0.5;
        if (std::floor(media + cota_ + kArrastre) < primerDia_) return false;
        if (std::floor(media - cota_) >= primerDia_) return true;
        return Local(k).FechaOrdenable() >= std::tie(d0_.anio, d0_.mes, d0_.dia);
    }

    // Local date and time of the phase of lunation k (the last one asked for
    // is kept, since the answer is always among the lunations just tested).
    HoraLocal Local(double k) {
        Guardar(k);
        return local_;
    }

    // The phase's instant and local time of lunation k, as Local keeps them.
    FaseHallada Hallada(double k) {
        Guardar(k);
        return {juliano_, local_};
    }

  private:
    void Guardar(double k) {
        if (k == kGuardado_) return;
        kGuardado_ = k;
        juliano_ = FaseDeLunacion(k, fase_);
        local_ = *HoraLocalDe(juliano_, huso_);
    }

    struct {
        int anio, mes, dia;
    } d0_;
    int16_t fase_;
    const Huso& huso_;
    double primerDia_;
    double cota_;
    double kGuardado_ = std::nan("");
    double juliano_ = 0;
    HoraLocal local_{};
};

// Whether the day-by-day retries would have to go past 31/12/9999 before a
// retry date chooses lunation `k`.
bool ReintentosSalenDelCalendario(Fecha d0, double k, double fraccion) {
    // The retry date whose anchor has reached this year cannot still choose an
    // earlier lunation; up to then the dates stay inside the calendar.
    const double anioSuficiente = 2000 + (k - fraccion + 0.5) / 12.3685 + 0.01;
    if (anioSuficiente <= kAnioMaximo) return false;
    const Fecha ultimo{std::chrono::year{kAnioMaximo} / 12 / 31};
    for (Fecha d = SumarDias(d0, 1); d <= ultimo; d = SumarDias(d, 1))
        if (NumeroLunacion(d) + fraccion >= k) return false;
    return true;
}

std::optional<FaseHallada> Buscar(Fecha d0, int16_t fase, const Huso& huso) {
    if (!EnCalendario(d0) || d0.year() <= std::chrono::year{kAnioMinimo} ||
        d0.year() >= std::chrono::year{kAnioMaximo})
        return std::nullopt;

    Busqueda busqueda(d0, fase, huso);
    const double fraccion = FraccionDeFase(fase);
    const double primera = NumeroLunacion(d0) + fraccion;
    double k = primera;
    if (busqueda.Cumple(k)) {
        // The lunation chosen from D0 itself already qualifies. Far from the
        // year 2000 that lunation can be a later one than the first that does,
        // so step back to the earliest: no phase is ever skipped.
        while (busqueda.Cumple(k - 1)) k -= 1;
    } else {
        do k += 1;
        while (!busqueda.Cumple(k));
        if (ReintentosSalenDelCalendario(d0, k, fraccion)) return std::nullopt;
    }
    return busqueda.Hallada(k);
}

}  // namespace

std::optional<HoraLocal> BuscarProximaFase(Fecha d0, int16_t fase, const Huso& huso) {
    const std::optional<FaseHallada> hallada = Buscar(d0, fase, huso);
    if (!hallada) return std::nullopt;
    return hallada->local;
}

std::optional<HoraLocal> BuscarProximaFase(Fecha desde, Fase fase, const Huso& huso) {
    return BuscarProximaFase(desde, Numero(fase), huso);
}

std::optional<FaseHallada> BuscarFaseHallada(Fecha desde, Fase fase, const Huso& huso) {
    return Buscar(desde, Numero(fase), huso);
}

bool ProximaFase(const std::string& fecha, int16_t fase, const int16_t& huso, std::string& fechaFase,
                 std::string& horaFase) {
    fechaFase.clear();
    horaFase.clear();
    const std::optional<Fecha> d0 = LeerFecha(fecha);
    if (!d0) return false;
    const std::optional<HoraLocal> local = BuscarProximaFase(*d0, fase, huso);
    if (!local) return false;
    EscribirHoraLocal(*local, fechaFase, horaFase);
    return true;
}

std::optional<HoraLocal> BuscarFaseReal(Fecha desde, Fase fase, const Huso& huso) {
    return BuscarProximaFase(desde, fase, huso);
}

}  // namespace selvora

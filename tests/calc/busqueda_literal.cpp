/*
 * Finds the first phase of the asked kind whose local date at `huso` is on or after a given date,
 * by the plain retries: CalcularFase on that date, then on each following day, until one
 * qualifies. It then writes that phase's local date and time into the two strings.
 */
#include "busqueda_literal.h"

#include <optional>

#include "calc/phases/calendario.h"
#include "calc/phases/fases.h"
#include "calc/phases/hora_local.h"
#include "calc/phases/lunacion.h"

namespace selvora {

bool ProximaFaseLiteral(const std::string& fecha, int16_t fase, int16_t huso, std::string& fechaFase,
                        std::string& horaFase, bool sinSaltos) {
    fechaFase.clear();
    horaFase.clear();
    const std::optional<Fecha> d0 = LeerFecha(fecha);
    // The strings are cleared first, so a false result leaves them empty. Years equal to
    // kAnioMinimo or kAnioMaximo are refused as well.
    if (!d0 || int{d0->year()} <= kAnioMinimo || int{d0->year()} >= kAnioMaximo) return false;
    const auto dado = std::make_tuple(int{d0->year()}, static_cast<int>(unsigned{d0->month()}),
                                      static_cast<int>(unsigned{d0->day()}));
    // The local date is compared as a (year, month, day) tuple, which orders the same as the
    // calendar.
    const auto cumple = [&](const HoraLocal& l) { return l.FechaOrdenable() >= dado; };

    HoraLocal local = *HoraLocalDe(CalcularFase(ValorFecha(*d0), fase), huso);
    int n = 1;
    while (!cumple(local)) {
        const Fecha reintento = SumarDias(*d0, n);
        // The retries stop with false once the next day falls outside the calendar.
        if (!EnCalendario(reintento)) return false;
        local = *HoraLocalDe(CalcularFase(ValorFecha(reintento), fase), huso);
        ++n;
    }
    // Only an answer found on the first try can have an earlier lunation that also qualifies. The
    // search steps back one lunation at a time while the earlier phase still falls on or after the
    // date.
    if (n == 1 && sinSaltos) {
        for (double k = NumeroLunacion(*d0) + FraccionDeFase(fase);; k -= 1) {
            const HoraLocal anterior = *HoraLocalDe(FaseDeLunacion(k - 1, fase), huso);
            if (!cumple(anterior)) break;
            local = anterior;
        }
    }
    EscribirHoraLocal(local, fechaFase, horaFase);
    return true;
}

}  // namespace selvora

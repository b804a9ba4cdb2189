// From a local date and time back to universal time: the inverse of the
// windows' local times, and a zone's clock across its changes of offset.
#include "calc/phases/hora_local.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/dobles/puros.h"

namespace selvora {
namespace {

using namespace std::chrono;
using prueba::ZonaConCambio;

// The universal instant of a Julian day, to the nearest second.
sys_seconds AlSegundo(double juliano) {
    return sys_seconds(seconds(std::llround((juliano - JulianoDeInstante(sys_seconds{})) * 86400.0)));
}

// Summer time begins at 1:00 UT on 29/3/2026 (local 2:00 jumps to 3:00) and
// ends at 1:00 UT on 25/10/2026 (local 3:00 goes back to 2:00).
const Huso kPrimavera(std::make_shared<ZonaConCambio>("Primavera", 3600, sys_days{2026y / 3 / 29} + 1h,
                                                      7200));
const Huso kOtonio(std::make_shared<ZonaConCambio>("Otoño", 7200, sys_days{2026y / 10 / 25} + 1h, 3600));

TEST(JulianoDeHoraLocal, AZonesClockAcrossItsChanges) {
    const struct {
        const Huso& huso;
        Fecha fecha;
        minutes hora;
        sys_seconds universal;
    } casos[] = {
        // A time shown once, before and after each change.
        {kPrimavera, 2026y / 3 / 29, 1h + 30min, sys_days{2026y / 3 / 29} + 30min},
        {kPrimavera, 2026y / 3 / 29, 3h + 30min, sys_days{2026y / 3 / 29} + 1h + 30min},
        {kPrimavera, 2026y / 3 / 29, 12h, sys_days{2026y / 3 / 29} + 10h},
        {kOtonio, 2026y / 10 / 25, 1h + 30min, sys_days{2026y / 10 / 24} + 23h + 30min},
        {kOtonio, 2026y / 10 / 25, 3h, sys_days{2026y / 10 / 25} + 2h},
        {kOtonio, 2026y / 10 / 25, 12h, sys_days{2026y / 10 / 25} + 11h},
        // Skipped: read at the offset before, the instant the clock shows 3:30.
        {kPrimavera, 2026y / 3 / 29, 2h + 30min, sys_days{2026y / 3 / 29} + 1h + 30min},
        // Shown twice: the earlier, still at summer time.
        {kOtonio, 2026y / 10 / 25, 2h + 30min, sys_days{2026y / 10 / 25} + 30min},
        {kOtonio, 2026y / 10 / 25, 2h, sys_days{2026y / 10 / 25}},
        // A fixed offset, and a date before 15/10/1582, read in the Julian calendar.
        {Huso(-3), 2026y / 12 / 24, 12h, sys_days{2026y / 12 / 24} + 15h},
        {Huso(14), 2027y / 1 / 1, 0min, sys_days{2026y / 12 / 31} + 10h},
        {Huso(0), 1000y / 1 / 1, 12h, sys_days{1000y / 1 / 6} + 12h},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AlSegundo(JulianoDeHoraLocal(c.fecha, c.hora, c.huso)), c.universal)
            << (c.huso.Zona() ? c.huso.Zona()->Nombre() : std::to_string(c.huso.Horas())) << " "
            << unsigned{c.fecha.day()} << "/" << unsigned{c.fecha.month()} << " " << c.hora.count();
}

// What the windows show for the instant found is the date and time asked for,
// the time a zone's clock skips aside.
TEST(JulianoDeHoraLocal, TheWindowsShowTheTimeAskedFor) {
    const Huso husos[] = {Huso(-12), Huso(-3), Huso(0), Huso(5), Huso(14), kPrimavera, kOtonio};
    const Fecha fechas[] = {2026y / 3 / 29, 2026y / 10 / 25, 2024y / 2 / 29, 101y / 1 / 1,
                            1582y / 10 / 4, 1582y / 10 / 15, 9998y / 12 / 31};
    for (const Huso& huso : husos)
        for (const Fecha& fecha : fechas)
            for (minutes hora = 0min; hora < 24h; hora += 17min) {
                const std::optional<HoraLocal> local =
                    HoraLocalDe(JulianoDeHoraLocal(fecha, hora, huso), huso);
                ASSERT_TRUE(local.has_value());
                const bool saltada = huso == kPrimavera && fecha == 2026y / 3 / 29 && hora >= 2h && hora < 3h;
                const minutes esperada = saltada ? hora + 1h : hora;
                EXPECT_EQ(std::tuple(local->anio, local->mes, local->dia, local->hora * 60 + local->minutos),
                          std::tuple(int{fecha.year()}, int(unsigned{fecha.month()}),
                                     int(unsigned{fecha.day()}), static_cast<int>(esperada.count())))
                    << huso.Horas() << " " << unsigned{fecha.day()} << "/" << unsigned{fecha.month()} << "/"
                    << int{fecha.year()} << " " << hora.count();
            }
}

}  // namespace
}  // namespace selvora

/*
 * Tests when moon-phase notices fall due and how they read. AlertaDebida picks the notice owed at
 * a moment from a list of dated phases, the user's choice and the last notice given. ProximaAlerta
 * gives the moment to wake next. Dada turns a notice into the record kept as the last given, and
 * EscribirAlerta writes the summary and body. The first tests build phases by hand from local
 * times; later ones take them from FasesDelPeriodo, and Correr replays a whole run of wake, give
 * and aim, with the clock or the country changing on the way.
 */
#include "calc/program/alertas.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <tuple>
#include <vector>

#include "calc/phases/fases_periodo.h"
#include "calc/phases/hora_local.h"

namespace selvora {

// Named in gtest's messages.
void PrintTo(TipoAlerta tipo, std::ostream* os) {
    *os << (tipo == TipoAlerta::kDiaAntes   ? "dia antes"
            : tipo == TipoAlerta::kAlLlegar ? "al llegar"
                                            : "tarde");
}

namespace {

using namespace std::chrono;

// Fields are added as durations, so an hour out of 0..23 carries into the next or previous day;
// Fechada relies on this when it passes hora - huso.
sys_seconds Utc(int anio, int mes, int dia, int hora, int minutos, int segundos = 0) {
    return sys_days(year(anio) / mes / dia) + hours(hora) + minutes(minutos) + seconds(segundos);
}

// A phase as FasesDelPeriodo gives it, from its local date and time at `huso`.
FaseFechada Fechada(Fase fase, int anio, int mes, int dia, int hora, int minutos, int huso) {
    // The UT instant is the local time less the offset in whole hours, while HoraLocal keeps the
    // offset in seconds: kLlena, 3:30 at +2, becomes 1:30 UT on 24/12, the same instant as llena
    // in EachNoticeOnceInARun.
    return {fase, HoraLocal{anio, mes, dia, hora, minutos, huso * 3600},
            Utc(anio, mes, dia, hora - huso, minutos)};
}

// Three phases of December 2026 in Spain, as the phase table has them.
const FaseFechada kCreciente = Fechada(Fase::kCreciente, 2026, 12, 17, 7, 44, 2);
// At +2 these are 17/12 5:44 UT, 24/12 1:30 UT and 30/12 19:01 UT.
const FaseFechada kLlena = Fechada(Fase::kLlena, 2026, 12, 24, 3, 30, 2);
const FaseFechada kMenguante = Fechada(Fase::kMenguante, 2026, 12, 30, 21, 1, 2);
const std::vector<FaseFechada> kDiciembre = {kCreciente, kLlena, kMenguante};
// L and M are the full moon and last quarter as UT instants, the anchors of the tables below.
const sys_seconds L = kLlena.utc, M = kMenguante.utc;

// The cases show that the first field chooses the arrival notice and the second the day-before
// notice: with kSoloLlegar the phase itself is owed and its day before is not.
constexpr EleccionAlertas kAmbas{true, true}, kSoloLlegar{true, false}, kSoloDiaAntes{false, true},
    kNinguna{};

// What is due at a moment, with no notice given yet: the day before from 24
// hours ahead until 12 hours late, the arrival on time during its minute and
// late until 12 hours after it.
TEST(AlertaDebida, AroundAPhaseWithNoNoticeGivenYet) {
    // tipo is the notice expected for the full moon, empty when none is owed; proxima is what
    // ProximaAlerta must return. For example, at L with both chosen, the arrival is owed and the
    // next wake is M - 24 h, the last quarter's day before. With arrival only, it is M itself.
    const struct {
        const char* caso;
        sys_seconds ahora;
        EleccionAlertas eleccion;
        std::optional<TipoAlerta> tipo;  // of the full moon
        std::optional<sys_seconds> proxima;
    } casos[] = {
        {"three days before", L - days(3), kAmbas, {}, L - hours(24)},
        {"a second before the day before", L - hours(24) - seconds(1), kAmbas, {}, L - hours(24)},
        {"the day before", L - hours(24), kAmbas, TipoAlerta::kDiaAntes, L},
        {"the day before, 11 h late", L - hours(13), kAmbas, TipoAlerta::kDiaAntes, L},
        {"the day before, 12 h late", L - hours(12), kAmbas, {}, L},
        {"a second before the phase", L - seconds(1), kAmbas, {}, L},
        {"the phase", L, kAmbas, TipoAlerta::kAlLlegar, M - hours(24)},
        {"the last second of its minute", L + seconds(59), kAmbas, TipoAlerta::kAlLlegar, M - hours(24)},
        {"a minute after", L + minutes(1), kAmbas, TipoAlerta::kLlegadaTardia, M - hours(24)},
        {"just under 12 h after", L + hours(12) - seconds(1), kAmbas, TipoAlerta::kLlegadaTardia,
         M - hours(24)},
        {"12 h after", L + hours(12), kAmbas, {}, M - hours(24)},
        {"after the last phase of the list", M + hours(12), kAmbas, {}, {}},
        {"arrival only: not the day before", L - hours(24), kSoloLlegar, {}, L},
        {"arrival only: the phase", L, kSoloLlegar, TipoAlerta::kAlLlegar, M},
        {"day before only", L - hours(24), kSoloDiaAntes, TipoAlerta::kDiaAntes, M - hours(24)},
        {"day before only: not the phase", L, kSoloDiaAntes, {}, M - hours(24)},
        {"neither", L, kNinguna, {}, {}},
    };
    // Every case starts with no notice given, so only the clock and the choice decide.
    for (const auto& c : casos) {
        const std::optional<Alerta> alerta = AlertaDebida(c.ahora, kDiciembre, c.eleccion, std::nullopt);
        // Presence is compared first so that a missing or extra notice fails without the optional
        // being read.
        EXPECT_EQ(alerta.has_value(), c.tipo.has_value()) << c.caso;
        if (alerta && c.tipo) {
            EXPECT_EQ(alerta->tipo, *c.tipo) << c.caso;
            EXPECT_EQ(alerta->fase, kLlena) << c.caso;
        }
        // The next wake is checked at the same moment, so that a due notice and the aim never
        // disagree on the windows.
        EXPECT_EQ(ProximaAlerta(c.ahora, kDiciembre, c.eleccion, std::nullopt), c.proxima) << c.caso;
    }
}

// The last notice given holds back every notice up to it, whatever the clock
// says now, unless it lies days ahead of the clock.
TEST(AlertaDebida, TheLastNoticeGivenHoldsBackEveryNoticeUpToIt) {
    // Both records name the same phase at the same instant and differ only in Etapa, which tells
    // the day before from the arrival.
    const AlertaDada antesLlena{Fase::kLlena, L, Etapa::kDiaAntes}, llena{Fase::kLlena, L, Etapa::kLlegada};
    const struct {
        const char* caso;
        AlertaDada ultima;
        sys_seconds ahora;
        std::optional<TipoAlerta> tipo;  // of the full moon
        std::optional<sys_seconds> proxima;
    } casos[] = {
        {"day before given: not again", antesLlena, L - hours(24) + minutes(1), {}, L},
        {"day before given: the arrival still", antesLlena, L, TipoAlerta::kAlLlegar, M - hours(24)},
        {"arrival given", llena, L + minutes(1), {}, M - hours(24)},
        {"clock set back an hour after the arrival", llena, L - hours(1), {}, M - hours(24)},
        {"clock set back into the day before", llena, L - hours(20), {}, M - hours(24)},
        {"given at another offset, a minute off",
         {Fase::kLlena, L + minutes(1), Etapa::kLlegada},
         L,
         {},
         M - hours(24)},
        {"given at another offset, a minute earlier",
         {Fase::kLlena, L - minutes(1), Etapa::kLlegada},
         L,
         {},
         M - hours(24)},
        {"an earlier phase given",
         {Fase::kCreciente, kCreciente.utc, Etapa::kLlegada},
         L,
         TipoAlerta::kAlLlegar,
         M - hours(24)},
        {"a day before given an hour ago, clock set back",
         {Fase::kMenguante, M, Etapa::kDiaAntes},
         M - hours(25),
         {},
         M},
        {"a phase a week ahead given under a clock that was ahead",
         {Fase::kMenguante, M, Etapa::kLlegada},
         L,
         TipoAlerta::kAlLlegar,
         M - hours(24)},
    };
    // The last quarter's cases show the limit. Its day before, given with the clock at M - 25 h,
    // still holds it back. Its arrival, given while the clock stands at L, a week earlier, is
    // ignored, and the full moon is owed again.
    for (const auto& c : casos) {
        const std::optional<Alerta> alerta = AlertaDebida(c.ahora, kDiciembre, kAmbas, c.ultima);
        EXPECT_EQ(alerta.has_value(), c.tipo.has_value()) << c.caso;
        if (alerta && c.tipo) {
            // The whole Alerta is compared here, so the phase must be the full moon as well as the
            // kind matching.
            EXPECT_EQ(*alerta, (Alerta{*c.tipo, kLlena})) << c.caso;
        }
        EXPECT_EQ(ProximaAlerta(c.ahora, kDiciembre, kAmbas, c.ultima), c.proxima) << c.caso;
    }
}

// A late arrival and an on-time arrival both become Etapa::kLlegada, so once either is given the
// other can never follow for the same phase.
TEST(Dada, KeepsThePhaseAndWhichOfItsNotices) {
    EXPECT_EQ(Dada({TipoAlerta::kDiaAntes, kLlena}), (AlertaDada{Fase::kLlena, L, Etapa::kDiaAntes}));
    EXPECT_EQ(Dada({TipoAlerta::kAlLlegar, kLlena}), (AlertaDada{Fase::kLlena, L, Etapa::kLlegada}));
    EXPECT_EQ(Dada({TipoAlerta::kLlegadaTardia, kLlena}), (AlertaDada{Fase::kLlena, L, Etapa::kLlegada}));
}

// The summary depends on the kind and, for the day before, on the phase's local date against the
// current local date at the phase's offset. The body is always the phase's local date, time,
// country and offset.
TEST(EscribirAlerta, SummaryAndBody) {
    // 22:30 on 23/12 at -4 is 2:30 UT on 24/12, so the UT date and the local date differ.
    const FaseFechada llenaChile = Fechada(Fase::kLlena, 2026, 12, 23, 22, 30, -4);
    const struct {
        Alerta alerta;
        sys_seconds ahora;
        const char* pais;
        TextoAlerta texto;
    } casos[] = {
        {{TipoAlerta::kAlLlegar, kLlena},
         L,
         "Espa\u00f1a",
         {"Luna Llena", "24/12/2026 3hs 30min (Espa\u00f1a, GMT +2)"}},
        {{TipoAlerta::kLlegadaTardia, kLlena},
         L + hours(5),
         "Espa\u00f1a",
         {"Fue Luna Llena a las 3hs 30min", "24/12/2026 3hs 30min (Espa\u00f1a, GMT +2)"}},
        // 24 hours ahead is the day before, also across midnight and the year's end.
        {{TipoAlerta::kDiaAntes, kLlena},
         L - hours(24),
         "Espa\u00f1a",
         {"Ma\u00f1ana: Luna Llena a las 3hs 30min", "24/12/2026 3hs 30min (Espa\u00f1a, GMT +2)"}},
        {{TipoAlerta::kDiaAntes, Fechada(Fase::kNueva, 2027, 1, 1, 0, 10, 2)},
         Utc(2026, 12, 30, 22, 10),
         "Espa\u00f1a",
         {"Ma\u00f1ana: Luna Nueva a las 0hs 10min", "1/1/2027 0hs 10min (Espa\u00f1a, GMT +2)"}},
        // Late, on the phase's own local date.
        {{TipoAlerta::kDiaAntes, kMenguante},
         Utc(2026, 12, 30, 6, 0),
         "Espa\u00f1a",
         {"Hoy: Cuarto Menguante a las 21hs 1min", "30/12/2026 21hs 1min (Espa\u00f1a, GMT +2)"}},
        // Late, still the local date before: 23/12 at 20:00 in Chile.
        {{TipoAlerta::kDiaAntes, Fechada(Fase::kCreciente, 2026, 12, 24, 10, 0, -4)},
         Utc(2026, 12, 24, 0, 0),
         "Chile",
         {"Ma\u00f1ana: Cuarto Creciente a las 10hs 0min", "24/12/2026 10hs 0min (Chile, GMT -4)"}},
        // Late, the phase's date already come at its offset though not in UT.
        {{TipoAlerta::kDiaAntes, llenaChile},
         Utc(2026, 12, 23, 13, 0),
         "Chile",
         {"Hoy: Luna Llena a las 22hs 30min", "23/12/2026 22hs 30min (Chile, GMT -4)"}},
    };
    // The expected summary names the case when it fails.
    for (const auto& c : casos)
        EXPECT_EQ(EscribirAlerta(c.alerta, c.ahora, c.pais), c.texto) << c.texto.resumen;
}

// The phases the program would hold at `ahora`: the local dates from the day
// before to 9 days after.
std::vector<FaseFechada> FasesCerca(sys_seconds ahora, int16_t huso) {
    // The local date is the UT instant shifted by the offset and floored to days. For example,
    // 20/12 0:00 UT at -3 is 19/12 21:00, so the list runs from 18/12.
    const year_month_day hoy(floor<days>(ahora + hours(huso)));
    const std::optional<std::vector<FaseFechada>> fases =
        FasesDelPeriodo(sys_days(hoy) - days(1), sys_days(hoy) + days(9), huso);
    // If FasesDelPeriodo gives nothing, the callers see an empty list rather than an exception.
    return fases.value_or(std::vector<FaseFechada>{});
}

// The full moon at 1:30 UT on 24/12 is 3:30 on the 24th in Spain and 22:30 on the 23rd in
// Argentina: the lists differ in local dates but share the instant.
TEST(AlertaDebida, TheRealFullMoonAtTwoOffsets) {
    const std::vector<FaseFechada> espania = FasesCerca(Utc(2026, 12, 20, 0, 0), 2),
                                   argentina = FasesCerca(Utc(2026, 12, 20, 0, 0), -3);
    // A change of country re-aims at the same moment.
    const std::optional<sys_seconds> proxima =
        ProximaAlerta(Utc(2026, 12, 23, 6, 0), espania, kSoloLlegar, {});
    // The ASSERT stops the test here, because *proxima is read below.
    ASSERT_EQ(proxima, Utc(2026, 12, 24, 1, 30));
    EXPECT_EQ(ProximaAlerta(Utc(2026, 12, 23, 6, 0), argentina, kSoloLlegar, {}), proxima);

    const std::optional<Alerta> alerta = AlertaDebida(*proxima, espania, kSoloLlegar, {});
    ASSERT_TRUE(alerta);
    EXPECT_EQ(EscribirAlerta(*alerta, *proxima, "Espa\u00f1a"),
              (TextoAlerta{"Luna Llena", "24/12/2026 3hs 30min (Espa\u00f1a, GMT +2)"}));
    // Dada(*alerta) keeps the phase and its UT instant, which the Argentine list shares, so the
    // arrival given in Spain counts as given there too.
    const std::optional<Alerta> alli = AlertaDebida(*proxima, argentina, kSoloLlegar, {});
    ASSERT_TRUE(alli);
    EXPECT_EQ(EscribirAlerta(*alli, *proxima, "Argentina"),
              (TextoAlerta{"Luna Llena", "23/12/2026 22hs 30min (Argentina, GMT -3)"}));
    // Given in Spain, not again after moving to Argentina.
    EXPECT_FALSE(AlertaDebida(*proxima + minutes(5), argentina, kSoloLlegar, Dada(*alerta)));
}

// Every phase of decades told from the one before and from itself at another
// offset's rounding: given the one, the next is owed; given the one a minute
// off either way, the one itself is not.
TEST(AlertaDebida, EveryPhaseToldFromTheOneBefore) {
    // Offset 0 over 71 years gives about 4 phases a lunation, some 3500 in all; the size check
    // catches an empty or cut list.
    const std::optional<std::vector<FaseFechada>> fases =
        FasesDelPeriodo(year(1990) / 1 / 1, year(2060) / 12 / 31, 0);
    ASSERT_TRUE(fases && fases->size() > 3000);
    // Each phase is paired with the one before it, starting from the second.
    for (size_t i = 1; i < fases->size(); ++i) {
        const FaseFechada &antes = (*fases)[i - 1], &esta = (*fases)[i];
        const std::vector<FaseFechada> par = {antes, esta};
        const Alerta alerta{TipoAlerta::kAlLlegar, esta};
        // With the previous arrival as the last given, the arrival of this phase is owed exactly
        // at its UT instant.
        ASSERT_EQ(AlertaDebida(esta.utc, par, kSoloLlegar, Dada({TipoAlerta::kAlLlegar, antes})), alerta)
            << TextoFecha(esta.local);
        // A record of this very phase, shifted a minute either way, must still count as given.
        for (const minutes desvio : {minutes(-1), minutes(1)})
            ASSERT_FALSE(AlertaDebida(esta.utc, par, kSoloLlegar,
                                      AlertaDada{esta.fase, esta.utc + desvio, Etapa::kLlegada}))
                << TextoFecha(esta.local);
    }
}

// A run of the program: wake, give what is due keeping each notice as the
// last given, aim at the next; and now and then something happens to the
// clock or the country.
struct Suceso {
    // cuando is compared with the simulated clock's next wake; once it is reached, the clock jumps
    // to reloj, possibly backwards, and the offset becomes huso.
    sys_seconds cuando;  // by the clock as it ran
    sys_seconds reloj;   // what the clock says from then on
    int16_t huso;        // the country's offset from then on
};

struct Dado {
    TipoAlerta tipo;
    FaseFechada fase;
    sys_seconds cuando;
};

// Correr returns every notice given, with the clock reading at which it was given.
std::vector<Dado> Correr(sys_seconds desde, sys_seconds hasta, int16_t huso, EleccionAlertas eleccion,
                         const std::vector<Suceso>& sucesos) {
    std::vector<Dado> dados;
    std::optional<AlertaDada> ultima;
    sys_seconds ahora = desde;
    size_t siguiente = 0;
    // The cap of 1000 wakes ends the run if ProximaAlerta ever fails to move the clock on.
    for (int vueltas = 0; ahora < hasta; ++vueltas) {
        if (vueltas > 1000) {
            ADD_FAILURE() << "the run does not end";
            break;
        }
        // The phases are rebuilt at each wake from the current clock and offset, so a change of
        // country or clock changes the list.
        const std::vector<FaseFechada> fases = FasesCerca(ahora, huso);
        // Every due notice is given at this same moment, and each is stored as the last given
        // before AlertaDebida is asked again. The 100-notice cap stops a call that keeps
        // answering.
        while (const std::optional<Alerta> alerta = AlertaDebida(ahora, fases, eleccion, ultima)) {
            dados.push_back({alerta->tipo, alerta->fase, ahora});
            ultima = Dada(*alerta);
            if (dados.size() > 100) return dados;
        }
        const std::optional<sys_seconds> proxima = ProximaAlerta(ahora, fases, eleccion, ultima);
        EXPECT_TRUE(proxima) << "nothing to wake for at " << ahora.time_since_epoch().count();
        // An event at or before the next wake comes first. Nothing is given at its cuando: the
        // clock takes its reloj and the loop checks again from there.
        if (siguiente < sucesos.size() && (!proxima || sucesos[siguiente].cuando <= *proxima)) {
            ahora = sucesos[siguiente].reloj;
            huso = sucesos[siguiente].huso;
            ++siguiente;
        } else if (proxima) {
            ahora = *proxima;
        } else {
            break;
        }
    }
    return dados;
}

// Each phase of a run given at most once per notice, and the notices that
// were given, in order.
TEST(AlertaDebida, EachNoticeOnceInARun) {
    using enum TipoAlerta;
    // The run covers 15/12/2026 to 2/1/2027 at +2, and the three instants are the local phase
    // times less 2 hours.
    const sys_seconds desde = Utc(2026, 12, 15, 0, 0), hasta = Utc(2027, 1, 2, 0, 0);
    const sys_seconds creciente = Utc(2026, 12, 17, 5, 44), llena = Utc(2026, 12, 24, 1, 30),
                      menguante = Utc(2026, 12, 30, 19, 1);
    // For example, "clock set forward" jumps at llena - 1 h to llena + 5 h, so the arrival is
    // given 5 h late. It then jumps at menguante - 25 h to menguante - 20 h, within the day
    // before's 12-hour grace, so that notice is given at menguante - 20 h.
    const struct {
        const char* caso;
        EleccionAlertas eleccion;
        std::vector<Suceso> sucesos;
        std::vector<std::tuple<TipoAlerta, Fase, sys_seconds>> dados;  // kind, phase, when given
    } casos[] = {
        {"running throughout",
         kAmbas,
         {},
         {{kDiaAntes, Fase::kCreciente, creciente - hours(24)},
          {kAlLlegar, Fase::kCreciente, creciente},
          {kDiaAntes, Fase::kLlena, llena - hours(24)},
          {kAlLlegar, Fase::kLlena, llena},
          {kDiaAntes, Fase::kMenguante, menguante - hours(24)},
          {kAlLlegar, Fase::kMenguante, menguante}}},
        {"country changed between the day before and the phase",
         kAmbas,
         {{llena - hours(6), llena - hours(6), -3}},
         {{kDiaAntes, Fase::kCreciente, creciente - hours(24)},
          {kAlLlegar, Fase::kCreciente, creciente},
          {kDiaAntes, Fase::kLlena, llena - hours(24)},
          {kAlLlegar, Fase::kLlena, llena},
          {kDiaAntes, Fase::kMenguante, menguante - hours(24)},
          {kAlLlegar, Fase::kMenguante, menguante}}},
        {"clock set back a few hours after a phase, and by a day before the next",
         kSoloLlegar,
         {{llena + hours(2), llena - hours(3), 2}, {menguante - hours(23), menguante - hours(47), 2}},
         {{kAlLlegar, Fase::kCreciente, creciente},
          {kAlLlegar, Fase::kLlena, llena},
          {kAlLlegar, Fase::kMenguante, menguante}}},
        {"clock set back after a day before and after a phase",
         kAmbas,
         {{llena - hours(20), llena - hours(30), 2}, {llena + hours(1), llena - hours(2), 2}},
         {{kDiaAntes, Fase::kCreciente, creciente - hours(24)},
          {kAlLlegar, Fase::kCreciente, creciente},
          {kDiaAntes, Fase::kLlena, llena - hours(24)},
          {kAlLlegar, Fase::kLlena, llena},
          {kDiaAntes, Fase::kMenguante, menguante - hours(24)},
          {kAlLlegar, Fase::kMenguante, menguante}}},
        {"clock set forward over a phase and over a day before",
         kAmbas,
         {{llena - hours(1), llena + hours(5), 2}, {menguante - hours(25), menguante - hours(20), 2}},
         {{kDiaAntes, Fase::kCreciente, creciente - hours(24)},
          {kAlLlegar, Fase::kCreciente, creciente},
          {kDiaAntes, Fase::kLlena, llena - hours(24)},
          {kLlegadaTardia, Fase::kLlena, llena + hours(5)},
          {kDiaAntes, Fase::kMenguante, menguante - hours(20)},
          {kAlLlegar, Fase::kMenguante, menguante}}},
        {"asleep over a phase, woken 11 h after it; asleep 13 h past the next",
         kSoloLlegar,
         {{llena - hours(2), llena + hours(11), 2}, {menguante - hours(1), menguante + hours(13), 2}},
         {{kAlLlegar, Fase::kCreciente, creciente}, {kLlegadaTardia, Fase::kLlena, llena + hours(11)}}},
        {"asleep over a day before and its phase: only the arrival, late",
         kAmbas,
         {{llena - hours(30), llena + hours(3), 2}},
         {{kDiaAntes, Fase::kCreciente, creciente - hours(24)},
          {kAlLlegar, Fase::kCreciente, creciente},
          {kLlegadaTardia, Fase::kLlena, llena + hours(3)},
          {kDiaAntes, Fase::kMenguante, menguante - hours(24)},
          {kAlLlegar, Fase::kMenguante, menguante}}},
    };
    for (const auto& c : casos) {
        const std::vector<Dado> dados = Correr(desde, hasta, 2, c.eleccion, c.sucesos);
        // The count is keyed by the phase's UT minute and by whether the notice is a day before. A
        // late arrival and an on-time arrival of one phase share a key, so giving both fails.
        std::map<std::pair<int64_t, bool>, int> veces;
        for (const Dado& d : dados) {
            const auto minuto = floor<minutes>(d.fase.utc).time_since_epoch().count();
            EXPECT_EQ(++veces[std::pair(minuto, d.tipo == kDiaAntes)], 1) << c.caso << ": twice";
        }
        std::vector<std::tuple<TipoAlerta, Fase, sys_seconds>> vistos;
        for (const Dado& d : dados) vistos.emplace_back(d.tipo, d.fase.fase, d.cuando);
        // The list is compared whole, order and moments included, so an extra, missing or late
        // notice fails.
        EXPECT_EQ(vistos, c.dados) << c.caso;
    }
}

}  // namespace
}  // namespace selvora

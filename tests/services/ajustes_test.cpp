// The phase notices' settings as luna.cfg holds them: what a file gives, what
// a write leaves, and anything else reading as absent.
#include "services/settings/ajustes.h"

#include "tests/temporal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace selvora {
namespace {

using namespace std::chrono;
using prueba::CarpetaTemporal;
using prueba::Contenido;
using prueba::Escribir;

// 24 December 2026 at 01:30 UTC, the instant each well-formed Ultimo line dated 2026-12-24T01:30Z
// below must parse to.
const sys_seconds kLlena = sys_days(year(2026) / 12 / 24) + hours(1) + minutes(30);

// Booleans read true only for exactly 1, so s and 01 read false, as does an empty file. Section
// and key names match regardless of case, and the keys count only under [Avisos]. Ultimo holds a
// date, T, hh:mmZ, a phase and a stage, with outer spaces trimmed. Each of these reads as no
// alert: a phase in other case or of two words, a missing, unknown or extra word, 30 February,
// hour 24, minute 60, a space in place of T, a missing Z, or a signed year.
TEST(AjustesAvisos, WhatAFileGives) {
    const AlertaDada llena{Fase::kLlena, kLlena, Etapa::kLlegada};
    const struct {
        const char* archivo;
        bool alLlegar, diaAntes;
        std::optional<AlertaDada> ultima;
    } casos[] = {
        {"", false, false, {}},
        {"[Avisos]\r\nAlLlegar=1\r\nDiaAntes=0\r\n", true, false, {}},
        {"[Avisos]\r\nAlLlegar=0\r\nDiaAntes=1\r\n", false, true, {}},
        {"[avisos]\r\nalllegar=1\r\ndiaantes=1\r\n", true, true, {}},
        {"[Avisos]\r\nAlLlegar=s\r\nDiaAntes=01\r\n", false, false, {}},
        {"[Inicio]\r\nAlLlegar=1\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z Llena AlLlegar\r\n", false, false, llena},
        {"[Avisos]\r\nUltimo= 2026-12-24T01:30Z Llena AlLlegar \r\n", false, false, llena},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z Llena DiaAntes\r\n", false, false,
         AlertaDada{Fase::kLlena, kLlena, Etapa::kDiaAntes}},
        {"[Avisos]\r\nUltimo=2027-01-07T20:26Z Nueva AlLlegar\r\n", false, false,
         AlertaDada{Fase::kNueva, sys_days(year(2027) / 1 / 7) + hours(20) + minutes(26), Etapa::kLlegada}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z Luna Llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z Llena\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z Llena Tarde\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z Llena AlLlegar x\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-02-30T01:30Z Llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T24:00Z Llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:60Z Llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24 01:30Z Llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30 Llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=+026-12-24T01:30Z Llena AlLlegar\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=2026-12-24T01:30Z\r\n", false, false, {}},
        {"[Avisos]\r\nUltimo=\r\n", false, false, {}},
    };
    // Each case gets a fresh folder, so no file left by the case before can be read.
    for (const auto& c : casos) {
        CarpetaTemporal t;
        Escribir(t.Ruta("luna.cfg"), c.archivo);
        const Ajustes ajustes(t.Ruta("luna.cfg"));
        EXPECT_EQ(ajustes.Leer(kAjusteAvisarAlLlegar), c.alLlegar) << c.archivo;
        EXPECT_EQ(ajustes.Leer(kAjusteAvisarDiaAntes), c.diaAntes) << c.archivo;
        EXPECT_EQ(ajustes.Leer(kAjusteUltimaAlerta), c.ultima) << c.archivo;
    }
}

// The file already holds another section. That section and its line stay first and untouched, and
// the notices go into a new [Avisos] section after it, in CRLF lines in the order saved.
TEST(AjustesAvisos, WrittenInASectionOfTheirOwnAndReadBack) {
    CarpetaTemporal t;
    const std::string f = t.Ruta("luna.cfg");
    Escribir(f, "[Ajuste-Horario]\r\nPais=Chile\r\n");
    const Ajustes ajustes(f);
    ajustes.Guardar(kAjusteAvisarAlLlegar, true);
    ajustes.Guardar(kAjusteAvisarDiaAntes, false);
    // kLlena plus five minutes is written as 2026-12-24T01:35Z.
    ajustes.Guardar(kAjusteUltimaAlerta, AlertaDada{Fase::kMenguante, kLlena + minutes(5), Etapa::kDiaAntes});
    EXPECT_EQ(Contenido(f),
              "[Ajuste-Horario]\r\nPais=Chile\r\n"
              "[Avisos]\r\nAlLlegar=1\r\nDiaAntes=0\r\nUltimo=2026-12-24T01:35Z Menguante DiaAntes\r\n");

    // Every phase and notice, early and late minutes of the years, a minute's seconds dropped.
    const AlertaDada dadas[] = {
        {Fase::kNueva, sys_days(year(2000) / 1 / 6) + hours(18) + minutes(14), Etapa::kLlegada},
        {Fase::kCreciente, sys_days(year(1999) / 12 / 31) + hours(23) + minutes(59), Etapa::kDiaAntes},
        {Fase::kLlena, sys_days(year(2028) / 2 / 29), Etapa::kLlegada},
        {Fase::kMenguante, sys_days(year(9999) / 12 / 31) + hours(12), Etapa::kDiaAntes},
    };
    // Each alert reads back as saved, and with 42 seconds added it still reads back as the same
    // minute. The seconds are cut, not rounded: 1999-12-31 23:59:42 reads as 23:59 of that day,
    // not as midnight of 2000.
    for (const AlertaDada& dada : dadas) {
        ajustes.Guardar(kAjusteUltimaAlerta, dada);
        EXPECT_EQ(ajustes.Leer(kAjusteUltimaAlerta), dada) << Contenido(f);
        AlertaDada conSegundos = dada;
        conSegundos.utc += seconds(42);
        ajustes.Guardar(kAjusteUltimaAlerta, conSegundos);
        EXPECT_EQ(ajustes.Leer(kAjusteUltimaAlerta), dada) << Contenido(f);
    }
    // Saving no alert makes Ultimo read as absent, while AlLlegar and the Pais key of the other
    // section keep their values.
    ajustes.Guardar(kAjusteUltimaAlerta, std::nullopt);
    EXPECT_EQ(ajustes.Leer(kAjusteUltimaAlerta), std::nullopt);
    EXPECT_TRUE(ajustes.Leer(kAjusteAvisarAlLlegar));
    EXPECT_EQ(ajustes.Leer(kAjustePais), "Chile");
}

}  // namespace
}  // namespace selvora

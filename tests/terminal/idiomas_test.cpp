// The terminal's answers in each language the program speaks, with the
// translations compiled into the program: the phases, the Moon, the counted
// forms of each language, a country by its shown name, the calendar
// file's texts and a phase notice; Spanish again once the language is set back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/moon/edad_luna.h"
#include "calc/program/alertas.h"
#include "calc/program/paises.h"
#include "services/idioma/traduccion_qt.h"
#include "terminal/icalendar.h"
#include "terminal/linea_ordenes.h"

namespace selvora {
namespace {

struct Respuestas {
    Idioma idioma;
    std::string fases;                // --fases 1/1/2004 --gmt -3
    std::string luna;                 // --luna 1/1/2004 12:00 --gmt 1
    std::string pais;                 // the name --pais takes for Spain in the language
    std::vector<std::string> edades;  // 0 h, 1 d 1 h, 2 d 2 h, 5 d
    std::string resumen;              // an iCalendar event's summary line
    std::string aviso;                // the day-before notice of a full moon in Spain: summary | body
    std::string dia;                  // --luna 14/12/2026 --pais Argentina: the rise, transit and set
};

const Respuestas kRespuestas[] = {
    {Idioma::kEspanol,
     "Llena  7/1/2004  12hs 42min\nMenguante  15/1/2004  1hs 48min\nNueva  21/1/2004  18hs 7min\n"
     "Creciente  29/1/2004  3hs 5min\n",
     "Luna: creciente gibosa\nIluminada al 69,3 %\nEdad: 9 días y 1 hora desde la Luna Nueva\n"
     "Próxima fase: Luna Llena, 7/1/2004 16hs 42min\n",
     "España",
     {"0 horas", "1 día y 1 hora", "2 días y 2 horas", "5 días"},
     "SUMMARY;LANGUAGE=es:Luna Llena",
     "Mañana: Luna Llena a las 3hs 30min | 24/12/2026 3hs 30min (España, GMT +2)",
     "Salida: 10hs 20min por el ESE\nCulminación: 17hs 11min a 68°\nPuesta: 23hs 53min por el OSO\n"},
    {Idioma::kPortuguesDeBrasil,
     "Cheia  7/1/2004  12h 42min\nMinguante  15/1/2004  1h 48min\nNova  21/1/2004  18h 7min\n"
     "Crescente  29/1/2004  3h 5min\n",
     "Lua: crescente gibosa\nIluminada a 69,3 %\nIdade: 9 dias e 1 hora desde a Lua Nova\n"
     "Próxima fase: Lua Cheia, 7/1/2004 16h 42min\n",
     "Espanha",
     {"0 hora", "1 dia e 1 hora", "2 dias e 2 horas", "5 dias"},
     "SUMMARY;LANGUAGE=pt-BR:Lua Cheia",
     "Amanhã: Lua Cheia às 3h 30min | 24/12/2026 3h 30min (Espanha, GMT +2)",
     "Nascer: 10h 20min a ESE\nCulminação: 17h 11min a 68°\nOcaso: 23h 53min a OSO\n"},
    {Idioma::kPortuguesDePortugal,
     "Cheia  7/1/2004  12h 42min\nMinguante  15/1/2004  1h 48min\nNova  21/1/2004  18h 7min\n"
     "Crescente  29/1/2004  3h 5min\n",
     "Lua: crescente gibosa\nIluminada a 69,3 %\nIdade: 9 dias e 1 hora desde a Lua Nova\n"
     "Próxima fase: Lua Cheia, 7/1/2004 16h 42min\n",
     "Espanha",
     {"0 horas", "1 dia e 1 hora", "2 dias e 2 horas", "5 dias"},
     "SUMMARY;LANGUAGE=pt-PT:Lua Cheia",
     "Amanhã: Lua Cheia às 3h 30min | 24/12/2026 3h 30min (Espanha, GMT +2)",
     "Nascer: 10h 20min a ESE\nCulminação: 17h 11min a 68°\nOcaso: 23h 53min a OSO\n"},
    {Idioma::kIngles,
     "Full Moon  7 Jan 2004  12:42\nLast Quarter  15 Jan 2004  1:48\nNew Moon  21 Jan 2004  18:07\n"
     "First Quarter  29 Jan 2004  3:05\n",
     "Moon: waxing gibbous\n69.3% lit\nAge: 9 days and 1 hour since the New Moon\n"
     "Next phase: Full Moon, 7 Jan 2004 16:42\n",
     "Spain",
     {"0 hours", "1 day and 1 hour", "2 days and 2 hours", "5 days"},
     "SUMMARY;LANGUAGE=en:Full Moon",
     "Tomorrow: Full Moon at 3:30 | 24 Dec 2026 3:30 (Spain, GMT +2)",
     "Moonrise: 10:20 in the ESE\nTransit: 17:11 at 68°\nMoonset: 23:53 in the WSW\n"},
};

class EnCadaIdioma : public testing::TestWithParam<Respuestas> {
  protected:
    void SetUp() override { ASSERT_EQ(ElegirIdioma(GetParam().idioma), GetParam().idioma); }
    void TearDown() override { ElegirIdioma(Idioma::kEspanol); }
};

INSTANTIATE_TEST_SUITE_P(Idiomas, EnCadaIdioma, testing::ValuesIn(kRespuestas),
                         [](const testing::TestParamInfo<Respuestas>& i) {
                             return std::string(CodigoDeIdioma(i.param.idioma));
                         });

TEST_P(EnCadaIdioma, AnswersInTheLanguage) {
    const Respuestas& r = GetParam();
    EXPECT_EQ(Responder({"--fases", "1/1/2004", "--gmt", "-3"}, {}).salida, r.fases);
    EXPECT_EQ(Responder({"--luna", "1/1/2004", "12:00", "--gmt", "1"}, {}).salida, r.luna);
    // Spain by its shown name and by its Spanish one: the same phases.
    const std::string espana = Responder({"--fases", "1/1/2004", "--pais", "España"}, {}).salida;
    EXPECT_EQ(Responder({"--fases", "1/1/2004", "--pais", r.pais}, {}).salida, espana);
    std::vector<std::string> edades;
    for (const DiasYHoras edad : {DiasYHoras{0, 0}, DiasYHoras{1, 1}, DiasYHoras{2, 2}, DiasYHoras{5, 0}})
        edades.push_back(TextoEdad(edad));
    EXPECT_EQ(edades, r.edades);
    const std::string ics = Responder({"--calendario", "1/1/2004", "10/1/2004", "--gmt", "-3"}, {}).salida;
    EXPECT_NE(ics.find(r.resumen + "\r\n"), std::string::npos) << ics;
    using namespace std::chrono;
    const sys_seconds utc = sys_days{year{2026} / 12 / 24} + hours{1} + minutes{30};
    const Alerta diaAntes{TipoAlerta::kDiaAntes, {Fase::kLlena, {2026, 12, 24, 3, 30, 7200}, utc, utc}};
    const TextoAlerta aviso =
        EscribirAlerta(diaAntes, utc - hours{24}, NombreMostrado(*BuscarPais("España")));
    EXPECT_EQ(aviso.resumen + " | " + aviso.cuerpo, r.aviso);
    const std::string luna = Responder({"--luna", "14/12/2026", "--pais", "Argentina"}, {}).salida;
    EXPECT_TRUE(luna.ends_with(r.dia)) << luna;
}

TEST(Idioma, SetBackToSpanishEveryAnswerIsSpanishAgain) {
    ASSERT_EQ(ElegirIdioma(Idioma::kIngles), Idioma::kIngles);
    EXPECT_EQ(ElegirIdioma(Idioma::kEspanol), Idioma::kEspanol);
    EXPECT_EQ(IdiomaDelPrograma(), Idioma::kEspanol);
    EXPECT_EQ(Responder({"--fases", "1/1/2004", "--gmt", "-3"}, {}).salida, kRespuestas[0].fases);
}

}  // namespace
}  // namespace selvora

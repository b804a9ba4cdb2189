// The countries' real clocks: the system's zones read through Qt against
// Python's zoneinfo, and the first start's country found from the
// computer's own zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/phases/fases_periodo.h"
#include "calc/phases/proxima_fase.h"
#include "calc/program/paises.h"
#include "services/timezones/eleccion_horaria.h"
#include "services/timezones/lugar_elegido.h"
#include "services/timezones/zonas_qt.h"
#include "tests/dobles/dobles.h"
#include "tests/temporal.h"

namespace selvora {
namespace {

using namespace std::chrono;

// One row of tests/services/datos/husos_fases.csv (tools/husos_verdaderos.py).
struct FilaZona {
    std::string zona;
    int fase;
    std::string utc;  // 2025-01-06T23:58Z
    int32_t segundos;
    std::string fecha, hora;
};

std::vector<FilaZona> LeerFilas() {
    std::ifstream archivo(SELVORA_HUSOS_FASES);
    std::vector<FilaZona> filas;
    std::string linea;
    while (std::getline(archivo, linea)) {
        if (linea.empty() || linea[0] == '#' || linea.starts_with("zona,")) continue;
        std::stringstream campos(linea);
        FilaZona f;
        std::string fase, segundos;
        std::getline(campos, f.zona, ',');
        std::getline(campos, fase, ',');
        std::getline(campos, f.utc, ',');
        std::getline(campos, segundos, ',');
        std::getline(campos, f.fecha, ',');
        std::getline(campos, f.hora, ',');
        f.fase = std::stoi(fase);
        f.segundos = std::stoi(segundos);
        filas.push_back(f);
    }
    return filas;
}

std::string Utc(sys_seconds instante) {
    const auto dia = floor<days>(instante);
    const year_month_day f{dia};
    const hh_mm_ss h{instante - dia};
    char texto[64];
    std::snprintf(texto, sizeof texto, "%04d-%02u-%02uT%02ld:%02ldZ", int{f.year()}, unsigned{f.month()},
                  unsigned{f.day()}, static_cast<long>(h.hours().count()),
                  static_cast<long>(h.minutes().count()));
    return texto;
}

// Every phase of each stretch (five zones, three years each, across their
// summer-time changes and the days Mexico City and Asunción stopped changing
// their clocks) at the zone's clock: the same local date, time and offset as
// zoneinfo gives for the program's own instant, phase by phase.
TEST(RelojDelPais, EveryPhaseAtTheZonesClockAsZoneinfoReadsIt) {
    const std::vector<FilaZona> filas = LeerFilas();
    ASSERT_GT(filas.size(), 700u);
    std::map<std::string, std::map<std::string, FilaZona>> porZona;
    for (const FilaZona& f : filas) porZona[f.zona][f.utc] = f;

    const ZonasDelSistema zonas;
    int cambiosDeDia = 0, desfases = 0;
    for (const auto& [zona, esperadas] : porZona) {
        const std::shared_ptr<const ZonaHoraria> reloj = zonas.Abrir(zona);
        ASSERT_TRUE(reloj) << zona;
        // The rows cover whole years by universal date: a day in from each end
        // every local date is among them.
        const Fecha desde = LeerFecha(esperadas.begin()->second.fecha).value();
        const Fecha hasta = LeerFecha(esperadas.rbegin()->second.fecha).value();
        const auto fases = FasesDelPeriodo(SumarDias(desde, 1), SumarDias(hasta, -1), Huso(reloj));
        ASSERT_TRUE(fases) << zona;
        ASSERT_GT(fases->size(), esperadas.size() - 4) << zona;
        const auto fijas = FasesDelPeriodo(SumarDias(desde, 1), SumarDias(hasta, -1), Huso(0));
        std::map<std::string, FaseFechada> universales;
        for (const FaseFechada& f : *fijas) universales.emplace(Utc(f.utc), f);
        std::set<int32_t> vistos;
        for (const FaseFechada& f : *fases) {
            const std::string clave = Utc(f.utc);
            ASSERT_TRUE(esperadas.contains(clave)) << zona << " " << clave;
            const FilaZona& e = esperadas.at(clave);
            EXPECT_EQ(Numero(f.fase), e.fase) << zona << " " << clave;
            EXPECT_EQ(f.local.segundosAlEste, e.segundos) << zona << " " << clave;
            EXPECT_EQ(TextoFecha(f.local), e.fecha) << zona << " " << clave;
            EXPECT_EQ(TextoHora(f.local), e.hora) << zona << " " << clave;
            vistos.insert(f.local.segundosAlEste);
            // The same instant as at GMT 0, whatever the clock.
            EXPECT_TRUE(universales.contains(clave)) << zona << " " << clave;
            if (universales.contains(clave) && universales.at(clave).local.dia != f.local.dia) ++cambiosDeDia;
        }
        desfases += static_cast<int>(vistos.size());
    }
    // The table is only a test of the clocks where they change: every zone
    // shows two offsets, and some phases move to another day.
    EXPECT_EQ(desfases, 10);
    EXPECT_GT(cambiosDeDia, 20);
}

// A phase in the last hour of a local day: the table's fixed offset, an hour
// ahead of the country's winter clock, puts it on the next day.
TEST(RelojDelPais, APhaseNearMidnightLandsOnTheCountrysOwnDay) {
    const ZonasDelSistema zonas;
    const struct {
        const char* pais;
        Fase fase;
        Fecha desde;
        const char* fija;  // at the table's fixed offset
        const char* real;  // at the country's clock
    } casos[] = {
        // 13/1/2025 22:29 UT: Madrid keeps +1 in winter, the table +2.
        {"Espa\u00f1a", Fase::kLlena, year{2025} / 1 / 13, "14/1/2025 0hs 29min", "13/1/2025 23hs 29min"},
        // 6/1/2025 23:58 UT: Lisbon keeps 0 in winter, the table +1.
        {"Portugal", Fase::kCreciente, year{2025} / 1 / 6, "7/1/2025 0hs 58min", "6/1/2025 23hs 58min"},
    };
    for (const auto& c : casos) {
        const Pais pais = BuscarPais(c.pais).value();
        const auto real = BuscarProximaFase(c.desde, c.fase, HusoDelPais(pais, true, zonas));
        const auto fija = BuscarProximaFase(c.desde, c.fase, HusoDelPais(pais, false, zonas));
        ASSERT_TRUE(real && fija);
        EXPECT_EQ(TextoFecha(*real) + " " + TextoHora(*real), c.real) << c.pais;
        EXPECT_EQ(TextoFecha(*fija) + " " + TextoHora(*fija), c.fija) << c.pais;
    }
}

// The first start: with nothing saved, the computer's zone (TZ, as the C
// library reads it) chooses the country and its real clock, when it keeps
// one of the countries' clocks; otherwise nothing is chosen.
class ConTZ : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) antes_ = tz;
    }
    void TearDown() override {
        if (antes_)
            ::setenv("TZ", antes_->c_str(), 1);
        else
            ::unsetenv("TZ");
    }
    std::optional<std::string> antes_;
};

TEST_F(ConTZ, TheFirstStartIsOnTheRealClockWithTheCountryOfTheComputersZone) {
    const prueba::CarpetaTemporal carpeta;
    const Ajustes vacios(carpeta.Ruta("luna.cfg"));
    const ZonasDelSistema zonas;
    const sys_seconds ahora = sys_days(year{2026} / 12 / 13);
    for (const Pais& pais : kPaises) {
        ::setenv("TZ", std::string(pais.zona).c_str(), 1);
        const EleccionHoraria e = LeerEleccionHoraria(vacios, zonas, ahora);
        EXPECT_EQ(e.pais, pais.nombre) << pais.zona;
        EXPECT_TRUE(e.horaOficial) << pais.zona;
        EXPECT_TRUE(e.primerInicio) << pais.zona;
    }
    const struct {
        const char* tz;
        const char* pais;  // empty: none
    } otras[] = {
        {"America/Argentina/Cordoba", "Argentina"},  // the same clock as Buenos Aires
        {"Africa/Ceuta", "Espa\u00f1a"},
        {"America/Monterrey", "Mexico D.F."},  // with Mexico City since 2022
        {"/usr/share/zoneinfo/Europe/Lisbon", "Portugal"},
        {":America/Lima", "Per\u00fa"},
        {"America/Manaus", ""},   // Brasil, an hour behind São Paulo
        {"Atlantic/Canary", ""},  // España, an hour behind Madrid
        {"America/Cancun", ""},   // Mexico, an hour ahead of Mexico City
        {"Europe/Paris", ""},
        {"CET-1CEST,M3.5.0,M10.5.0/3", ""},  // a rule with no name
        {"Mars/Olympus", ""},
    };
    for (const auto& o : otras) {
        ::setenv("TZ", o.tz, 1);
        const EleccionHoraria e = LeerEleccionHoraria(vacios, zonas, ahora);
        EXPECT_EQ(e.pais, o.pais) << o.tz;
        // A country picked later shows at its own clock wherever the computer is.
        EXPECT_TRUE(e.horaOficial) << o.tz;
        EXPECT_TRUE(e.primerInicio) << o.tz;
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta("luna.cfg")));
}

// Something saved is a choice made: the computer's zone no longer counts,
// and a file from before the real clock keeps its fixed offsets.
TEST_F(ConTZ, ASavedChoiceStandsWhateverTheComputersZone) {
    ::setenv("TZ", "Europe/Madrid", 1);
    const ZonasDelSistema zonas;
    const struct {
        const char* archivo;
        EleccionHoraria esperada;
    } casos[] = {
        {"[Ajuste-Horario]\r\nPais=Chile\r\n", {"Chile", false, false}},
        {"[Ajuste-Horario]\r\nPais=Chile\r\nHoraOficial=1\r\n", {"Chile", true, false}},
        {"[Ajuste-Horario]\r\nHoraOficial=0\r\n", {"", false, false}},
        {"[Ajuste-Horario]\r\nPais=Atlantida\r\n", {"Atlantida", false, false}},
        // Unreadable is absent: the computer's zone decides.
        {"[Ajuste-Horario]\r\nHoraOficial=si\r\n", {"Espa\u00f1a", true, true}},
        {"[Inicio]\r\nActivado=1\r\n", {"Espa\u00f1a", true, true}},
    };
    for (const auto& c : casos) {
        const prueba::CarpetaTemporal carpeta;
        std::ofstream(carpeta.Ruta("luna.cfg"), std::ios::binary) << c.archivo;
        const EleccionHoraria e =
            LeerEleccionHoraria(Ajustes(carpeta.Ruta("luna.cfg")), zonas, sys_days(year{2026} / 12 / 13));
        EXPECT_EQ(e.pais, c.esperada.pais) << c.archivo;
        EXPECT_EQ(e.horaOficial, c.esperada.horaOficial) << c.archivo;
        EXPECT_EQ(e.primerInicio, c.esperada.primerInicio) << c.archivo;
    }
}

// Without a time-zone database the real clock falls back to the table's
// fixed offset, and nothing is chosen from the computer's zone.
TEST(RelojDelPais, WithoutADatabaseTheFixedOffsetStandsIn) {
    ZonasDoble zonas;
    zonas.sinBase = true;
    zonas.sistema = "Europe/Madrid";
    const Pais espana = BuscarPais("Espa\u00f1a").value();
    const Huso huso = HusoDelPais(espana, true, zonas);
    EXPECT_TRUE(huso.EsFijo());
    EXPECT_EQ(huso.Horas(), 2);
    const prueba::CarpetaTemporal carpeta;
    EXPECT_EQ(
        LeerEleccionHoraria(Ajustes(carpeta.Ruta("luna.cfg")), zonas, sys_days(year{2026} / 1 / 1)).pais, "");
}

// The one chosen place every part of the program starts from: the country's
// row, its clock, its hemisphere and its name as people read it; without a
// listed country, the caller's first offset in the north.
TEST(LugarElegido, TheSavedChoiceAsOnePlace) {
    ZonasDoble zonas;
    zonas.sistema = "Europe/Madrid";
    const sys_seconds invierno = sys_days(year{2026} / 12 / 13);
    const struct {
        const char* archivo;  // nullptr: no settings file
        int16_t sinPais;
        const char* nombre;
        bool zona;  // at the zone's clock
        int32_t segundos;
        Hemisferio hemisferio;
    } casos[] = {
        {nullptr, -3, "Espa\u00f1a", true, 3600, Hemisferio::kNorte},
        {"[Ajuste-Horario]\r\nPais=Chile\r\n", -3, "Chile", false, -4 * 3600, Hemisferio::kSur},
        {"[Ajuste-Horario]\r\nPais=Mexico D.F.\r\nHoraOficial=1\r\n", -3, "M\u00e9xico D.F.", true, -6 * 3600,
         Hemisferio::kNorte},
        {"[Ajuste-Horario]\r\nPais=Narnia\r\n", -3, "", false, -3 * 3600, Hemisferio::kNorte},
        {"[Ajuste-Horario]\r\nPais=Narnia\r\n", 0, "", false, 0, Hemisferio::kNorte},
    };
    for (const auto& c : casos) {
        const prueba::CarpetaTemporal carpeta;
        if (c.archivo) std::ofstream(carpeta.Ruta("luna.cfg"), std::ios::binary) << c.archivo;
        const LugarElegido lugar =
            LeerLugarElegido(Ajustes(carpeta.Ruta("luna.cfg")), zonas, invierno, c.sinPais);
        const std::string caso = c.archivo ? c.archivo : "(none)";
        EXPECT_EQ(lugar.nombre, c.nombre) << caso;
        EXPECT_EQ(lugar.pais.has_value(), *c.nombre != '\0') << caso;
        EXPECT_EQ(!lugar.huso.EsFijo(), c.zona) << caso;
        EXPECT_EQ(lugar.huso.SegundosEn(invierno), c.segundos) << caso;
        EXPECT_EQ(lugar.hemisferio, c.hemisferio) << caso;
    }
    // No database at hand (the terminal's context without one): the fixed offset.
    const Pais espana = BuscarPais("Espa\u00f1a").value();
    EXPECT_EQ(LugarDelPais(espana, true, nullptr).huso, Huso(2));
    EXPECT_EQ(LugarDelPais(espana, true, &zonas).huso.SegundosEn(invierno), 3600);
}

}  // namespace
}  // namespace selvora

// The desktop's list of cities, its names through the weather library's
// catalogue, and a place as a person writes it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/program/paises.h"
#include "services/lugares/catalogo_mo.h"
#include "services/lugares/ciudades_escritorio.h"
#include "services/lugares/lugar_escrito.h"
#include "tests/dobles/puros.h"

namespace selvora {
namespace {

void GuardarBytes(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

// A gettext catalogue of `pares` (original, translation), little-endian as
// msgfmt writes it on this machine, originals sorted as gettext requires.
std::string Catalogo(std::vector<std::pair<std::string, std::string>> pares) {
    std::sort(pares.begin(), pares.end());
    const auto palabra = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto n = static_cast<uint32_t>(pares.size());
    const uint32_t originales = 28, traducidas = originales + 8 * n;
    uint32_t datos = traducidas + 8 * n;
    std::string cabecera, tablas, textos;
    palabra(cabecera, 0x950412de);
    palabra(cabecera, 0);
    palabra(cabecera, n);
    palabra(cabecera, originales);
    palabra(cabecera, traducidas);
    palabra(cabecera, 0);
    palabra(cabecera, 0);
    std::string tablaOriginales, tablaTraducidas;
    for (int cual = 0; cual < 2; ++cual)
        for (const auto& [original, traduccion] : pares) {
            const std::string& t = cual == 0 ? original : traduccion;
            palabra(cual == 0 ? tablaOriginales : tablaTraducidas, static_cast<uint32_t>(t.size()));
            palabra(cual == 0 ? tablaOriginales : tablaTraducidas,
                    datos + static_cast<uint32_t>(textos.size()));
            textos += t + '\0';
        }
    return cabecera + tablaOriginales + tablaTraducidas + textos;
}

// A list in the weather library's form: a country with a state, a city said
// in a context, a weather station (no city) and a city with no coordinates.
constexpr const char* kLista = R"(<?xml version="1.0" encoding="utf-8"?>
<gweather format="1.0">
  <region><_name>South America</_name>
    <country><_name>Argentina</_name><iso-code>AR</iso-code>
      <location><name>Ezeiza</name><code>SAEZ</code><coordinates>-34.82 -58.53</coordinates></location>
      <city><_name>Rosario</_name><coordinates>-32.916667 -60.783333</coordinates></city>
      <city><_name>C&#243;rdoba</_name><coordinates>-31.316667 -64.216667</coordinates></city>
      <city><_name>Nowhere</_name></city>
    </country>
    <country><_name>France</_name><iso-code>FR</iso-code>
      <city><_name>Paris</_name><coordinates>48.85 2.35</coordinates></city>
    </country>
  </region>
  <region><_name>North America</_name>
    <country><_name>Mexico</_name><iso-code>MX</iso-code>
      <state><_name>Baja California Sur</_name>
        <city><_name msgctxt="City in Baja California Sur, Mexico">La Paz</_name><coordinates>24.07 -110.37</coordinates></city>
      </state>
      <city><_name>Mexico City</_name><coordinates>19.43 -99.13</coordinates></city>
    </country>
  </region>
</gweather>
)";

TEST(CatalogoMo, TranslatesByContextAndRefusesDamage) {
    QTemporaryDir carpeta;
    const std::string mo = carpeta.filePath("l.mo").toStdString();
    GuardarBytes(
        mo,
        Catalogo({{"Mexico City", "Ciudad de México"},
                  {std::string("City in Baja California Sur, Mexico") + '\x04' + "La Paz", "La Paz (BCS)"}}));
    const CatalogoMo catalogo(mo);
    EXPECT_EQ(catalogo.Traducir("", "Mexico City"), "Ciudad de México");
    EXPECT_EQ(catalogo.Traducir("City in Baja California Sur, Mexico", "La Paz"), "La Paz (BCS)");
    EXPECT_EQ(catalogo.Traducir("", "La Paz"), "La Paz");  // the same text in no context is untranslated
    EXPECT_EQ(catalogo.Traducir("", "Rosario"), "Rosario");

    // Cut short, not a catalogue, absent: no translation at all, and no crash.
    const std::string entero = Catalogo({{"Mexico City", "Ciudad de México"}});
    for (const std::string& bytes :
         {entero.substr(0, entero.size() - 10), entero.substr(0, 20), std::string("hola")}) {
        GuardarBytes(mo, bytes);
        EXPECT_TRUE(CatalogoMo(mo).Vacio()) << bytes.size();
    }
    EXPECT_TRUE(CatalogoMo(carpeta.filePath("falta.mo").toStdString()).Vacio());
}

TEST(CiudadesDelEscritorio, OurCountriesCitiesTranslatedAndSorted) {
    QTemporaryDir carpeta;
    const std::string lista = carpeta.filePath("Locations.xml").toStdString(),
                      mo = carpeta.filePath("l.mo").toStdString();
    GuardarBytes(lista, kLista);
    GuardarBytes(mo, Catalogo({{"Mexico City", "Ciudad de México"}}));
    const CiudadesDelEscritorio ciudades(lista, mo);

    const auto nombres = [&](const char* iso) {
        std::vector<std::string> n;
        const std::vector<Ciudad> delPais = ciudades.DelPais(iso).value();
        for (const Ciudad& c : delPais) n.push_back(c.nombre);
        return n;
    };
    // Stations and a city without coordinates are no cities; accents sort as their letters.
    EXPECT_EQ(nombres("AR"), (std::vector<std::string>{"Córdoba", "Rosario"}));
    EXPECT_EQ(nombres("MX"), (std::vector<std::string>{"Ciudad de México", "La Paz"}));
    EXPECT_TRUE(nombres("FR").empty());  // not one of the table's countries
    EXPECT_TRUE(nombres("ES").empty());  // one the list lacks
    EXPECT_NEAR(ciudades.DelPais("AR")->at(1).coordenadas.longitud, -60.783333, 1e-9);

    // Missing, damaged or cut short: no list, which says so.
    for (const std::string& bytes :
         {std::string(), std::string(kLista).substr(0, 600), std::string("<gweather><country>")}) {
        GuardarBytes(lista, bytes);
        EXPECT_FALSE(CiudadesDelEscritorio(lista, mo).DelPais("AR")) << bytes.size();
    }
    EXPECT_FALSE(CiudadesDelEscritorio(carpeta.filePath("falta.xml").toStdString()).DelPais("AR"));
}

// Debian's own list, when installed: every country of the table has cities,
// each capital lies within 60 km of a city of its country, and the names come
// in the program's language through the library's own catalogue.
TEST(CiudadesDelEscritorio, DebiansListCoversEveryCountry) {
    const CiudadesDelEscritorio ciudades(kListaDeCiudades, CatalogoDeCiudades(Idioma::kEspanol));
    if (!ciudades.DelPais("AR")) GTEST_SKIP() << kListaDeCiudades << " is not installed";
    size_t total = 0;
    double peor = 0;
    for (const Pais& pais : kPaises) {
        const std::vector<Ciudad> lista = ciudades.DelPais(pais.iso).value();
        EXPECT_FALSE(lista.empty()) << pais.iso;
        total += lista.size();
        double cerca = 1e9;
        for (const Ciudad& c : lista) {
            const double rad = 3.14159265358979 / 180,
                         dlat = (c.coordenadas.latitud - pais.capital.lugar.latitud) * rad,
                         dlon = (c.coordenadas.longitud - pais.capital.lugar.longitud) * rad *
                                std::cos(pais.capital.lugar.latitud * rad);
            cerca = std::min(cerca, 6371 * std::hypot(dlat, dlon));
        }
        peor = std::max(peor, cerca);
        EXPECT_LT(cerca, 60) << pais.iso;
    }
    std::printf("%zu cities in %zu countries; farthest capital from a listed city: %.1f km\n", total,
                kPaises.size(), peor);
    const auto tiene = [](const ListaDeCiudades& lista, const char* iso, const char* nombre) {
        const std::vector<Ciudad> delPais = lista.DelPais(iso).value();
        return std::any_of(delPais.begin(), delPais.end(),
                           [&](const Ciudad& c) { return c.nombre == nombre; });
    };
    EXPECT_TRUE(tiene(ciudades, "ES", "Sevilla"));
    EXPECT_TRUE(tiene(ciudades, "MX", "Ciudad de México"));
    EXPECT_TRUE(
        tiene(CiudadesDelEscritorio(kListaDeCiudades, CatalogoDeCiudades(Idioma::kPortuguesDePortugal)), "PT",
              "Lisboa"));
    EXPECT_TRUE(
        tiene(CiudadesDelEscritorio(kListaDeCiudades, CatalogoDeCiudades(Idioma::kIngles)), "ES", "Seville"));
}

TEST(ReconocerLugar, CoordinatesCapitalsAndCitiesChosenCountryFirst) {
    prueba::CiudadesDoble ciudades;
    const std::optional<Pais> argentina = BuscarPais("Argentina"), espana = BuscarPais("Espa\u00f1a");
    ASSERT_TRUE(argentina && espana);
    const struct {
        const char* escrito;
        std::optional<Pais> pais;
        const char* nombre;  // null: not a place
        double latitud;
    } casos[] = {
        {"-32.95,-60.66", argentina, "32°57'S 60°40'O", -32.95},
        {"32°57'S 60°40'O", std::nullopt, "32°57'S 60°40'O", -(32 + 57 / 60.0)},
        {"bogota", argentina, "Bogotá", 4.7110},
        {"La Paz", argentina, "La Paz", -16.4897},  // Bolivia's capital before Mexico's city
        {"cordoba", argentina, "Córdoba", -31.3167},
        {"CÓRDOBA", espana, "Córdoba", 37.85},        // the chosen country's city first
        {"Monterrey", espana, "Monterrey", 25.7833},  // another country's city
        {"Sevilla", std::nullopt, "Sevilla", 37.4167},
        {"Atlantis", argentina, nullptr, 0},
        {"", argentina, nullptr, 0},
        {"91,0", argentina, nullptr, 0},
    };
    for (const auto& c : casos) {
        const LugarEscrito lugar = ReconocerLugar(c.escrito, c.pais, &ciudades);
        ASSERT_EQ(lugar.ubicacion.has_value(), c.nombre != nullptr) << c.escrito;
        EXPECT_FALSE(lugar.sinLista);
        if (!c.nombre) continue;
        EXPECT_EQ(lugar.ubicacion->nombre, c.nombre) << c.escrito;
        EXPECT_NEAR(lugar.ubicacion->coordenadas.latitud, c.latitud, 1e-9) << c.escrito;
    }
    // Without the list: capitals and coordinates still, and a city is said to be unknown for that.
    ciudades.sinLista = true;
    EXPECT_TRUE(ReconocerLugar("Lima", argentina, &ciudades).ubicacion);
    EXPECT_TRUE(ReconocerLugar("-12 -77", argentina, &ciudades).ubicacion);
    const LugarEscrito rosario = ReconocerLugar("Rosario", argentina, &ciudades);
    EXPECT_FALSE(rosario.ubicacion);
    EXPECT_TRUE(rosario.sinLista);
    EXPECT_NE(LineaLugarDesconocido("Rosario", rosario).find("sin la lista"), std::string::npos);
}

// The desktop's location is snapped to the nearest listed place within 100
// km: a city, a capital before a city at the same spot, else the coordinates.
TEST(LugarCercano, TheNearestListedPlaceOrTheCoordinates) {
    prueba::CiudadesDoble ciudades;
    ciudades.porPais["AR"].push_back({"Buenos Aires (centro)", {-34.6037, -58.3816}});
    const struct {
        Coordenadas donde;
        bool conLista;
        const char* nombre;
    } casos[] = {
        {{-32.95, -60.66}, true, "Rosario"},
        {{-31.40, -64.18}, true, "Córdoba"},           // Argentina's, 20 km away; Spain's is an ocean off
        {{-34.6037, -58.3816}, true, "Buenos Aires"},  // the capital before a city at its spot
        {{-33.50, -70.70}, true, "Santiago"},
        {{52.52, 13.40}, true, "52°31'N 13°24'E"},     // no listed place near Berlin
        {{-32.95, -60.66}, false, "32°57'S 60°40'O"},  // without the list, Buenos Aires is 280 km off
        {{-34.70, -58.50}, false, "Buenos Aires"},
    };
    for (const auto& c : casos) {
        const Ubicacion u = LugarCercano(c.donde, c.conLista ? &ciudades : nullptr);
        EXPECT_EQ(u.nombre, c.nombre) << c.donde.latitud << "," << c.donde.longitud;
    }
}

}  // namespace
}  // namespace selvora

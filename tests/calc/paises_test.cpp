// The country table, row by row, and AjustarPais for unlisted names.
#include "calc/program/paises.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/program/textos.h"

namespace selvora {
namespace {

const char* Texto(Hemisferio h) {
    return h == Hemisferio::kSur ? "SUR" : "NORTE";
}

struct Fila {
    const char* nombre;
    const char* husoTexto;
    int horas;
    const char* hemisferio;
};

// The product's table of 22 countries as it ships, row by row, with the
// offset as the box shows it: a country added or changed changes this table.
const Fila kEsperado[] = {
    {"Argentina", "-3", -3, "SUR"},     {"Brasil", "-3", -3, "SUR"},
    {"Uruguay", "-3", -3, "SUR"},       {"Paraguay", "-4", -4, "SUR"},
    {"Bolivia", "-4", -4, "SUR"},       {"Chile", "-4", -4, "SUR"},
    {"Venezuela", "-4", -4, "NORTE"},   {"Puerto Rico", "-4", -4, "NORTE"},
    {"Cuba", "-4", -4, "NORTE"},        {"Rep. Dominicana", "-4", -4, "NORTE"},
    {"Per\u00fa", "-5", -5, "SUR"},     {"Colombia", "-5", -5, "NORTE"},
    {"Panam\u00e1", "-5", -5, "NORTE"}, {"Hait\u00ed", "-5", -5, "NORTE"},
    {"Mexico D.F.", "-5", -5, "NORTE"}, {"Guatemala", "-6", -6, "NORTE"},
    {"Nicaragua", "-6", -6, "NORTE"},   {"Honduras", "-6", -6, "NORTE"},
    {"El Salvador", "-6", -6, "NORTE"}, {"Costa Rica", "-6", -6, "NORTE"},
    {"Espa\u00f1a", "+2", 2, "NORTE"},  {"Portugal", "+1", 1, "NORTE"},
};

TEST(Paises, TheProductsTwentyTwoCountriesInOrder) {
    ASSERT_EQ(kPaises.size(), std::size(kEsperado));
    for (size_t i = 0; i < std::size(kEsperado); ++i) {
        EXPECT_EQ(kPaises[i].nombre, kEsperado[i].nombre) << i;
        EXPECT_EQ(kPaises[i].husoHoras, kEsperado[i].horas) << i;
        EXPECT_EQ(Texto(kPaises[i].hemisferio), kEsperado[i].hemisferio) << i;
        AjustePais a = AjustarPais(kEsperado[i].nombre);
        EXPECT_EQ(a.husoTexto, kEsperado[i].husoTexto);
        EXPECT_EQ(a.husoHoras, kEsperado[i].horas);
        ASSERT_TRUE(a.hemisferio.has_value());
        EXPECT_EQ(Texto(*a.hemisferio), kEsperado[i].hemisferio);
        // The offset box reads the text back as the same hours.
        EXPECT_EQ(LeerHuso(a.husoTexto), kPaises[i].husoHoras);
    }
}

TEST(Paises, AccentsAreSingleCharacters) {
    // "ú" is the one character U+00FA, two bytes in UTF-8.
    EXPECT_EQ(std::string(kPaises[10].nombre), std::string("Per\xC3\xBA"));
    EXPECT_EQ(std::string(kPaises[20].nombre), std::string("Espa\xC3\xB1"
                                                           "a"));
}

TEST(Paises, NamesAreUnique) {
    std::set<std::string_view> vistos;
    for (const Pais& p : kPaises) vistos.insert(p.nombre);
    EXPECT_EQ(vistos.size(), kPaises.size());
}

TEST(Paises, WorkedExamples) {
    EXPECT_EQ(AjustarPais("Per\u00fa").husoTexto, "-5");
    EXPECT_EQ(AjustarPais("Per\u00fa").hemisferio, Hemisferio::kSur);
    EXPECT_EQ(AjustarPais("Colombia").hemisferio, Hemisferio::kNorte);
    EXPECT_EQ(AjustarPais("Chile").husoTexto, "-4");
    EXPECT_EQ(AjustarPais("Chile").hemisferio, Hemisferio::kSur);
    EXPECT_EQ(AjustarPais("Venezuela").hemisferio, Hemisferio::kNorte);
    EXPECT_EQ(AjustarPais("Cuba").husoTexto, "-4");
    EXPECT_EQ(AjustarPais("Rep. Dominicana").husoTexto, "-4");
}

TEST(Paises, UnlistedNames) {
    for (const char* nombre :
         {"", "Peru", "per\u00fa", "PER\u00da", "Mexico D.F", "M\u00e9xico D.F.", " Chile", "Chile ",
          "Rep Dominicana", "Espana", "Puerto  Rico", "Chile\r", "Argentina\n"}) {
        AjustePais a = AjustarPais(nombre);
        EXPECT_EQ(a.husoTexto, "") << nombre;
        EXPECT_EQ(a.husoHoras, 0) << nombre;
        EXPECT_FALSE(a.hemisferio.has_value()) << nombre;
        EXPECT_FALSE(BuscarPais(nombre)) << nombre;
    }
    // A name with a NUL inside is not a name of the table either.
    EXPECT_FALSE(AjustarPais(std::string_view("Chile\0", 6)).hemisferio.has_value());
}

// A name typed at a terminal is found without regard to case or accents,
// precomposed or typed as a combining accent after the letter; anything more
// or less than the name's letters is no country.
TEST(Paises, ANameIsRecognisedWithoutRegardToCaseOrAccents) {
    const struct {
        const char* escrito;
        const char* pais;  // none when null
    } casos[] = {
        {"Per\u00fa", "Per\u00fa"},
        {"peru", "Per\u00fa"},
        {"PER\u00da", "Per\u00fa"},
        {"Peru\u0301", "Per\u00fa"},
        {"M\u00e9xico D.F.", "Mexico D.F."},
        {"mexico d.f.", "Mexico D.F."},
        {"espana", "Espa\u00f1a"},
        {"ESPA\u00d1A", "Espa\u00f1a"},
        {"hait\u00ef", "Hait\u00ed"},
        {"costa rica", "Costa Rica"},
        {"rep. dominicana", "Rep. Dominicana"},
        // Mexico City's other names.
        {"mexico", "Mexico D.F."},
        {"M\u00c9XICO", "Mexico D.F."},
        {"Ciudad de M\u00e9xico", "Mexico D.F."},
        {"ciudad de mexico", "Mexico D.F."},
        {"CIUDAD DE Me\u0301xico", "Mexico D.F."},
        {"Ciudad de Mexico D.F.", nullptr},
        {"Ciudad  de M\u00e9xico", nullptr},
        {"ciudad de", nullptr},
        {"mexic", nullptr},
        {"Mexico D.F", nullptr},
        {"Rep Dominicana", nullptr},
        {"costarica", nullptr},
        {" Chile", nullptr},
        {"Chile ", nullptr},
        {"Per\u00fan", nullptr},
        {"Per", nullptr},
        {"Per\xc3", nullptr},  // a cut character
        {"", nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<Pais> p = ReconocerPais(c.escrito);
        ASSERT_EQ(p.has_value(), c.pais != nullptr) << c.escrito;
        if (p) {
            EXPECT_EQ(p->nombre, c.pais) << c.escrito;
        }
    }
    // Every row by its own name and by the name it is shown by.
    for (const Pais& p : kPaises) {
        EXPECT_EQ(ReconocerPais(p.nombre)->nombre, p.nombre);
        EXPECT_EQ(ReconocerPais(p.mostrado)->nombre, p.nombre);
    }
}

// People see "México D.F." with its accent, while the settings file keeps
// the name it always stored, which alone BuscarPais finds; every other row
// is shown as it is stored.
TEST(Paises, MexicoIsShownWithItsAccentAndStoredWithout) {
    for (const Pais& p : kPaises) {
        EXPECT_EQ(p.mostrado, p.nombre == "Mexico D.F." ? "M\u00e9xico D.F." : p.nombre) << p.nombre;
    }
    EXPECT_EQ(BuscarPais("Mexico D.F.")->mostrado, "M\u00e9xico D.F.");
    EXPECT_FALSE(BuscarPais("M\u00e9xico D.F."));
    EXPECT_FALSE(BuscarPais("mexico"));
}

}  // namespace
}  // namespace selvora

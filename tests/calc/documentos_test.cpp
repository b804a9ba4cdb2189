// The country table as the documents tell it: the README, the manual pages
// and the software centres' metainfo give the number of countries of kPaises,
// and the help page names every one of them, so a new row cannot leave them
// saying otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "calc/program/paises.h"

namespace selvora {
namespace {

std::string Leer(const std::string& ruta) {
    std::ifstream archivo(std::string(SELVORA_RAIZ) + "/" + ruta);
    EXPECT_TRUE(archivo) << ruta;
    std::ostringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
}

TEST(Documentos, TheNumberOfCountriesIsTheTables) {
    // "22 countries", "22 países", "entre 22 de América Latina".
    const std::regex cuenta(R"((\d+) (countries|pa\xC3\xADses|de Am\xC3\xA9rica))");
    for (const char* ruta :
         {"README.md", "packaging/selvora.1", "packaging/selvora.pt_BR.1", "packaging/selvora.pt_PT.1",
          "packaging/selvora.en.1", "packaging/org.selvora.Selvora.metainfo.xml.in"}) {
        const std::string texto = Leer(ruta);
        int vistas = 0;
        for (std::sregex_iterator m(texto.begin(), texto.end(), cuenta), fin; m != fin; ++m, ++vistas)
            EXPECT_EQ(std::stoul((*m)[1]), kPaises.size()) << ruta << ": " << m->str();
        EXPECT_GT(vistas, 0) << ruta;
    }
}

TEST(Documentos, TheHelpNamesEveryCountry) {
    const std::string ayuda = Leer("assets/manual.hlp");
    const size_t desde = ayuda.find("<h2>Pa\xC3\xADses</h2>");
    ASSERT_NE(desde, std::string::npos);
    const std::string parrafo = ayuda.substr(desde, ayuda.find("</p>", desde) - desde);
    for (const Pais& pais : kPaises) {
        // The help writes "Rep." out in full.
        const std::string nombre = std::regex_replace(std::string(pais.mostrado), std::regex(R"(^Rep\. )"),
                                                      "Rep\xC3\xBA"
                                                      "blica ");
        EXPECT_NE(parrafo.find(nombre), std::string::npos) << nombre;
    }
}

}  // namespace
}  // namespace selvora

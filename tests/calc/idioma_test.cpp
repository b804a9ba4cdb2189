// The language chosen from what a session asks for, as Qt lists it.
#include "calc/program/idioma.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvora {
namespace {

TEST(IdiomaPedido, TheFirstLanguageTheProgramSpeaks) {
    const struct {
        std::vector<std::string> pedidos;
        Idioma idioma;
    } casos[] = {
        {{"pt-BR", "pt-Latn-BR", "pt"}, Idioma::kPortuguesDeBrasil},
        {{"pt-PT", "pt-Latn-PT"}, Idioma::kPortuguesDePortugal},
        {{"pt"}, Idioma::kPortuguesDePortugal},
        {{"pt-AO"}, Idioma::kPortuguesDePortugal},
        {{"pt-Latn-BR"}, Idioma::kPortuguesDeBrasil},  // the script is passed over
        {{"pt_BR.UTF-8"}, Idioma::kPortuguesDeBrasil},
        {{"PT_br@euro"}, Idioma::kPortuguesDeBrasil},
        {{"en-US", "en-Latn-US", "en"}, Idioma::kIngles},
        {{"en-GB"}, Idioma::kIngles},
        {{"es-ES"}, Idioma::kEspanol},
        {{"es-AR", "en"}, Idioma::kEspanol},
        {{"C"}, Idioma::kEspanol},
        {{"POSIX"}, Idioma::kEspanol},
        {{"fr-FR", "fr"}, Idioma::kEspanol},               // none the program has
        {{"fr-FR", "fr", "en", "en-US"}, Idioma::kIngles},  // LANGUAGE=fr:en
        {{"de", "pt-BR", "es"}, Idioma::kPortuguesDeBrasil},
        {{}, Idioma::kEspanol},
        {{""}, Idioma::kEspanol},
        {{"ptx-BR", "esperanto"}, Idioma::kEspanol},  // not "pt", not "es"
    };
    for (const auto& c : casos) {
        std::string nombre;
        for (const std::string& p : c.pedidos) nombre += p + " ";
        EXPECT_EQ(IdiomaPedido(c.pedidos), c.idioma) << nombre;
    }
}

}  // namespace
}  // namespace selvora

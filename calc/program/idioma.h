// The language the program speaks: chosen once, from what the session asks
// for, among the few the program has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace selvora {

enum class Idioma { kEspanol, kPortuguesDeBrasil, kPortuguesDePortugal, kIngles };

/// The language for the languages a session asks for, most wanted first, as
/// Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG ("pt-BR",
/// "en_GB", "fr"): the first the program speaks. Any Spanish is Spanish;
/// Portuguese of Brazil is "pt-BR"; any other Portuguese ("pt", "pt-PT",
/// "pt-AO") is Portugal's; any English is English. The C and POSIX locales,
/// and a list with no language the program has, give Spanish.
Idioma IdiomaPedido(const std::vector<std::string>& pedidos);

/// The name the language's translation files carry: "es", "pt_BR", "pt_PT", "en".
std::string_view CodigoDeIdioma(Idioma idioma);

}  // namespace selvora

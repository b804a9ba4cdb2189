/*
 * Turns the session's language requests into one Idioma: LenguaYRegion splits each request into
 * language and region, IdiomaDe matches them, and the first match wins, with Spanish when none
 * does.
 */
#include "calc/program/idioma.h"

#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace selvora {

namespace {

// "pt-BR", "pt-Latn-BR", "pt_br.UTF-8", "PT_BR@euro": the language and the
// region, in lower case; a script between them ("Latn", four letters) is
// passed over.
std::pair<std::string, std::string> LenguaYRegion(std::string_view pedido) {
    // Drops a suffix such as ".UTF-8" or "@euro"; with neither, find gives npos and the whole text
    // stays.
    pedido = pedido.substr(0, pedido.find_first_of(".@"));
    std::vector<std::string> partes(1);
    for (const char c : pedido) {
        if (c == '-' || c == '_')
            partes.emplace_back();
        else
            partes.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The first part after the language that isn't four letters long is the region: "pt-Latn-BR"
    // gives "pt" and "br".
    for (size_t i = 1; i < partes.size(); ++i)
        if (partes[i].size() != 4) return {partes[0], partes[i]};
    return {partes[0], ""};
}

std::optional<Idioma> IdiomaDe(std::string_view pedido) {
    const auto [lengua, region] = LenguaYRegion(pedido);
    if (lengua == "es" || lengua == "c" || lengua == "posix") return Idioma::kEspanol;
    if (lengua == "pt") return region == "br" ? Idioma::kPortuguesDeBrasil : Idioma::kPortuguesDePortugal;
    if (lengua == "en") return Idioma::kIngles;
    return std::nullopt;
}

}  // namespace

Idioma IdiomaPedido(const std::vector<std::string>& pedidos) {
    for (const std::string& pedido : pedidos)
        if (const std::optional<Idioma> idioma = IdiomaDe(pedido)) return *idioma;
    return Idioma::kEspanol;
}

std::string_view CodigoDeIdioma(Idioma idioma) {
    constexpr std::array<std::string_view, 4> kCodigos = {"es", "pt_BR", "pt_PT", "en"};
    // Indexed by the enum's value, so the codes must stay in the enum's order.
    return kCodigos[static_cast<size_t>(idioma)];
}

}  // namespace selvora

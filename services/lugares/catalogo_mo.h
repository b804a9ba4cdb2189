// A gettext message catalogue (a ".mo" file), read whole: how another
// program's data (the desktop's city names) is said in a language.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace selvora {

class CatalogoMo {
  public:
    /// The catalogue in `archivo`; an empty one when the file is missing,
    /// is no catalogue or is cut short.
    explicit CatalogoMo(const std::string& archivo);

    /// The catalogue the bytes `datos` of a ".mo" file hold; an empty one
    /// for bytes that are no catalogue or are cut short.
    static CatalogoMo DeLosBytes(const std::string& datos);

    /// The translation of `texto` said in the context `contexto` (empty for
    /// none); `texto` itself when the catalogue has none.
    std::string Traducir(std::string_view contexto, std::string_view texto) const;

    bool Vacio() const { return traducciones_.empty(); }

  private:
    CatalogoMo() = default;
    std::unordered_map<std::string, std::string> traducciones_;
};

}  // namespace selvora

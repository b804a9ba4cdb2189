// The words the calculations and the terminal hand to a person. They are
// written in Spanish, the program's own language; a program that speaks
// another sets its translator once, at start, before any text is made.
// Without one every text is the Spanish it is written in.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Marks a Spanish text in a table for the translation tools (`lupdate`
/// reads it as QT_TRANSLATE_NOOP); the text itself is left as it is.
#define TRADUCIBLE(contexto, texto) texto

namespace selvora {

/// Looks a text up: the context it belongs to, the Spanish text, an optional
/// disambiguation, and a count for the texts whose form follows a number
/// (-1 for the others), its form chosen for that count and "%n" left in it.
/// Empty when the text has no translation.
using Traductor =
    std::function<std::string(const char* contexto, const char* texto, const char* desambiguacion, int n)>;

/// Sets the translator for the rest of the program's run; an empty one goes
/// back to Spanish.
void FijarTraductor(Traductor traductor);

/// True while a translator is set.
bool HayTraductor();

/// `texto` in the language set: its translation, or the text as written
/// when there is none. With n >= 0, "%n" in it becomes n; the Spanish text
/// passed is already the form for n, since Spanish chooses it in the code.
std::string Traducir(const char* contexto, const char* texto, const char* desambiguacion = nullptr,
                     int n = -1);

/// `partes` as the language lists them: "a, b, c y d", "a y b", "a".
std::string Enumerar(const std::vector<std::string>& partes);

/// `formato` with each "%1" to "%9" replaced by the matching value, in one
/// pass: a value that holds "%2" is not read again.
std::string Completar(std::string_view formato, std::initializer_list<std::string_view> valores);

}  // namespace selvora

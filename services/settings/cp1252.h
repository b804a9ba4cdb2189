// Code page 1252 (Windows-1252, the western "ANSI" code page): the settings
// file holds single-byte text in it, so that "Perú" is the bytes 50 65 72 FA.
#pragma once

#include <string>
#include <string_view>

namespace selvora {

/// UTF-8 text to code page 1252 bytes (glibc iconv). A character the code page
/// cannot hold, or a byte that is not valid UTF-8, becomes '?', as Windows'
/// default character does.
std::string Utf8ACp1252(std::string_view utf8);

/// Code page 1252 bytes to UTF-8. The five bytes the code page leaves
/// undefined (81, 8D, 8F, 90, 9D) become U+0081 etc., as on Windows.
std::string Cp1252AUtf8(std::string_view cp1252);

/// True when `texto` is well-formed UTF-8 holding at least one character
/// beyond ASCII: text saved as UTF-8. Text in code page 1252 with an accent
/// hardly ever is, as its accented letters alone are no UTF-8 sequences
/// ("Perú" is 50 65 72 FA, where FA can begin none).
bool EsUtf8NoAscii(std::string_view texto);

/// Upper case of one code page 1252 byte (ASCII and the accented letters:
/// "ñ" to "Ñ", "ú" to "Ú"), for comparing names without regard to case.
unsigned char MayusculaCp1252(unsigned char c);

/// True when two code page 1252 texts are equal without regard to case.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

}  // namespace selvora

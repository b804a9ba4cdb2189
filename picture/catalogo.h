// The catalogue of the 108 moon pictures of the northern set: for every slot,
// its file, how much of the disc is lit and from which side. The southern set
// is the same pictures turned through 180 degrees.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace selvora {

/// Where the Sun lights the disc from, in the northern set.
enum class Lado { kNinguno, kDerecha, kIzquierda, kTodo };

/// One picture of the catalogue.
struct Lamina {
    std::string nombre;   ///< slot name: "nueva" … "menguante", "NC6" … "MN9"
    int elemento;         ///< -1 for the four single pictures
    std::string archivo;  ///< file stem: "nueva", "NC6_0"
    int parte;            ///< lit share of the disc, percent
    Lado lado;
    bool comoNueva;  ///< shows the very picture of `nueva`
};

/// An array of pictures: the days strictly between two principal phases.
struct SerieLuna {
    std::string_view nombre;
    int largo;  ///< interval length in days; the array has largo - 1 elements
    Lado lado;
    std::array<int, 8> parte;  ///< lit share per element, percent
    int nuevasAlPrincipio;     ///< leading elements that are the `nueva` picture
    int nuevasAlFinal;         ///< trailing elements that are the `nueva` picture
};

// The first one or two days after a new moon and the last ones before it show
// the new-moon picture itself; the other shares of 0 are hairline crescents.
inline constexpr std::array<SerieLuna, 16> kSeries = {{
    {"NC6", 6, Lado::kDerecha, {0, 1, 6, 17, 32}, 1, 0},
    {"NC7", 7, Lado::kDerecha, {0, 0, 3, 9, 19, 34}, 1, 0},
    {"NC8", 8, Lado::kDerecha, {0, 0, 1, 3, 10, 19, 34}, 2, 0},
    {"NC9", 9, Lado::kDerecha, {0, 0, 0, 3, 7, 13, 25, 37}, 2, 0},
    {"CLL6", 6, Lado::kDerecha, {69, 82, 94, 99, 100}, 0, 0},
    {"CLL7", 7, Lado::kDerecha, {64, 78, 89, 97, 100, 100}, 0, 0},
    {"CLL8", 8, Lado::kDerecha, {64, 78, 89, 96, 100, 100, 100}, 0, 0},
    {"CLL9", 9, Lado::kDerecha, {61, 74, 82, 94, 97, 100, 100, 100}, 0, 0},
    {"LLM6", 6, Lado::kIzquierda, {100, 100, 98, 91, 78}, 0, 0},
    {"LLM7", 7, Lado::kIzquierda, {100, 100, 99, 94, 86, 73}, 0, 0},
    {"LLM8", 8, Lado::kIzquierda, {100, 100, 99, 96, 91, 80, 66}, 0, 0},
    {"LLM9", 9, Lado::kIzquierda, {100, 100, 100, 98, 93, 84, 73, 66}, 0, 0},
    {"MN6", 6, Lado::kIzquierda, {31, 14, 4, 0, 0}, 0, 0},
    {"MN7", 7, Lado::kIzquierda, {37, 22, 10, 3, 0, 0}, 0, 1},
    {"MN8", 8, Lado::kIzquierda, {37, 22, 13, 5, 1, 0, 0}, 0, 1},
    {"MN9", 9, Lado::kIzquierda, {39, 27, 18, 10, 4, 1, 0, 0}, 0, 2},
}};

/// All 108 pictures: the four single ones, then every array in the order of
/// `kSeries`, element by element.
std::vector<Lamina> Catalogo();

}  // namespace selvora

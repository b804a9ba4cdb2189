#include "calc/program/textos.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace selvora {
namespace {

// The offset box takes the world's clocks, whole hours from -12 to +14, and
// nothing else; the same text read as a plain whole number (the settings'
// "Activado") keeps the whole signed 16-bit range.
TEST(Textos, AnOffsetIsAWholeHourFromMinusTwelveToFourteen) {
    const std::optional<int16_t> ninguno;
    const struct {
        std::string texto;
        std::optional<int16_t> huso, entero;
    } casos[] = {
        {"-3", -3, -3},
        {"+2", 2, 2},
        {" -5 ", -5, -5},
        {"-0", 0, 0},
        {"-12", -12, -12},
        {"+14", 14, 14},
        {"14", 14, 14},
        {"012", 12, 12},
        {"-13", ninguno, -13},
        {"15", ninguno, 15},
        {"+24", ninguno, 24},
        {"1000", ninguno, 1000},
        {"9999", ninguno, 9999},
        {"32767", ninguno, 32767},
        {"-32768", ninguno, -32768},
        {"32768", ninguno, ninguno},
        {"3.5", ninguno, ninguno},
        {"3,5", ninguno, ninguno},
        {"+", ninguno, ninguno},
        {"", ninguno, ninguno},
        {"--3", ninguno, ninguno},
        {"1e1", ninguno, ninguno},
        {"\t3", ninguno, ninguno},
        {std::string(40, '0') + "7", 7, 7},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LeerHuso(c.texto), c.huso) << '"' << c.texto << '"';
        EXPECT_EQ(LeerEnteroCorto(c.texto), c.entero) << '"' << c.texto << '"';
    }
}

}  // namespace
}  // namespace selvora

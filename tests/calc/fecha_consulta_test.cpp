#include "calc/fecha_consulta.h"

#include <gtest/gtest.h>

#include <string>

namespace selvora {
namespace {

TEST(LeerFechaConsulta, DayMonthYearWithOrWithoutZerosAndBlanksAround) {
    const struct {
        std::string escrita, leida;  // as typed; the date it names
    } casos[] = {
        {"1/3/2004", "1/3/2004"},
        {"01/03/2004", "1/3/2004"},
        {"  5/3/2004 ", "5/3/2004"},
        {"\t29/2/2004\t", "29/2/2004"},
        {"1/1/101", "1/1/101"},
        {"31/12/9998", "31/12/9998"},
        {"0001/001/0101", "1/1/101"},
        // However many zeros pad a number, they never make it overflow.
        {"1/3/" + std::string(10000, '0') + "2004", "1/3/2004"},
    };
    for (const auto& c : casos) EXPECT_EQ(LeerFechaConsulta(c.escrita), LeerFecha(c.leida)) << c.escrita;
}

TEST(LeerFechaConsulta, AnythingElseIsNotADate) {
    const std::string casos[] = {
        "",
        "   ",
        "31/2/2004",
        "29/2/2003",
        "0/0/0",
        "1/1/99999",
        "abc",
        "1/1/100",     // the search needs the year before
        "31/12/9999",  // and the year after
        "1/3/04",
        "-5",
        "1 / 3 / 2004",
        "1-3-2004",
        "+1/3/2004",
        "1/3/2004/",
        "1/3/2004x",
        std::string("1/3/2004\0", 9),
        std::string("1/3\0/2004", 9),
        "\xF0\x9F\x8C\x95 1/3/2004",  // a moon emoji in front
        "1/3/2004\xC2\xA0",           // a no-break space is not a blank here
        std::string(10000, '1'),
    };
    for (const std::string& c : casos) EXPECT_EQ(LeerFechaConsulta(c), std::nullopt) << c.substr(0, 40);
}

}  // namespace
}  // namespace selvora

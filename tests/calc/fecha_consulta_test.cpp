#include "calc/program/fecha_consulta.h"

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

// A time of day on the 24-hour clock, as typed beside a date at the terminal.
TEST(LeerHoraConsulta, HoursAndMinutesOfTheDayOrNothing) {
    using std::chrono::minutes;
    const struct {
        std::string escrita;
        std::optional<minutes> leida;
    } casos[] = {
        {"0:00", minutes(0)},
        {"00:00", minutes(0)},
        {"7:05", minutes(7 * 60 + 5)},
        {" 07:05 ", minutes(425)},
        {"23:59", minutes(23 * 60 + 59)},
        {"12:30", minutes(750)},
        {"24:00", std::nullopt},
        {"25:00", std::nullopt},
        {"12:60", std::nullopt},
        {"7", std::nullopt},
        {"7:5", std::nullopt},
        {"007:05", std::nullopt},
        {":30", std::nullopt},
        {"12:", std::nullopt},
        {"12:305", std::nullopt},
        {"-1:00", std::nullopt},
        {"7.05", std::nullopt},
        {"7:05pm", std::nullopt},
        {"12:3a", std::nullopt},
        {"", std::nullopt},
        {"1:2:3", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(LeerHoraConsulta(c.escrita), c.leida) << c.escrita;
}

}  // namespace
}  // namespace selvora

// The timer on the machine's own clock: the kernel wakes it as each second
// begins.
#include "platform/timer_segundos.h"

#include <gtest/gtest.h>
#include <QTest>

#include <vector>

#include "platform/reloj.h"

namespace selvora {
namespace {

// Every tick reads a second the tick before did not: none comes before the
// turn (it would read the old second again), and stopped, none comes at all.
TEST(TimerDeSegundos, OnTheMachinesClockEveryTickReadsANewSecond) {
    RelojDelSistema reloj;
    std::vector<Instante> vistos;
    TimerDeSegundos timer(nullptr, reloj, [&] { vistos.push_back(reloj.Ahora()); });
    ASSERT_TRUE(timer.DelSistema());
    for (int i = 0; i < 50 && vistos.size() < 3; ++i) QTest::qWait(100);
    ASSERT_GE(vistos.size(), 3u);
    for (size_t i = 1; i < vistos.size(); ++i) EXPECT_GT(vistos[i], vistos[i - 1]) << i;

    timer.Parar();
    EXPECT_FALSE(timer.Activo());
    const size_t alParar = vistos.size();
    QTest::qWait(1300);
    EXPECT_EQ(vistos.size(), alParar);
}

}  // namespace
}  // namespace selvora

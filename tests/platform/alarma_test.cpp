// The alarm on the machine's own clock: the kernel wakes it at the moment it
// is aimed at, never before; a moment already past goes off at once; stopped,
// or aimed elsewhere, it keeps quiet.
#include "platform/alarma.h"

#include <gtest/gtest.h>
#include <QTest>

#include <vector>

#include "platform/reloj.h"

namespace selvora {
namespace {

using namespace std::chrono;

TEST(Alarma, OnTheMachinesClockItGoesOffAtItsMomentAndOnce) {
    RelojDelSistema reloj;
    std::vector<system_clock::time_point> sonadas;
    Alarma alarma(nullptr, reloj, [&] { sonadas.push_back(system_clock::now()); });
    ASSERT_TRUE(alarma.DelSistema());

    const sys_seconds cuando = reloj.AhoraUniversal() + 2s;
    alarma.Apuntar(cuando);
    EXPECT_EQ(alarma.Apuntada(), cuando);
    for (int i = 0; i < 40 && sonadas.empty(); ++i) QTest::qWait(100);
    ASSERT_EQ(sonadas.size(), 1u);
    EXPECT_GE(sonadas[0], cuando) << "not before its moment";
    EXPECT_EQ(alarma.Apuntada(), std::nullopt);
    QTest::qWait(300);
    EXPECT_EQ(sonadas.size(), 1u) << "once per aim";

    // A moment past: at once. Aimed and stopped, or aimed again further on: quiet.
    alarma.Apuntar(reloj.AhoraUniversal() - 3600s);
    QTest::qWait(100);
    EXPECT_EQ(sonadas.size(), 2u);
    alarma.Apuntar(reloj.AhoraUniversal() + 1s);
    alarma.Parar();
    alarma.Apuntar(reloj.AhoraUniversal() + 1h);
    QTest::qWait(1500);
    EXPECT_EQ(sonadas.size(), 2u);
    EXPECT_TRUE(alarma.Apuntada());
}

}  // namespace
}  // namespace selvora

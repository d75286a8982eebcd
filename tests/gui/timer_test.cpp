#include <QElapsedTimer>

#include "test_forms.h"

TEST_F(FormsTest, ShortIntervalsTickAtTheClassicTimerPeriod) {
    TestForm& f = *Win;
    f.Tmr.SetInterval(1);
    f.Tmr.SetEnabled(true);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ticks >= 20; }, 5000));
    const double elapsed = double(clock.elapsed());
    f.Tmr.SetEnabled(false);
    ASSERT_GE(f.ticks, 20);
    // Twenty ticks of a 1 ms timer take about 20 x 15.6 ms, not 20 ms; only a loose lower bound
    // is checked, since a busy machine only makes ticks later.
    EXPECT_GT(elapsed, 19 * 15.625 * 0.8);
}

TEST_F(FormsTest, TimerStopsWhenDisabledOrItsWindowUnloads) {
    TestForm& f = *Win;
    f.Tmr.SetInterval(1);
    f.Tmr.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ticks >= 2; }, 2000));
    f.Tmr.Timer = [] { g_log.push_back("tick after unload"); };
    Win.Unload();
    QTest::qWait(100);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "tick after unload"), 0);
}

TEST_F(FormsTest, TimerIntervalZeroAndChangesFromTheHandler) {
    TestForm& f = *Win;
    f.Tmr.SetInterval(0);
    f.Tmr.SetEnabled(true);
    QTest::qWait(60);
    EXPECT_EQ(f.ticks, 0);
    // The version window's timer switches to a long interval from its own tick.
    f.Tmr.Timer = [&] {
        ++f.ticks;
        f.Tmr.SetInterval(f.ticks >= 3 ? 100000 : 1);
    };
    f.Tmr.SetInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ticks >= 3; }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(f.ticks, 3);
    EXPECT_TRUE(f.Tmr.Enabled());
}

#include "platform/runtime/Waits.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// A call queued for the event loop, counted when the loop runs it.
struct Pending {
    QObject context;
    int handled = 0;
    void post()
    {
        QMetaObject::invokeMethod(
            &context, [this] { ++handled; }, Qt::QueuedConnection);
    }
};

} // namespace

TEST(Waits, TheUnpacedYieldRunsTheLoopEveryTime)
{
    Pending pending;
    for (int n = 1; n <= 3; ++n) {
        pending.post();
        platform::yieldToEventLoop();
        EXPECT_EQ(pending.handled, n);
    }
}

// The first yield of a run handles what is pending; later ones leave it
// waiting until a millisecond has passed, then handle it.
TEST(Waits, APacedYieldRunsTheLoopFirstThenOnceAMillisecond)
{
    Pending pending;
    platform::PacedYield yield;
    QElapsedTimer clock;
    clock.start();
    pending.post();
    EXPECT_TRUE(yield.due());
    ASSERT_TRUE(yield());
    EXPECT_EQ(pending.handled, 1);

    // A yield that due() announced runs the loop (one it did not announce
    // may still run it: the clock goes on between the two calls).
    pending.post();
    for (;;) {
        const bool due = yield.due();
        const bool ran = yield();
        if (due) {
            ASSERT_TRUE(ran);
        }
        if (ran) {
            break;
        }
        ASSERT_EQ(pending.handled, 1);
    }
    EXPECT_GE(clock.nsecsElapsed(), 1000 * 1000);
    EXPECT_EQ(pending.handled, 2);

    // A new run starts with a yield that runs the loop.
    platform::PacedYield next;
    pending.post();
    EXPECT_TRUE(next());
    EXPECT_EQ(pending.handled, 3);
}

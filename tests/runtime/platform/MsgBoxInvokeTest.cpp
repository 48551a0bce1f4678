/*
 * Checks how reports from the Java side find their listener by id and how releasing a listener
 * works across threads. The first test covers replacing and releasing entries, the second a
 * release that meets a delivery in progress.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>

#include "runtime/platform/MsgBoxInvoke.h"
#include "tests/support/MockListener.h"

namespace {

TEST(MsgBoxInvoke, AReportGoesToTheLastListenerOfItsIdUntilThatIsReleased) {
    MockListener first;
    MockListener second;
    MsgBoxInvoke::AttachListener(&first, 1);
    MsgBoxInvoke::AttachListener(&first, 2);
    MsgBoxInvoke::AttachListener(&first, 3);
    // Id 3 now belongs to the second listener, so releasing the first must leave this entry alone.
    MsgBoxInvoke::AttachListener(&second, 3);

    EXPECT_CALL(first, OnRechargeResultNotify(2, 7, "paid"));
    EXPECT_CALL(second, OnMessageBoxNotify(3, 8));
    MsgBoxInvoke::RechargeResultReturn(2, 7, "paid");
    MsgBoxInvoke::ReleaseListener(&first);
    for (const int notifyId : {1, 2, 3, 4}) MsgBoxInvoke::ButtonClickReturn(notifyId, 8);
}

TEST(MsgBoxInvoke, ReleasingWaitsForAReportThatIsBeingDelivered) {
    MockListener listener;
    std::latch entered(1);
    std::atomic<bool> finished = false;
    EXPECT_CALL(listener, OnMessageBoxNotify(1, 0)).WillOnce([&] {
        entered.count_down();
        // The pause gives a release that does not wait time to return while finished is still
        // false.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    MsgBoxInvoke::AttachListener(&listener, 1);

    // Declared after the listener and the latch, so the thread is joined before they are
    // destroyed.
    const std::jthread java([] { MsgBoxInvoke::ButtonClickReturn(1, 0); });
    entered.wait();
    MsgBoxInvoke::ReleaseListener(&listener);
    EXPECT_TRUE(finished);
}

}  // namespace

/*
 * Checks how button reports made through `MsgBoxInvoke::ButtonClickReturn`, also from a second
 * thread, reach a listening `uiBase` node when the director steps. The fixture keeps one listener
 * entered for the whole test, and the listener records what it handles. A report still waiting is
 * replaced by a newer one, so the tests expect gaps but no mixed or reordered pairs.
 */
#include <atomic>
#include <thread>

#include "engine/base/Log.h"
#include "framework/ui/uiBase.h"
#include "tests/framework/OnScreen.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

struct Listener : uiBase {
    void DoOnMessageBoxNotify(int id, int index) override {
        handled.emplace_back(id, index);
        // Reports again from inside the handler: (995, 2) leads to (989, 3), which must wait for
        // the next frame.
        if (id == QX_NOTIFY_ID_WX) MsgBoxInvoke::ButtonClickReturn(QX_NOTIFY_ID_PHOTO, index + 1);
    }

    std::vector<std::pair<int, int>> handled;
};

class JavaThread : public OnScreen {
protected:
    JavaThread() {
        engine::redirectLog([](std::string_view) {});
        m_ui.BeforeSceneEnter();
    }
    ~JavaThread() override { m_ui.BeforeSceneExit(); }

    Listener& m_ui = scene().addChild(uiRoot::create<Listener>());
};

TEST_F(JavaThread, OfTwoReportsTheLastWinsAndOneDuringHandlingWaitsAFrame) {
    MsgBoxInvoke::ButtonClickReturn(998, 1);
    MsgBoxInvoke::ButtonClickReturn(995, 2);
    m_director.step();
    EXPECT_THAT(m_ui.handled, ElementsAre(Pair(995, 2)));
    play(1);
    EXPECT_THAT(m_ui.handled, ElementsAre(Pair(995, 2), Pair(989, 3)));
}

TEST_F(JavaThread, ReportsArriveWholeAndInOrderWhileFramesRun) {
    constexpr int kLast = 20'000;
    // Ties the id to the index's parity, so an id paired with another report's index shows up.
    const auto idOf = [](int index) { return index % 2 == 0 ? 998 : 997; };
    std::atomic<bool> finished = false;
    std::thread java([&] {
        for (int index = 1; index <= kLast; ++index) MsgBoxInvoke::ButtonClickReturn(idOf(index), index);
        finished = true;
    });
    while (!finished) m_director.step();
    java.join();
    // The last report may come after the loop's final step, so one more delivers it.
    m_director.step();

    int previous = 0;
    for (const auto& [id, index] : m_ui.handled) {
        ASSERT_EQ(id, idOf(index));
        // Rising, not consecutive: overwritten reports are skipped.
        ASSERT_GT(index, std::exchange(previous, index));
    }
    EXPECT_EQ(previous, kLast);
}

TEST_F(JavaThread, AListenerMayGoWhileReportsKeepComing) {
    // Stops and joins by itself when the test's scope ends.
    const std::jthread java([](const std::stop_token& stop) {
        while (!stop.stop_requested()) MsgBoxInvoke::ButtonClickReturn(998, 0);
    });
    for (int visit = 0; visit < 50; ++visit) {
        Listener& ui = scene().addChild(uiRoot::create<Listener>());
        ui.BeforeSceneEnter();
        while (ui.handled.empty()) m_director.step();
        ui.BeforeSceneExit();
        ui.removeFromParent();
    }
}

}  // namespace

/*
 * Checks how the Director changes scenes, runs and stops its loop, takes callbacks from other
 * threads and fits the view to the screen. Scene changes are only requested by the calls and take
 * effect at the end of a step, so most checks read the order of notes after stepping. Diary scenes
 * write their life cycle into the same `events` list as the actions and timers, which makes the
 * two comparable.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/actions/Actions.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

// Limit on the forked process, so that a hang in it becomes a failure and does not block the run.
constexpr unsigned kSecondsForTheCopy = 10;

using testing::ElementsAre;
using Directing = Stage;

/// A scene that notes its life cycle.
class Diary : public Scene {
public:
    Diary(std::string name, std::vector<std::string>& events) : m_vEvents(events) { setName(std::move(name)); }
    // The name belongs to the base class, which is destroyed after this body, so it can still be
    // read here.
    ~Diary() override { write("destroyed"); }

private:
    void write(const char* event) { m_vEvents.push_back(name() + " " + event); }
    void onEnter() override { write("entered"); }
    void onEnterFinished() override { write("ready"); }
    void onExit() override { write("exited"); }

    // Refers to the test's own list, which has to outlive the scene because the destructor writes
    // to it.
    std::vector<std::string>& m_vEvents;
};

TEST_F(Directing, ScenesChangeAtTheEndOfTheFrameAndACoveredOneWaits) {
    director.replaceScene(std::make_unique<Diary>("lobby", events));
    EXPECT_EQ(director.runningScene(), &scene);
    director.step();
    EXPECT_THAT(takeEvents(), ElementsAre("lobby entered", "lobby ready"));

    // The delay counts only while the lobby runs. It gets one frame before the table covers it and
    // the remainder of its second after the table has gone; the five seconds in between do not
    // count.
    director.runningScene()->add().run(after(1, note("lobby acts")));
    director.pushScene(std::make_unique<Diary>("table", events));
    runFor(5);
    EXPECT_THAT(takeEvents(), ElementsAre("lobby exited", "table entered", "table ready"));

    const auto leave = call([this] { director.popScene(); });
    // Two requests in one frame remove just one scene: the lobby returns and is not destroyed. The
    // third action still runs, as the table is left only at the end of the frame, and the table is
    // destroyed after the lobby is ready.
    director.runningScene()->run(sequence(leave, leave, call(note("frame goes on"))));
    runFor(1);
    EXPECT_THAT(takeEvents(), ElementsAre("frame goes on", "table exited", "lobby entered", "lobby ready",
                                          "table destroyed", "lobby acts"));

    // With no scene below the lobby, popping it ends the director.
    director.popScene();
    director.step();
    EXPECT_THAT(takeEvents(), ElementsAre("lobby exited", "lobby destroyed"));
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(Directing, ASceneLeftFromAnyOfItsOwnCallbacksFallsSilent) {
    for (const CallbackSource& trigger : callbackSources()) {
        director.pushScene(std::make_unique<Diary>("table", events));
        director.step();
        Node& node = director.runningScene()->add();
        trigger(node, [&] {
            director.popScene();
            node.run(call(note("action")));
            node.scheduleOnce("later", 0, note("timer"));
            director.post(node, note("posted"));
        });
        runFor(0.1f);
        // What was asked for before the frame's actions and timers still runs in it, as the scene is left at its end.
        const std::vector<std::string> heard = takeEvents();
        // Entered, ready, exited and destroyed make at least four notes, which also keeps `end() -
        // 2` in range. The parentheses around the iterators matter: with braces the vector would
        // hold the two iterators themselves.
        ASSERT_GE(heard.size(), 4u);
        EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre("table exited", "table destroyed"));
        EXPECT_EQ(director.runningScene(), &scene);
    }
}

TEST_F(Directing, AStoppedLoopHoldsTimeButCanStillEnd) {
    scene.run(after(1, note("due")));
    director.stopLoop();
    runFor(2);
    EXPECT_THAT(events, ElementsAre());
    // The two stopped seconds are not made up for, so the action needs a full second from here.
    director.startLoop();
    runFor(1);
    EXPECT_THAT(events, ElementsAre("due"));

    director.stopLoop();
    director.end();
    director.step();
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(Directing, CallbacksFromOtherThreadsRunOnTheEnginesThread) {
    constexpr int kCallbacks = 500;
    int delivered = 0;
    const NodeRef<> owner = scene.add();
    // The thread's id is taken here, on the test's thread. Asked for inside the body, it would be
    // that of whichever thread is posting.
    const auto postAll = [&, engineThread = std::this_thread::get_id()] {
        for (int i = 0; i < kCallbacks; ++i) {
            // `delivered` is a plain int, which works because the callbacks run on one thread. One
            // that ran elsewhere would add 0 and leave the sum short of 1000.
            director.post(owner, [&, engineThread] { delivered += std::this_thread::get_id() == engineThread; });
        }
    };
    director.runInBackground(postAll);
    std::thread other(postAll);
    runFor(1);
    other.join();
    // Both posting threads must be through before the last step, which delivers whatever was
    // posted after runFor returned.
    director.finishBackgroundWork();
    director.step();
    EXPECT_EQ(delivered, 2 * kCallbacks);
}

// A copy of the process, as a fuzzer makes one for each input, has no background thread: its work is done at once.
TEST_F(Directing, BackgroundWorkIsDoneInACopyOfTheProcess) {
    director.runInBackground([] {});
    director.finishBackgroundWork();
    // fork copies only the calling thread, so the copy has the director's memory but none of its
    // other threads.
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        alarm(kSecondsForTheCopy);
        bool done = false;
        director.runInBackground([&] { done = true; });
        director.finishBackgroundWork();
        // Leaves without running exit handlers or going on to the remaining tests, which the
        // parent runs.
        _exit(done ? 0 : 1);
    }
    // A status of -1 does not count as a normal exit, so a failed waitpid fails the check, as does
    // a copy killed by its alarm.
    int status = -1;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(Directing, TheViewKeepsItsWidthAndPlacementsFollowEvenInACoveredScene) {
    Node& badge = scene.add<Layer>().add();
    badge.setPlacement([](Node& node) { node.setPosition({0, node.parent()->size().height - 10}); });
    EXPECT_EQ(badge.position().y, 710);

    director.pushScene(std::make_unique<Scene>());
    director.step();
    // The width stays 1280, so the height becomes 1280 * 1600 / 2560 = 800, and the badge, 10
    // below the top, moves from 710 to 790 while its scene is covered.
    director.setScreenSize(2560, 1600);
    EXPECT_EQ(director.viewSize(), (Size{1280, 800}));
    EXPECT_EQ(badge.position().y, 790);
}

}  // namespace
}  // namespace engine

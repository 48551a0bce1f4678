/*
 * Runs countdown timers, and the clock that shows one, by stepping frames, and compares what they
 * report with the expected text. recorder() turns each event into one line of m_vHeard, and
 * heard() empties that list, so an expectation covers what has come since the last call. Sounds go
 * to a recording device that the fixture puts in place for the length of a test.
 */
#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "framework/ui/uiClock.h"
#include "runtime/util/musicUtils.h"
#include "tests/framework/OnScreen.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Countdown : public OnScreen {
protected:
    Countdown() {
        engine::useAudioDevice(&m_audio);
        musicUtils::setFilePath("music.xml");
    }
    // Done here because m_audio is destroyed right after this body.
    ~Countdown() override { engine::useAudioDevice(nullptr); }

    jishiqi::Callback recorder() {
        return [this](jishiqi& timer, jishiqi_type type, const TimerValue& value) {
            const std::string* name = std::get_if<std::string>(&value);
            const char* events[] = {"start", "tick", "end"};
            // The event type is the index into events, so its values must run start, tick, end
            // from 0. A name brings its own leading space, and a value that holds no string adds
            // nothing.
            m_vHeard.push_back(
                fmt::format("{} {}:{}{}", events[type], timer.getFen(), timer.getMiao(), name ? *name : ""));
        };
    }

    std::vector<std::string> heard() { return std::exchange(m_vHeard, {}); }
    uiClock& addClock(bool playAction) {
        return scene().addChild(uiClock::createClock(recorder(), 0, 0, {}, playAction));
    }
    std::string digits() const { return scene().get("clockDigits").text(); }

    engine::RecordingAudioDevice m_audio;
    std::vector<std::string> m_vHeard;
};

TEST_F(Countdown, EndsOnceASecondAfterItShowsZero) {
    scene().addChild(jishiqi::create(recorder(), 0, 2, " mine"));
    // From 0:2 the timer reaches zero after 2 s and shows it for a full second, so the end comes
    // at 3 s.
    play(2.9);
    EXPECT_THAT(heard(), ElementsAre("start 0:2 mine", "tick 0:1 mine", "tick 0:0 mine"));
    play(0.1);
    EXPECT_THAT(heard(), ElementsAre("end 0:0 mine"));
    play(5);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Countdown, StandsStillAfterAResetUntilItIsResumed) {
    jishiqi& timer = scene().addChild(jishiqi::create(recorder(), 0, 9));
    play(0.7);
    // Drops the 0.7 s already counted: the next tick comes a whole second after resume(), not 0.3
    // s after it.
    timer.resetTime(1, 0);
    play(3);
    timer.resume();
    play(0.9);
    EXPECT_THAT(heard(), ElementsAre("start 0:9", "start 1:0"));
    play(0.1);
    EXPECT_THAT(heard(), ElementsAre("tick 0:59"));
}

TEST_F(Countdown, TheForeverTimerOutlivesScenesAndEndsEverySecond) {
    jishiqi::createForverJishiqi({}, 0, 2, " first").resume();
    m_director.replaceScene(std::make_unique<engine::Scene>());
    play(1);
    // Gives back the timer that exists: -1 keeps its time, the new callback takes over and the
    // name stays " first". The later call with 0:5 sets the time, drops the old name and takes no
    // new one.
    jishiqi::createForverJishiqi(recorder(), -1, -1, " ignored");
    play(3);
    EXPECT_THAT(heard(), ElementsAre("tick 0:0 first", "end 0:0 first", "end 0:0 first"));

    jishiqi::createForverJishiqi(recorder(), 0, 5, " ignored").resume();
    play(1);
    jishiqi::destroyInstance();
    play(2);
    EXPECT_THAT(heard(), ElementsAre("start 0:5", "tick 0:4"));
}

TEST_F(Countdown, CanBeRestartedFromItsOwnEnd) {
    int ends = 0;
    const auto again = [&](jishiqi& timer, jishiqi_type type, const TimerValue&) {
        // resetTime() reports a start through this same callback; without this line that start
        // would reset the timer again.
        if (type != JISHIQI_END) return;
        ++ends;
        timer.resetTime(0, 0);
        timer.resume();
    };
    scene().addChild(jishiqi::create(again, 0, 0));
    // A run from 0:0 takes one second, so the ends come at 1, 2 and 3 s.
    play(3.2);
    EXPECT_EQ(ends, 3);
}

TEST_F(Countdown, OnceLeavesNothingBehindAndCanBeCalledOff) {
    jishiqi::once(scene(), 1, [&] { m_vHeard.push_back("kept"); });
    // The returned node is the pending call itself, so removing it in time calls the action off.
    jishiqi::once(scene(), 1, [&] { m_vHeard.push_back("called off"); }).removeFromParent();
    play(2);
    EXPECT_THAT(heard(), ElementsAre("kept"));
    EXPECT_EQ(scene().childCount(), 0u);
}

TEST_F(Countdown, TheClockShowsTheSecondsOfTheLastMinuteAndHidesAtZero) {
    uiClock& clock = addClock(true);
    EXPECT_FALSE(clock.isVisible());
    // 62 s is 1:02. The digits keep 02 through 1:01 and 1:00 and move again at 0:59.
    clock.resetClock(62);
    EXPECT_TRUE(clock.isVisible());
    play(2);
    EXPECT_EQ(digits(), "02");
    play(1);
    EXPECT_EQ(digits(), "59");
    // 1:00 has zero seconds too, yet the clock stays visible: the whole time has to be zero for it
    // to hide.
    clock.resetClock(60);
    EXPECT_TRUE(clock.isVisible());
    clock.resetClock(0);
    EXPECT_FALSE(clock.isVisible());
}

TEST_F(Countdown, TheAlarmClockShakesAndTicksThroughTheLastFiveSeconds) {
    m_java.store("KW_DATA_EFFECT", "60");
    uiClock& clock = addClock(true);
    const engine::Node& dial = clock.get("clockDial");
    clock.resetClock(7, " turn");
    play(1.9);
    EXPECT_FALSE(dial.hasActions());
    EXPECT_THAT(m_audio.takePlayed(), IsEmpty());

    // Reaches 8.1 s. The readings 0:5 to 0:0 tick once each, at 2 to 7 s, which makes six; the end
    // at 8 s adds none.
    play(6.2);
    EXPECT_NE(dial.imageName(), "clock_0.png");
    const std::vector<std::string> ticks = m_audio.takePlayed();
    ASSERT_EQ(ticks.size(), 6u);
    // The stored effect setting of 60 is a percentage.
    EXPECT_FLOAT_EQ(m_audio.active(ticks.back())->volume, 0.6f);
    EXPECT_EQ(heard().back(), "end 0:0 turn");

    clock.resetClock(15);
    play(0.1);
    EXPECT_EQ(dial.imageName(), "clock_0.png");
}

TEST_F(Countdown, ThePlainClockCountsInSilence) {
    // Starts inside the last five seconds, so the silence comes from playAction being false.
    addClock(false).resetClock(4);
    play(2);
    EXPECT_EQ(digits(), "02");
    EXPECT_EQ(scene().get("clockDial").imageName(), "res/TimeStepBg.png");
    EXPECT_THAT(m_audio.takePlayed(), IsEmpty());
}

}  // namespace

// table-bench KIND
//
// Enters a room of that game kind, plays a seeded hand, and prints a line for each frame from the entry on: the
// microseconds of its own work, and those of painting it. The own work is the tap, if there is one, the messages,
// the update, the sounds and the walk over the tree. Both are this thread's CPU time, without the practice server's.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/audio/Audio.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Painter.h"
#include "engine/window/Offscreen.h"
#include "framework/scene/GameEntry.h"
#include "tools/drive/Client.h"
#include "tools/drive/Screen.h"

namespace {

using namespace engine;

constexpr int kFramesPerSecond = 60;
constexpr std::uint32_t kLoginMilliseconds = 3000;
constexpr int kSecondsAtTheEnd = 3;
constexpr int kLongestHandSeconds = 20 * 60;

/// Of those that are up, the player presses the first. A hint is played at once.
constexpr std::string_view kButtons[] = {"btn_ready",   "btn_donotHard", "btn_option",
                                         "btn_buqiang", "btn_10bei",     "btn_pinyipin"};

long microsecondsFor(auto&& work) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1'000'000 + (end.tv_nsec - start.tv_nsec) / 1000;
}

void pressAButton() {
    const auto button = std::ranges::find_if(
        kButtons, [](std::string_view name) { return drive::isShown(name) && drive::nodeAt(name).isEnabled(); });
    if (button == std::end(kButtons)) return;
    drive::tap(*button);
    if (*button == "btn_option" && drive::isShown("btn_outCard")) drive::tap("btn_outCard");
}

class TimedClient {
public:
    TimedClient() {
        useAudioDevice(m_pSoundCard.get());
        m_client.launch();
        m_client.wait(kLoginMilliseconds);
        m_screen.draw();
    }

    /// The player acts in the first frame.
    void runSecond(const std::function<void()>& act = {}) {
        runFrame(act);
        for (int frame = 1; frame < kFramesPerSecond; ++frame) runFrame({});
    }

private:
    void runFrame(const std::function<void()>& act) {
        Director& director = Director::shared();
        m_client.beginFrame();
        std::optional<Canvas> canvas;
        const long own = microsecondsFor([&] {
            if (act) act();
            director.step();
            if (director.isDirty()) director.draw(canvas.emplace(kDesignSize, kDesignSize));
        });
        const long rasterising = microsecondsFor([&] {
            if (canvas) m_screen.painter().paint(canvas->takeMarks(), 1);
        });
        fmt::print("{} {}\n", own, rasterising);
    }

    std::unique_ptr<AudioDevice> m_pSoundCard = makeMixerDevice();
    drive::Client m_client;
    Offscreen m_screen;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: table-bench KIND\n");
        return EXIT_FAILURE;
    }
    TimedClient client;
    client.runSecond([&] { enterPublicRoom(std::atoi(argv[1]), 0); });
    for (int second = 0; !drive::isShown("endPanel"); ++second) {
        if (second == kLongestHandSeconds) {
            fmt::print(stderr, "the hand did not end\n");
            return EXIT_FAILURE;
        }
        client.runSecond(pressAButton);
    }
    for (int second = 0; second < kSecondsAtTheEnd; ++second) client.runSecond();
}

// table-bench KIND [--size WxH]
//
// Enters a room of that game kind, plays a seeded hand on a screen of that size (1280 x 720 without one), and prints a
// line for each frame from the entry on: the microseconds of its own work, of decoding, and of rasterising. The own
// work is the tap, if there is one, the messages, the update, the sounds and the walk over the tree. Decoding is every
// picture and text that the frame made itself, as none was made ahead. Rasterising is the rest of painting it. All
// three are this thread's CPU time, without the practice server's or the background thread's.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Painter.h"
#include "engine/window/Offscreen.h"
#include "framework/scene/GameEntry.h"
#include "tools/drive/Client.h"
#include "tools/drive/Error.h"
#include "tools/drive/Options.h"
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
    const std::chrono::microseconds start = threadCpuTime();
    work();
    return (threadCpuTime() - start).count();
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
    explicit TimedClient(const drive::Options& options) : m_client(options), m_screen(options.width, options.height) {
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
        Painter& painter = m_screen.painter();
        std::optional<Canvas> canvas;
        const long own = microsecondsFor([&] {
            if (act) act();
            director.step();
            if (director.isDirty()) director.draw(canvas.emplace(director.viewSize(), painter.screenSize()));
        });
        const std::chrono::microseconds decodedBefore = Texture::madeInFrames().cpuTime;
        const long painting = microsecondsFor([&] {
            if (canvas) painter.paint(canvas->takeMarks(), director.screenScale());
        });
        const long decoding = (Texture::madeInFrames().cpuTime - decodedBefore).count();
        fmt::print("{} {} {}\n", own, decoding, painting - decoding);
    }

    std::unique_ptr<AudioDevice> m_pSoundCard = makeMixerDevice();
    drive::Client m_client;
    Offscreen m_screen;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    drive::Options options;
    try {
        if (arguments.size() % 2 != 1) throw drive::Error("table-bench needs a game kind");
        options = drive::parseOptions(std::span(arguments).subspan(1));
    } catch (const drive::Error& error) {
        fmt::print(stderr, "{}\nusage: table-bench KIND [--size WxH]\n", error.what());
        return EXIT_FAILURE;
    }
    TimedClient client(options);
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

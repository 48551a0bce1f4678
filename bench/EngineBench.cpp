// A scene of 300 nodes with 50 running actions, against a bare SDL loop that draws the same sprites.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Pixels.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/window/Offscreen.h"

namespace {

using namespace engine;

// Ten rows with 29 cards each make 300 nodes, and five moving cards in each row make the 50
// actions.
constexpr int kRows = 10;
constexpr int kCardsPerRow = 29;
constexpr int kMovingPerRow = 5;
constexpr const char* kSheet = "sheet/bigCard.plist";
constexpr const char* kSheetTexture = "sheet/bigCard.png";

/// Enters a scene of rows of cards, and gives the cards in drawing order.
std::vector<Sprite*> enterTable(int movingPerRow) {
    Files::shared().setSearchPaths({packageBesideProgram()});
    SpriteFrameCache::shared().addSheet(kSheet);
    auto scene = std::make_unique<Scene>();
    std::vector<Sprite*> cards;
    for (int rowIndex = 0; rowIndex < kRows; ++rowIndex) {
        Node& row = scene->add();
        row.setPosition({100, 90 + 55 * static_cast<float>(rowIndex)});
        for (int i = 0; i < kCardsPerRow; ++i) {
            // The names run from a01 to a09 and start over: the card at index 9 is a01 again.
            Sprite& card = row.add<Sprite>("bigCard_a0" + std::to_string(1 + i % 9) + ".png");
            card.setPosition({38 * static_cast<float>(i), 0});
            // Each card goes up 20 and back in 0.6 seconds, so the table keeps its shape however
            // long the benchmark runs.
            if (i < movingPerRow) card.run(repeatForever(sequence(moveBy(0.3f, {0, 20}), moveBy(0.3f, {0, -20}))));
            cards.push_back(&card);
        }
    }
    // The scene is handed over here, so the returned pointers are good just as long as that scene
    // lives.
    Director::shared().replaceScene(std::move(scene));
    Director::shared().step();
    return cards;
}

/// The scene as a program without an engine would draw it: a list of rectangles worked out beforehand.
class BareLoop {
public:
    // Reads the cards' rectangles once. Later movement is not followed, so each draw() copies the
    // same rectangles, and the cards are not needed after construction.
    explicit BareLoop(const std::vector<Sprite*>& cards) {
        // In the same pixel format as the engine's, since the speed of blending depends on it.
        const Surface sheet = toArgb(Surface(IMG_Load(Files::shared().find(kSheetTexture).value().c_str())));
        m_pSheet = SDL_CreateTextureFromSurface(m_pRenderer.get(), sheet.get());
        const auto pixels = [](Rect rect) {
            // SDL_Rect holds whole pixels, so fractions are cut off.
            return SDL_Rect{int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
        };
        // The engine's y grows upwards and SDL's downwards, so y becomes height - y: on a height
        // of 720, 90 becomes 630.
        const Transform toScreen{.d = -1, .ty = kDesignSize.height};
        for (const Sprite* card : cards) {
            m_vCopies.emplace_back(pixels(card->frame().rect), pixels(toScreen.apply(card->worldRect())));
        }
    }

    void draw() {
        SDL_RenderClear(m_pRenderer.get());
        for (const auto& [from, to] : m_vCopies) SDL_RenderCopy(m_pRenderer.get(), m_pSheet, &from, &to);
        // SDL may queue render commands. Without the flush the timed part could end before the
        // pixels are written.
        SDL_RenderFlush(m_pRenderer.get());
    }

private:
    // Declared before the renderer that draws on it, so that it is made first and destroyed last.
    Surface m_pScreen{SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888)};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_pRenderer{SDL_CreateSoftwareRenderer(m_pScreen.get()),
                                                                       SDL_DestroyRenderer};
    /// Owned by the renderer.
    SDL_Texture* m_pSheet = nullptr;
    std::vector<std::pair<SDL_Rect, SDL_Rect>> m_vCopies;
};

// Wall time of one call. The steady clock is not moved when the system time is set.
double secondsFor(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times the step and the walk that fills a new Canvas, which is never painted. Making and
// destroying the Canvas counts as well.
void updateAndTraversal(benchmark::State& state) {
    enterTable(kMovingPerRow);
    double seconds = 0;
    for ([[maybe_unused]] auto frame : state) {
        seconds += secondsFor([] {
            Canvas canvas(kDesignSize, kDesignSize);
            Director::shared().step();
            Director::shared().draw(canvas);
        });
    }
    // The sum is divided by the number of iterations when it is reported. With a frame of 1/60
    // second, 0.5 ms on average would show as 3 percent.
    state.counters["percent_of_frame"] = {100 * seconds / kFrameSeconds, benchmark::Counter::kAvgIterations};
}

/// The two take turns, so that a busy machine slows both alike. The time column is their sum.
void softwareFrameAgainstBareSdl(benchmark::State& state) {
    BareLoop bare(enterTable(kMovingPerRow));
    Offscreen screen;
    // Drawn once before the loop, so that first-time costs stay out of the timing.
    screen.draw();
    double engineSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Otherwise the painter could skip what is already on the screen, while the bare loop
        // copies every sprite each time.
        screen.painter().forgetScreen();
        engineSeconds += secondsFor([&] { Director::shared().step(), screen.draw(); });
        bareSeconds += secondsFor([&] { bare.draw(); });
    }
    state.counters["engine_ms"] = {1000 * engineSeconds, benchmark::Counter::kAvgIterations};
    // A ratio of two totals over the same iterations, so it needs no averaging: 1.5 means that the
    // engine took half as long again.
    state.counters["times_bare"] = engineSeconds / bareSeconds;
}

// No card runs an action here, and the first draw comes before the loop. frames_drawn therefore
// counts the draws made although nothing had changed.
void unchangedScene(benchmark::State& state) {
    enterTable(0);
    Offscreen screen;
    screen.draw();
    int framesDrawn = 0;
    for ([[maybe_unused]] auto frame : state) {
        Director::shared().step();
        framesDrawn += screen.draw();
    }
    state.counters["frames_drawn"] = framesDrawn;
}

void unchangedTextInAMovingScene(benchmark::State& state) {
    // The front card is the first of its row and so one of the moving ones; as its child the label
    // moves with it while its text stays the same.
    Label& label = enterTable(kMovingPerRow).front()->add<Label>("欢乐豆 12345");
    Offscreen screen;
    screen.draw();
    // Taken after the first draw, so that the uploads needed to show the scene at all are not
    // counted.
    const int uploadsBefore = screen.painter().uploadCount();
    for ([[maybe_unused]] auto frame : state) {
        label.setText("欢乐豆 12345");
        Director::shared().step();
        screen.draw();
    }
    state.counters["rasterised_again"] = screen.painter().uploadCount() - uploadsBefore;
}

BENCHMARK(updateAndTraversal)->Unit(benchmark::kMicrosecond);
BENCHMARK(softwareFrameAgainstBareSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedScene);
BENCHMARK(unchangedTextInAMovingScene)->Unit(benchmark::kMillisecond);

}  // namespace

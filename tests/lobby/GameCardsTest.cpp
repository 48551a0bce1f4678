// The game cards of the lobby stand in a strip that the arrows turn by a page. On either page the cards that show are
// evenly spaced, whole, and clear of the arrows.

#include <fmt/format.h>

#include <algorithm>

#include "tests/lobby/ScriptedLobby.h"

namespace {

using engine::Rect;

struct Screen {
    int width;
    int height;
};

class GameCards : public ScriptedLobby, public testing::WithParamInterface<Screen> {
protected:
    GameCards() {
        m_options.width = GetParam().width;
        m_options.height = GetParam().height;
    }

    static std::string describe(const Rect& rect) {
        return fmt::format("[{} {} {} {}]", rect.x, rect.y, rect.width, rect.height);
    }

    /// What shows of the strip, from left to right: each card that is not wholly scrolled out of it.
    std::vector<Rect> cardsInSight() {
        const Rect window = node("scroll_gameView").worldRect();
        std::vector<Rect> cards;
        for (const engine::Node* card : node("scroll_gameView").children()) {
            if (card->isVisible() && card->worldRect().intersects(window)) cards.push_back(card->worldRect());
        }
        std::ranges::sort(cards, {}, &Rect::x);
        return cards;
    }

    void expectEvenWholeAndClear(std::string_view page) {
        SCOPED_TRACE(page);
        const Rect window = node("scroll_gameView").worldRect();
        const std::vector<Rect> cards = cardsInSight();
        ASSERT_GE(cards.size(), 2u);
        for (const Rect& card : cards) {
            EXPECT_TRUE(card.x >= window.x && card.right() <= window.right())
                << describe(card) << " is cut by the strip's edge " << describe(window);
            for (const char* arrow : {"btn_previous_game", "btn_next_game"}) {
                if (!shown(arrow)) continue;
                const Rect under = engine::overlap(card, node(arrow).worldRect());
                EXPECT_FALSE(under.width > 0 && under.height > 0) << describe(card) << " under " << arrow;
            }
        }
        for (std::size_t next = 1; next < cards.size(); ++next) {
            EXPECT_NEAR(cards[next].x - cards[next - 1].right(), cards[1].x - cards[0].right(), 0.5)
                << "after " << describe(cards[next - 1]);
        }
    }
};

TEST_P(GameCards, StandEvenlyWholeAndClearOfTheArrowsOnEitherPage) {
    untilScene(SCENE_BASE);
    expectEvenWholeAndClear("the first page");
    tap("btn_next_game");
    wait(600);
    shot(fmt::format("game-cards-{}x{}", GetParam().width, GetParam().height));
    expectEvenWholeAndClear("the second page");
    EXPECT_TRUE(shown("btn_previous_game"));
    tap("btn_previous_game");
    wait(600);
    expectEvenWholeAndClear("the first page again");
}

INSTANTIATE_TEST_SUITE_P(, GameCards, testing::Values(Screen{1024, 768}, Screen{1280, 720}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.width, test.param.height); });

}  // namespace

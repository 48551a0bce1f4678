// A hand at a table while a screen in memory paints every frame in which something changed, as a window does. The
// table's pictures are then decoded, and its texts drawn, ahead on the background thread, and handed over to the
// frames that show them. Kept apart from the other journeys so that it can be built and run alone under the thread
// sanitizer.

#include "engine/scene/Director.h"
#include "engine/window/Offscreen.h"
#include "tests/journeys/ClimbingJourney.h"

namespace {

class HandWhilePainting : public ClimbingJourney {
protected:
    /// The condition, asked in every frame after that frame has been painted.
    std::function<bool()> painting(std::function<bool()> condition) {
        return [this, condition = std::move(condition)] {
            if (!m_screen) m_screen.emplace(m_options.width, m_options.height);
            m_iPainted += m_screen->draw();
            return condition();
        };
    }

    std::optional<engine::Offscreen> m_screen;
    int m_iPainted = 0;
};

TEST_F(HandWhilePainting, AHandIsDealtPlayedAndPaidOnAPaintedScreen) {
    until(painting([this] { return scene() == SCENE_BASE; }));
    enter(kKindMain);
    until(painting([this] { return shown("btn_ready"); }));
    tap("btn_ready");
    until(painting([this] { return !hand().empty() && drive::ownHand().isDealFinished(); }));
    const int paintedBeforePlay = m_iPainted;
    const engine::Node& endPanel = node("endPanel");
    playUntil(painting([&] { return endPanel.isShown(); }));
    EXPECT_EQ(text("text_endAllBeanNum"), std::to_string(balance()));
    EXPECT_GT(m_iPainted, paintedBeforePlay);
}

}  // namespace

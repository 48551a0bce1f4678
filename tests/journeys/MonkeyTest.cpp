// A monkey at the whole client: seeded random taps, typing, back keys, reports of the Java side, lost networks and
// trips to the background, over the lobby and all five tables of the practice server. Nothing may crash or be
// missing, and wherever the monkey stops, back keys and the buttons on the screen lead to the lobby. A screen in memory
// paints now and then, so that pictures are decoded ahead on the background thread and handed over as in a window.
//
//     HALL_MONKEY=100000 HALL_SEED=7 build/bin/journeys --gtest_filter='Monkey.*'
//
// Without HALL_MONKEY it makes a short run, as CI does.

#include <cstdlib>
#include <optional>
#include <random>
#include <regex>

#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Offscreen.h"
#include "runtime/platform/MsgBoxInvoke.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/session/GameKinds.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Error.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Widget;

constexpr std::uint64_t kShortRun = 1'500;
constexpr std::size_t kStepsHome = 200;
/// The monkey is led to a table now and then, as it seldom finds one on its own.
constexpr std::uint64_t kActionsBetweenVisits = 150;
constexpr std::uint64_t kActionsBetweenPaintings = 10;

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

/// Buttons that end the application, which leaves nothing to test.
bool endsTheApplication(const Widget& widget) {
    static const std::regex kEnding("btn_quit_game|btn_restart_confirm|btn_update_exit|btn_updateprogress_cancel");
    return std::regex_match(widget.callbackName(), kEnding);
}

/// Buttons that close, cancel, confirm or leave something.
bool leadsBack(const Widget& widget) {
    static const std::regex kWayBack(".*(close|[Bb]ack|exit|[Ll]eave|cancel|later|confirm|comfirm|_ok|Ok|iknow).*");
    return !endsTheApplication(widget) && std::regex_match(widget.callbackName(), kWayBack);
}

std::vector<Widget*> shownWidgets(bool (*wanted)(const Widget&)) {
    std::vector<Widget*> widgets;
    for (Node* node : drive::shownNodes()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->isTouchEnabled() && widget->isEnabled() && wanted(*widget)) widgets.push_back(widget);
    }
    return widgets;
}

class Monkey : public Journey {
protected:
    /// One random thing, as a restless player or a flaky phone would do it.
    void act() {
        using Action = void (Monkey::*)();
        static constexpr std::pair<Action, int> kActions[] = {
            {&Monkey::tapSomething, 60},  {&Monkey::pause, 20},         {&Monkey::pressBack, 6},
            {&Monkey::enterFromLobby, 4}, {&Monkey::reportFromJava, 4}, {&Monkey::flipNetwork, 3},
            {&Monkey::flipBackground, 2}, {&Monkey::payOrFail, 1},
        };
        std::vector<int> weights;
        for (const auto& [action, weight] : kActions) weights.push_back(weight);
        (this->*kActions[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_random)].first)();
        client().runFrame();
        if (++m_iActions % kActionsBetweenPaintings == 0) paint();
    }

    /// From the first painting on, what a scene will show is decoded ahead while it is built.
    void paint() {
        if (!m_screen) m_screen.emplace(m_options.width, m_options.height);
        m_screen->draw();
    }

    /// The buttons that lead back, or else the back key, until a tap reaches the lobby's first game. Says whether it
    /// did.
    bool findTheWayHome() {
        java().setNetwork(true);
        client().setBackground(false);
        for (std::size_t step = 0, turn = 0; step < kStepsHome; ++step) {
            wait(700);
            if (scene() == SCENE_BASE && isUncovered("btn_game_dg4")) return reaches("btn_game_dg4");
            if (scene() == SCENE_BASE && step % 2 == 0) {
                // A download that the monkey began ends, as on a phone, where it fails sooner or later.
                MsgBoxInvoke::ButtonClickReturn(step % 4 == 0 ? QX_NOTIFY_ID_SUB_UPDATE : QX_NOTIFY_ID_PACKAGE_UPDATE,
                                                kUpdateFailed);
                continue;
            }
            // Each in turn, as one of them may only close a question that the back key asks again.
            auto ways = shownWidgets(leadsBack);
            std::erase_if(ways, [](Widget* widget) { return !isUncovered(*widget); });
            ways.empty() ? pressBack() : touch(*ways[turn++ % ways.size()]);
        }
        return false;
    }

    /// As the lobby's buttons would, for the two games that it does not offer, too.
    void enterAnyRoom() {
        static constexpr int kKinds[] = {kKindMain, kKindThree, kKindBull, kKindSY, kKindTS};
        try {
            client().enter(kKinds[between(0, std::ssize(kKinds) - 1)]);
        } catch (const drive::Error&) {
            // The lobby lets nobody in before the login.
        }
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    void tapSomething() {
        const auto widgets = shownWidgets([](const Widget&) { return true; });
        if (widgets.empty()) return;
        Widget& widget = *widgets[between(0, static_cast<int>(widgets.size()) - 1)];
        // The touch goes to whatever is in front.
        engine::ScrollView::scrollIntoView(widget);
        for (const Node* target = Director::shared().touches().targetAt(centreOf(widget)); target;
             target = target->parent()) {
            if (const auto* front = dynamic_cast<const Widget*>(target); front && endsTheApplication(*front)) return;
        }
        touch(widget);
        if (auto* box = dynamic_cast<engine::EditBox*>(Director::shared().keyboard().focused())) {
            static constexpr std::string_view kTexts[] = {
                "", "13800138000", "abc123", "玩家😀", "123456789012345678901234", "1' OR '1'='1", "\xff\xfe broken"};
            box->enter(kTexts[between(0, std::ssize(kTexts) - 1)]);
        }
    }

    void pause() { wait(between(0, 3) == 0 ? between(1'000, 12'000) : between(16, 800)); }

    void pressBack() { MsgBoxInvoke::ButtonClickReturn(QX_NOTIFY_ID_BACK_KEY, 0); }

    void enterFromLobby() {
        if (scene() == SCENE_BASE && isUncovered("btn_game_dg4")) enterAnyRoom();
    }

    /// What the Java side may report unasked. Download progress comes only once the client has asked for a download,
    /// and the end of the application leaves nothing to test.
    void reportFromJava() {
        static constexpr int kIds[] = {QX_NOTIFY_ID_NO_WEIBO,  QX_NOTIFY_ID_PHOTO,        QX_NOTIFY_ID_NO_QQ,
                                       QX_NOTIFY_ID_NO_WECHAT, QX_NOTIFY_ID_CHECK_CODE,   QX_NOTIFY_ID_SEND_CODE,
                                       QX_NOTIFY_ID_WX,        QX_NOTIFY_ID_CHECK_UPDATE, QX_NOTIFY_ID_WEB_PAGE};
        static constexpr int kIndexes[] = {-1, 0, 1, 2, 50, 100, 101};
        MsgBoxInvoke::ButtonClickReturn(kIds[between(0, std::ssize(kIds) - 1)],
                                        kIndexes[between(0, std::ssize(kIndexes) - 1)]);
    }

    void payOrFail() { MsgBoxInvoke::RechargeResultReturn(QX_NOTIFY_ID_RECHARGE, between(-1, 2), ""); }

    void flipNetwork() {
        m_bOffline = !m_bOffline;
        java().setNetwork(!m_bOffline);
    }

    void flipBackground() {
        m_bBackground = !m_bBackground;
        client().setBackground(m_bBackground);
    }

    static engine::Vec2 centreOf(const Node& node) { return node.toWorld(node.size().centre()); }

    static void touch(Widget& widget) {
        engine::ScrollView::scrollIntoView(widget);
        Director::shared().touches().tap(centreOf(widget));
    }

    /// Scrolls the node into view, as a player would to see it.
    static bool isUncovered(Node& node) {
        engine::ScrollView::scrollIntoView(node);
        const Node* target = Director::shared().touches().targetAt(centreOf(node));
        return node.isShown() && target && (node.contains(*target) || target->contains(node));
    }
    static bool isUncovered(std::string_view path) {
        Node* node = drive::findNode(path);
        return node && isUncovered(*node);
    }

    /// A tap that reaches the button, through the real touch dispatch.
    static bool reaches(std::string_view path) {
        try {
            drive::tap(path);
            return true;
        } catch (const drive::Error&) {
            return false;
        }
    }

    std::mt19937 m_random{static_cast<std::mt19937::result_type>(setting("HALL_SEED", 1))};
    bool m_bOffline = false;
    bool m_bBackground = false;
    std::uint64_t m_iActions = 0;
    std::optional<engine::Offscreen> m_screen;
};

TEST_F(Monkey, LeavesNoStateFromWhichTheLobbyCannotBeReached) {
    untilScene(SCENE_BASE);
    paint();
    const std::uint64_t actions = setting("HALL_MONKEY", kShortRun);
    for (std::uint64_t action = 0; action < actions && !Director::shared().hasEnded(); ++action) {
        act();
        if (action % kActionsBetweenVisits == kActionsBetweenVisits - 1) {
            ASSERT_TRUE(findTheWayHome()) << "after " << action + 1 << " actions";
            enterAnyRoom();
        }
    }
    ASSERT_FALSE(Director::shared().hasEnded());
    EXPECT_TRUE(findTheWayHome());
}

}  // namespace

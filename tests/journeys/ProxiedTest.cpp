// The whole client against the practice server, a process of its own in real time, through a hostile proxy: slow
// paths with stalls, and paths that go silent.
//
// A climbing hand takes two or three minutes of real time. With HALL_PROXY_SHORT=1 in the environment, as in CI, only
// its first moves are played.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/TempFolder.h"
#include "games/bull/ScoreConversion.h"
#include "runtime/platform/SysFunc.h"
#include "tests/journeys/ClimbingJourney.h"
#include "tests/support/PracticeProcess.h"
#include "tools/practice/core/Database.h"
#include "tools/proxy/Proxy.h"

using namespace std::chrono_literals;
using proxy::Cut;

namespace {

constexpr char kProxyHost[] = "127.0.0.2";
constexpr std::uint32_t kSeed = 5;
constexpr int kShortRunMoves = 4;

bool isShortRun() {
    return std::getenv("HALL_PROXY_SHORT") != nullptr;
}

/// A phone on a bad network: every read late by 150 to 600 ms, in writes of one to three bytes, and now and then
/// nothing at all for a few seconds. Towards the client the stalls last 8 s, and come that often.
proxy::Shape slowPath(proxy::Span<proxy::Milliseconds> stallsEvery) {
    const proxy::Flow up{
        .delay = {150ms, 600ms}, .segment = {1, 3}, .gap = 1ms, .stallEvery = {20s, 40s}, .stall = {3s, 8s}};
    proxy::Flow down = up;
    down.stallEvery = stallsEvery;
    down.stall = {8s};
    return {up, down};
}

/// Late, and in small writes, but never still.
proxy::Shape latePath() {
    const proxy::Flow late{.delay = {150ms, 300ms}, .segment = {1, 3}, .gap = 1ms};
    return {late, late};
}

/// A player whose client reaches the server only through the proxy. The server's own connections are the rooms'.
class Proxied : public ClimbingJourney {
protected:
    Proxied() : m_server(m_folder.path(), kSeed, kProxyHost) {
        m_options.server = {kProxyHost, m_server.login().port};
        m_options.dataFolder = m_folder.path();
        m_options.realTime = true;
    }

    void startProxy(const proxy::Shape& shape) {
        std::vector<proxy::Route> routes{{{kProxyHost, m_server.login().port}, m_server.login()}};
        for (const NetEngine::Endpoint& room : m_server.rooms()) routes.push_back({{kProxyHost, room.port}, room});
        m_proxy.emplace(
            proxy::Proxy::Options{.routes = routes, .shape = shape, .seed = kSeed, .log = [](const std::string& line) {
                                      std::fprintf(stderr, "proxy: %s\n", line.c_str());
                                  }});
    }

    std::size_t loginConnections() const { return m_proxy->connections(0); }
    std::size_t gameConnections() const {
        std::size_t count = 0;
        for (std::size_t room = 1; room <= m_server.rooms().size(); ++room) count += m_proxy->connections(room);
        return count;
    }

    /// The player's beans as the server has them.
    int serverBalance() {
        practice::Database database(m_folder.path() + "practice.sqlite");
        return static_cast<int>(
            database.number("SELECT beans FROM accounts WHERE id = ?", {GameDataCache::sharedCache()->m_dwUserId}));
    }

    /// Waits for a button, for the animations that bring it in, and taps it.
    void press(std::string_view button, Caller caller = {}) {
        until(button, kPatience, caller);
        wait(1'000);
        tap(button, caller);
    }

    /// Bids nothing, bets the least and shows the hand, until the round's result is up.
    void playBullRound() {
        const auto isAsked = [this] {
            return shown("endPanel") || shown("btn_buqiang") || shown("btn_5bei") || shown("btn_pinyipin");
        };
        for (until(isAsked, kLongestHand); !shown("endPanel"); until(isAsked, kLongestHand)) {
            for (const char* button : {"btn_buqiang", "btn_5bei", "btn_pinyipin"}) {
                if (!shown(button)) continue;
                wait(1'000);
                // A hand without a bull may have been shown for the player meanwhile.
                if (shown(button)) tap(button);
            }
        }
    }

    std::string messageBox() { return shown("msgBoxNode") ? text("msgBoxNode/lbl_msg") : ""; }
    bool isOnScreen(std::string_view words) { return std::ranges::count(texts(), words) > 0; }

    engine::TempFolder m_folder;
    PracticeProcess m_server;
    std::optional<proxy::Proxy> m_proxy;
};

class SlowPath : public Proxied, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { startProxy(slowPath({10s, 20s})); }
};

INSTANTIATE_TEST_SUITE_P(Kinds, SlowPath, testing::Values(kKindMain, kKindThree, kKindBull, kKindSY, kKindTS),
                         testing::PrintToStringParamName());

/// Nothing is given up on a path that is slow but living: the hand is played out on the connection that it began on,
/// and the table shows the server's balance.
TEST_P(SlowPath, AWholeHandHoldsOnOneLoginAndOneGameConnection) {
    untilScene(SCENE_BASE);
    enter(GetParam());
    if (GetParam() == kKindBull) {
        press("btn_ready");
        playBullRound();
        shot("slow-bull-end");
        until("btn_buqiang", kLongestHand);
        EXPECT_EQ(text("player_1/txt_beans"), DouNiu::ScoreConversion(serverBalance()));
    } else if (isShortRun()) {
        until("btn_ready");
        startHand();
        for (int moves = 0; moves < kShortRunMoves; ++moves) {
            until([this] { return isAskedToMove(); }, kLongestHand);
            move();
        }
        wait(2'000);
    } else {
        until("btn_ready");
        playHand();
        shot("slow-end-" + std::to_string(GetParam()));
        EXPECT_EQ(text("text_endAllBeanNum"), std::to_string(serverBalance()));
    }
    EXPECT_EQ(loginConnections(), 1u);
    EXPECT_EQ(gameConnections(), 1u);
}

class SlowLobby : public Proxied {
protected:
    void SetUp() override { startProxy(slowPath({4s, 8s})); }
};

/// The pages of the lobby that the login server fills, each until its rows have come.
TEST_F(SlowLobby, ItsPagesFillOnOneLoginConnection) {
    until("btn_invite");
    until([] { return GameDataCache::sharedCache()->m_dwUserId != 0; });

    tap("btn_rankinglist");
    until([this] { return shown("ListView_rankinglist") && node("ListView_rankinglist").children().size() == 20; });
    shot("slow-ranking");
    tap("btn_back_ranking");

    tap("btn_mall");
    until("str_5");
    untilGone("Text_Loading");
    shot("slow-shop");
    tap("btn_back_recharge");

    tap("btn_task");
    until("btn_dotask_signIn");
    shot("slow-tasks");
    tap("btn_back_task");

    tap("btn_exchange");
    until("str_5");
    untilGone("Text_Loading");
    tap("btn_exchange_record");
    until("Text_No_History");
    shot("slow-records");
    tap("btn_back_exchange");

    tap("btn_private_game");
    until("ListRoom/Panel_Room_list");
    shot("slow-private-rooms");
    tap("btn_back_private_room");

    EXPECT_EQ(loginConnections(), 1u);
    EXPECT_EQ(gameConnections(), 0u);
}

class CutPath : public Proxied, public testing::WithParamInterface<Cut> {
protected:
    void SetUp() override { startProxy(latePath()); }
};

INSTANTIATE_TEST_SUITE_P(Cuts, CutPath, testing::Values(Cut::kReset, Cut::kClose),
                         [](const auto& test) { return std::string(test.param == Cut::kReset ? "Reset" : "Close"); });

/// The game connection is reset or closed in the bids: the table says so, dials again, and the round goes on to the
/// server's result.
TEST_P(CutPath, TheBullRoundGoesOnOnANewConnection) {
    untilScene(SCENE_BASE);
    enter(kKindBull);
    press("btn_ready");
    until("btn_buqiang");
    m_proxy->cut(GetParam());
    until([this] { return isOnScreen("系统检测到您网络不稳定"); });
    playBullRound();
    until("btn_buqiang", kLongestHand);
    EXPECT_EQ(text("player_1/txt_beans"), DouNiu::ScoreConversion(serverBalance()));
    EXPECT_EQ(gameConnections(), 2u);
}

/// A path that goes silent on command: it takes what the client writes, and passes nothing more either way.
class Silence : public Proxied {
protected:
    void SetUp() override { startProxy(latePath()); }

    /// Mutes the path, and gives the client's clock at that moment.
    std::uint32_t mute() {
        m_proxy->cut(Cut::kMute);
        return GetTickCount();
    }
};

class SilentTurn : public Silence, public testing::WithParamInterface<int> {};

// The SY and TS tables are the main one's, with other rules; the three-seat table has clocks of its own.
INSTANTIATE_TEST_SUITE_P(Kinds, SilentTurn, testing::Values(kKindMain, kKindThree, kKindBull),
                         testing::PrintToStringParamName());

/// The player lets a turn run out, and the server has gone silent: ten seconds after the clock, the table gives up,
/// with a warning for the last seven.
TEST_P(SilentTurn, IsGivenTenSecondsAfterTheClockWithWords) {
    untilScene(SCENE_BASE);
    enter(GetParam());
    if (GetParam() == kKindBull) {
        press("btn_ready");
        until("btn_buqiang");
    } else {
        until("btn_ready");
        startHand();
        playUntil([this] { return shown("BtnPanel/btn_option"); });
    }
    const int seconds = std::stoi(text("clockDigits"));
    const std::uint32_t muted = mute();

    until([this] { return isOnScreen("您的网络不给力，请稍候……"); }, 60'000);
    const std::uint32_t warned = GetTickCount() - muted;
    shot("silent-turn-" + std::to_string(GetParam()));
    untilScene(SCENE_BASE, 20'000);
    const std::uint32_t left = GetTickCount() - muted;
    until("msgBoxNode", 2'000);
    EXPECT_EQ(messageBox(), "系统检测到您网络不稳定，请检查网络后重进房间。");
    // The clock runs out a second after it shows 00.
    const int runsOut = (seconds + 1) * 1000;
    EXPECT_NEAR(warned, runsOut + 3'000, 1'500);
    EXPECT_NEAR(left, runsOut + 10'000, 1'500);
}

class SilentReady : public Silence, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Kinds, SilentReady, testing::Values(kKindMain, kKindBull), testing::PrintToStringParamName());

/// The player gets ready at a table whose server has gone silent: the table leaves, and says why, on the table as it
/// leaves or in the lobby.
TEST_P(SilentReady, LeavesTheTableWithWords) {
    untilScene(SCENE_BASE);
    enter(GetParam());
    until("btn_ready");
    wait(1'000);
    const std::uint32_t muted = mute();
    tap("btn_ready");
    std::string lastTip;
    until(
        [&] {
            if (shown("tipLabel")) lastTip = text("tipLabel");
            return scene() == SCENE_BASE;
        },
        40'000);
    const std::uint32_t left = GetTickCount() - muted;
    wait(1'000);
    shot("silent-ready-" + std::to_string(GetParam()));
    EXPECT_TRUE(!messageBox().empty() || !lastTip.empty()) << "left after " << left << " ms without a word";
}

class SilentLogon : public Silence, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Kinds, SilentLogon, testing::Values(kKindMain, kKindBull), testing::PrintToStringParamName());

/// The path goes silent as the table logs on: the table gives the logon up, says so, and dials again or leaves.
TEST_P(SilentLogon, IsGivenUpWithWords) {
    untilScene(SCENE_BASE);
    enter(GetParam());
    const std::uint32_t muted = mute();
    std::string lastTip;
    until(
        [&] {
            if (shown("tipLabel")) lastTip = text("tipLabel");
            return scene() == SCENE_BASE || gameConnections() > 1;
        },
        45'000);
    const std::uint32_t gaveUp = GetTickCount() - muted;
    wait(1'000);
    shot("silent-logon-" + std::to_string(GetParam()));
    EXPECT_TRUE(!messageBox().empty() || !lastTip.empty()) << "gave up after " << gaveUp << " ms without a word";
}

/// A login connection that owes the player a page and stays silent is given up with words, and dialled again.
TEST_F(Silence, TheLoginConnectionIsGivenUpWithWordsAndDialledAgain) {
    until("btn_invite");
    until([] { return GameDataCache::sharedCache()->m_dwUserId != 0; });
    wait(2'000);
    const std::uint32_t muted = mute();
    tap("btn_rankinglist");

    until([this] { return messageBox().starts_with("连接断开，系统正在为您重新连接"); }, 60'000);
    const std::uint32_t told = GetTickCount() - muted;
    shot("silent-login");
    EXPECT_GE(told, 15'000u);
    EXPECT_LE(told, 31'000u);
    until([this] { return loginConnections() == 2; }, 15'000);
}

}  // namespace

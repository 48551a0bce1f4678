// A server that stops talking while it owes the table an answer: the table says so, and dials again or leaves with
// words. One that is only slow is waited for.

#include "framework/scene/GameEntry.h"
#include "tests/games/table/ScriptedTable.h"

using namespace testing;

namespace {

constexpr int kAllKinds[] = {kKindMain, kKindThree, kKindBull, kKindSY, kKindTS};

constexpr std::string_view kSlowWords = "您的网络不给力，请稍候……";
constexpr std::string_view kUnstableWords = "系统检测到您网络不稳定";
constexpr std::string_view kRedialWords = "正在重连......";
constexpr std::string_view kGivenUpWords = "系统检测到您网络不稳定，请检查网络后重进房间。";

/// A stall of 8 s that a slow but living connection may take towards the client, with some of its way.
constexpr std::uint32_t kLongStallMs = 9'000;
/// The same on the way to the server and again on the way back.
constexpr std::uint32_t kStallsBothWaysMs = 17'000;

class Silence : public ScriptedTable {
protected:
    std::string tableTip() { return shown("tipLabel") ? text("tipLabel") : ""; }

    /// Lets time pass in steps of 100 ms until the condition holds, and gives how long that took.
    std::uint32_t msUntil(const std::function<bool()>& condition, std::uint32_t most = 60'000, Caller caller = {}) {
        for (std::uint32_t waited = 0; waited <= most; waited += 100) {
            if (condition()) return waited;
            wait(100);
        }
        ADD_FAILURE_AT(caller.file, caller.line)
            << "not within " << most << " ms; the tip says \"" << tableTip() << "\"";
        return most;
    }
    std::uint32_t msUntilTip(std::string_view words, Caller caller = {}) {
        return msUntil([&] { return tableTip() == words; }, 60'000, caller);
    }
    std::uint32_t msUntilLobby() {
        return msUntil([this] { return scene() == SCENE_BASE; });
    }

    /// The server has answered the logon and the sit-down, and waits for the player to get ready.
    void sitDown() {
        sitAt(0);
        fromServer(101, 101, Bytes().u8(0));
    }

    /// The player's turn to bid or to bet at the bull table, with a clock of 5 s.
    void bullStep(int step) {
        openTable(kKindBull);
        sitAt(0);
        game(100, Bytes().zeros(6));
        game(102, Bytes().u8(0).u8(4).array({3, 20, 38, 43}, 4));
        game(104, Bytes().u8(100).u32(5).u32(step));
    }
};

class EveryTable : public Silence, public WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Kinds, EveryTable, ValuesIn(kAllKinds), PrintToStringParamName());

TEST_P(EveryTable, AnUnansweredLogonIsADeadConnectionThatIsDialledAgain) {
    openTable(GetParam());
    EXPECT_EQ(tableTip(), "正在连接游戏服务器...");
    const std::uint32_t slow = msUntilTip(kSlowWords);
    EXPECT_GE(slow, 10'000u);
    shot("slow-" + std::to_string(GetParam()));
    const std::uint32_t dead = slow + msUntilTip(kUnstableWords);
    EXPECT_GE(dead, 20'000u);
    EXPECT_LE(dead, 20'500u);
    EXPECT_EQ(m_gameServer.connections(), 1);

    msUntilTip(kRedialWords);
    untilSent(m_gameServer, 1, 2);
    EXPECT_EQ(m_gameServer.connections(), 2);
    EXPECT_EQ(scene(), sceneOfGameKind(GetParam()));

    sitDown();
    EXPECT_EQ(tableTip(), "");
}

TEST_P(EveryTable, AReadyThatIsNeverAnsweredLeavesWithWords) {
    openTable(GetParam());
    sitDown();
    wait(2'000);
    tap("btn_ready");
    EXPECT_THAT(sent(), ElementsAre(WireMessage{101, 2, ""}));

    const std::uint32_t gone = msUntilLobby();
    EXPECT_GE(gone, 13'000u) << "the ready clock has run out";
    EXPECT_LE(gone, 20'500u);
    EXPECT_EQ(messageBox(), kGivenUpWords);
}

TEST_P(EveryTable, AReadyWaitThatRunsOutSaysWhy) {
    openTable(GetParam());
    sitDown();
    const std::uint32_t gone = msUntilLobby();
    EXPECT_GE(gone, 15'000u);
    EXPECT_LE(gone, 16'000u);
    wait(500);
    shot("not-ready-" + std::to_string(GetParam()));
    EXPECT_EQ(messageBox(), "您长时间没有准备，已离开房间。");
}

TEST_P(EveryTable, AnswersAfterALongStallAreWaitedFor) {
    openTable(GetParam());
    wait(kStallsBothWaysMs);
    sitDown();
    wait(2'000);
    tap("btn_ready");
    sent();
    wait(kStallsBothWaysMs);
    status(kUserId, 0, kReady);
    EXPECT_EQ(tableTip(), "");

    wait(120'000);
    EXPECT_EQ(scene(), sceneOfGameKind(GetParam()));
    EXPECT_EQ(m_gameServer.connections(), 1);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_P(EveryTable, AReadyAnsweredLateAfterItsClockHasRunOutKeepsThePlayer) {
    openTable(GetParam());
    sitDown();
    wait(14'000);
    tap("btn_ready");
    sent();
    wait(kStallsBothWaysMs);
    EXPECT_EQ(scene(), sceneOfGameKind(GetParam()));
    status(kUserId, 0, kReady);

    wait(60'000);
    EXPECT_EQ(scene(), sceneOfGameKind(GetParam()));
    EXPECT_EQ(m_gameServer.connections(), 1);
    EXPECT_THAT(sent(), IsEmpty());
}

class BullStep : public Silence, public WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(BidAndBet, BullStep, Values(1, 2));

TEST_P(BullStep, ARoundThatStopsWhenItsClockRunsOutIsGivenUp) {
    bullStep(GetParam());
    // The clock shows 00 for its last second.
    const std::uint32_t slow = msUntilTip(kSlowWords);
    EXPECT_GE(slow, 8'000u);
    EXPECT_LE(slow, 9'200u);
    const std::uint32_t gone = msUntilLobby();
    EXPECT_GE(gone, 6'900u);
    EXPECT_LE(gone, 7'100u);
    EXPECT_EQ(messageBox(), kGivenUpWords);
    EXPECT_EQ(m_gameServer.connections(), 1);
}

TEST_P(BullStep, TheNextStepAfterALongStallIsWaitedFor) {
    bullStep(GetParam());
    wait(5'000 + kLongStallMs);
    game(104, Bytes().u8(100).u32(5).u32(GetParam() + 1));
    EXPECT_EQ(tableTip(), "");
    wait(4'000);
    EXPECT_EQ(scene(), SCENE_DOUNIU);
    EXPECT_EQ(m_gameServer.connections(), 1);
}

}  // namespace

/*
 * Plays rounds of the bull game with bids, hands and the draw for banker rigged on the practice
 * server, then compares the score on screen with the server's balance. A test sets the rigging
 * first, sits down, presses a bid and, unless the player is banker, a bet, and ends the round with
 * finishRound. Other tests cut or silence the line, or let the player arrive late or run out of
 * beans.
 */
#include "games/bull/ScoreConversion.h"
#include "runtime/session/GameDataCache.h"
#include "tests/journeys/Journey.h"
#include "tools/practice/PracticeServer.h"
#include "tools/practice/room/GameServers.h"

using namespace testing;

namespace {

/// A player in the first public room of the bull game, whose base score and fee are 10.
class BullGame : public Journey {
protected:
    static constexpr int kFee = 10;
    static constexpr DouNiu::Hand kFullBull = {2, 21, 39, 4, 45};
    static constexpr DouNiu::Hand kNoBull = {1, 16, 30, 47, 13};
    static constexpr DouNiu::Hand kBullNine = {3, 20, 38, 43, 5};

    void enterRoom() {
        untilScene(SCENE_BASE);
        enter(kKindBull);
    }
    void sitDown() {
        enterRoom();
        until("btn_ready");
        tap("btn_ready");
    }

    // The pause lets the screenshot show the buttons at rest; the height in its name keeps the
    // pictures of different screen sizes apart.
    void press(std::string_view button, Caller caller = {}) {
        until(button, kPatience, caller);
        wait(1'500);
        shot(std::string(button) + "-" + std::to_string(m_options.height));
        tap(button, caller);
    }

    /// Shows the hand, and gives the own score once it has been counted up.
    int finishRound() {
        press("btn_pinyipin");
        until("endPanel");
        // The two waits add up to 1.5 seconds: the first catches the coins in flight, the second
        // lets the label finish counting before it is read.
        wait(700);
        shot("coins-" + std::to_string(m_options.height));
        wait(800);
        return std::stoi(text(shown("BitmapFontLabel_win") ? "BitmapFontLabel_win" : "BitmapFontLabel_lose"));
    }

    practice::GameServers& rooms() { return practiceServer().desk<practice::GameServers>(); }
    static std::uint32_t userId() { return GameDataCache::sharedCache()->m_dwUserId; }
    int balance() { return practiceServer().accounts().score(userId()).beans; }
};

class BullGameOnAnyScreen : public BullGame, public WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Heights, BullGameOnAnyScreen, Values(640, 720, 960), PrintToStringParamName());

TEST_P(BullGameOnAnyScreen, ABettorIsPaidByTheBanker) {
    m_options.height = GetParam();
    // The bot's bid of 3 is the highest, so it becomes banker at location 2. The first hand is the
    // player's, at location 1, and the second is that bot's.
    rooms().bullRigging() = {.botBids = {{3, 0, 2, 1}}, .hands = {kFullBull, kBullNine}};
    sitDown();
    const int before = balance();
    press("btn_buqiang");
    press("btn_10bei");
    EXPECT_TRUE(shown("tag_zhaungjia_2"));

    // Base score 10, bid 3, bet 10 and 3 for the full bull make 900, less the fee of 10: 890.
    EXPECT_EQ(finishRound(), 10 * 3 * 10 * 3 - kFee);
    EXPECT_EQ(image("tag_niu_1"), "img_niu_10.png");
    EXPECT_EQ(image("tag_niu_2"), "img_niu_9.png");
    EXPECT_EQ(balance(), before + 900 - kFee);

    until("btn_buqiang");
    EXPECT_EQ(text("player_1/txt_beans"), DouNiu::ScoreConversion(balance()));
}

TEST_F(BullGame, RoundsFollowEachOtherAsBankerAfterATieAndWithoutAnyBid) {
    // Two bots and the player all bid 4, and draw 0 settles the tie for the player, who as banker
    // gets no bet buttons.
    rooms().bullRigging() = {.botBids = {{4, 0, 4, 1}}, .draw = 0};
    sitDown();
    int expected = balance();
    press("btn_qiang_4");
    until("qiangzhuang_meng");
    until("Image_white_xiazhu");
    EXPECT_FALSE(shown("beishubtn"));
    expected += finishRound();
    EXPECT_TRUE(shown("tag_zhaungjia_1"));

    // Assigning the whole rigging also resets the fields not named. Nobody bids now, so draw 4
    // picks the seat at location 0, whose mark reads qiang_1 all the same.
    rooms().bullRigging() = {.botBids = {{0, 0, 0, 0}}, .draw = 4};
    press("btn_buqiang");
    press("btn_5bei");
    EXPECT_EQ(image("tag_qiangzhuang_0"), "qiang_1.png");
    expected += finishRound();

    rooms().bullRigging() = {.botBids = {{0, 1, 0, 0}}};
    press("btn_qiang_2");
    expected += finishRound();
    EXPECT_EQ(balance(), expected);
}

TEST_F(BullGame, ASpectatorJoinsInTheNextRound) {
    rooms().bullRigging().arrival = DouNiu::kBetting;
    enterRoom();
    until("player_0/BitmapFontLabel_end");
    EXPECT_THAT(hand(), IsEmpty());
    EXPECT_FALSE(shown("endPanel"));
    until("btn_buqiang");
}

TEST_F(BullGame, TheBetIsStillPlacedAfterTheConnectionWasCut) {
    rooms().bullRigging() = {.botBids = {{3, 0, 0, 0}}, .hands = {kNoBull, kBullNine}};
    sitDown();
    press("btn_buqiang");
    until("btn_5bei");
    rooms().latestVisit().line().cut();
    until("tipLabel");
    untilGone("tipLabel");

    press("btn_5bei");
    EXPECT_TRUE(shown("tag_zhaungjia_2"));
    // Four cards are open while bets are placed; the fifth is matched by anything.
    EXPECT_THAT(hand(), ElementsAre(1, 16, 30, 47, _));
    EXPECT_EQ(finishRound(), -10 * 3 * 5 * 2 - kFee);
}

TEST_F(BullGame, ASilentServerIsGivenTenSecondsAfterTheBettingClockRunsOut) {
    sitDown();
    press("btn_buqiang");
    until("btn_5bei");
    rooms().latestVisit().line().goSilent();
    until([this] { return shown("tipLabel") && text("tipLabel") == "您的网络不给力，请稍候……"; });
    // The room must still be there 6.8 seconds after the tip and be left within the next 0.4.
    wait(6'800);
    EXPECT_EQ(scene(), SCENE_DOUNIU);
    untilScene(SCENE_BASE, 400);
    until("msgBoxNode");
    EXPECT_EQ(text("msgBoxNode/lbl_msg"), "系统检测到您网络不稳定，请检查网络后重进房间。");
}

TEST_F(BullGame, APlayerWhoHasGoneBrokeIsShownOut) {
    rooms().bullRigging() = {.botBids = {{3, 0, 0, 0}}, .hands = {kNoBull, kFullBull}};
    // The account can be looked up only once the login has supplied a user id.
    until([] { return userId() != 0; });
    // Tops up or takes away to reach exactly 1100. The round costs 10 * 3 * 5 * 3 = 450 and the
    // fee of 10, which leaves 640, too little to stay.
    practiceServer().accounts().addBeans(userId(), 1'100 - balance());
    sitDown();
    press("btn_buqiang");
    press("btn_5bei");
    press("btn_pinyipin");
    press("btn_tip_comfirm");
    untilScene(SCENE_BASE);
}

}  // namespace

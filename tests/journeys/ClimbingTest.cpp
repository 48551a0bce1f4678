/*
 * Plays hands at the climbing tables through the screen while reading the practice server's own
 * state to judge what is shown. EveryClimbingGame runs its tests for each kind in kClimbingKinds:
 * whole hands, a cut line, trusteeship and the number of nodes left behind. MainGame deals small
 * rigged hands at a kKindMain table to reach particular endings, calls and ways out. In both,
 * SetUp only sits down; a test deals with startHand and then moves by hint or by chosen cards.
 */
#include <optional>

#include "engine/scene/Director.h"
#include "framework/ui/ButtonRows.h"
#include "tests/games/rules/CardText.h"
#include "tests/journeys/ClimbingJourney.h"

using climbing::Read;
using testing::IsEmpty;

namespace {

// Counts the node itself too, so a leaf gives 1.
std::size_t countBelow(const engine::Node& node) {
    std::size_t count = 1;
    for (const engine::Node* child : node.children()) count += countBelow(*child);
    return count;
}

class EveryClimbingGame : public ClimbingJourney, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { sitDownAt(GetParam()); }

    // Call it only while the player is asked to move: it ends when the same request is back and
    // the restored hand has been dealt out, and would otherwise wait for a turn that is not due.
    void cutAndComeBack() {
        visit().line().cut();
        until("tipLabel");
        EXPECT_FALSE(isAskedToMove());
        untilGone("tipLabel");
        until([this] { return isAskedToMove() && drive::ownHand().isDealFinished(); });
    }

    // Gives "hidden" for an invisible label, so comparing the text before and after a cut also
    // compares whether it was shown.
    std::string trickPoints() {
        const char* name = GetParam() == kKindThree ? "text_benlunfen" : "textBenlunfen";
        return node(name).isVisible() ? text(name) : "hidden";
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, EveryClimbingGame, testing::ValuesIn(kClimbingKinds),
                         testing::PrintToStringParamName());

TEST_P(EveryClimbingGame, WholeHandsArePlayedAndPaid) {
    for (int round = 0; round < 2; ++round) {
        startHand();
        // The stop condition is asked in every frame and so serves as a hook. It compares the
        // table only when the player is to move, because the server is then waiting and both sides
        // should agree.
        playUntil([this] {
            if (isAskedToMove()) expectTableAsOnServer();
            return shown("endPanel");
        });
        EXPECT_EQ(text("text_endAllBeanNum"), std::to_string(balance()));
    }
}

TEST_P(EveryClimbingGame, AHandGoesOnAfterTheConnectionIsCutInTheRoarPhaseAndInPlay) {
    const Cards weak = Read("3 3c 4 6 7 8 9 J Q");
    // The first hand is the player's. kKindThree seats three and has cards at the bottom; the
    // other kinds need a fourth hand.
    std::vector<Cards> hands = {weak, Read("5 5c 5h 6c 7c 9c Tc Kc As"), Read("6h 6s 7h 8h 9h Th Kh Jh")};
    if (GetParam() != kKindThree) hands.push_back(Read("3s 4s 7s 8s 9s Ts Js Qs"));
    startHand({.hands = hands, .first = 0, .bottom = Read(GetParam() == kKindThree ? "4c 4h 8c Jc Qc Ac" : "")});
    until("btn_hard");
    cutAndComeBack();
    EXPECT_TRUE(shown("btn_hard"));
    expectTableAsOnServer();

    // Stops at the player's turn with points in the trick, before a move is made, so that the cut
    // has plays and points to restore.
    playUntil([this] { return shown("btn_option") && game().hand().trickPoints > 0; });
    const std::string points = trickPoints();
    cutAndComeBack();
    expectTableAsOnServer();
    EXPECT_EQ(trickPoints(), points);
    EXPECT_TRUE(shown("tag_zhaungjia_1"));
    EXPECT_TRUE(enabled("btn_donot"));
    shot("restored" + std::to_string(GetParam()));

    playToTheEnd();
    EXPECT_EQ(text("text_endAllBeanNum"), std::to_string(balance()));
}

/// Once the cards are dealt, the rows, marks and clocks of the last hand are gone. Then the table, the own cards left
/// out, holds as many nodes as it did at the first deal, give or take a line on its way out.
TEST_P(EveryClimbingGame, HandAfterHandTheTableHoldsNoMoreNodes) {
    constexpr int kHands = 6;
    constexpr std::size_t kPassing = 2;
    std::optional<std::size_t> first;
    for (int round = 0; round < kHands; ++round) {
        startHand();
        const std::size_t nodes = countBelow(*engine::Director::shared().runningScene()) - hand().size();
        // At the first deal value_or compares the count with itself. Later counts are held against
        // that first one, not the previous: a single node left behind per hand adds up to 3 at the
        // fourth deal and fails.
        EXPECT_LE(nodes, first.value_or(nodes) + kPassing) << "at the deal of hand " << round + 1;
        if (!first) first = nodes;
        playToTheEnd();
    }
}

TEST_P(EveryClimbingGame, TheServerPlaysForAPlayerInTrusteeship) {
    startHand();
    tap("btn_tuoguan");
    until("tuoguanPanel");
    EXPECT_TRUE(shown("tag_tuoguan_1"));
    const std::size_t dealt = hand().size();
    // No move is made from here, so a shrinking hand can only be the server's play.
    until([&] { return hand().size() < dealt; }, kLongestHand);
    shot("trust" + std::to_string(GetParam()));

    tap("tuoguanPanel");
    untilGone("tuoguanPanel");
    EXPECT_FALSE(shown("tag_tuoguan_1"));
    until("btn_option");
    const Cards held = hand();
    // The player is out of trusteeship and on turn, so for these ten seconds nobody may play for
    // them.
    wait(10'000);
    EXPECT_EQ(hand(), held);

    until("tuoguanPanel");  // the turn has run out
    until("endPanel", kLongestHand);
    EXPECT_FALSE(shown("tuoguanPanel"));
}

class MainGame : public ClimbingJourney {
protected:
    void SetUp() override { sitDownAt(kKindMain); }

    // Chair 0 is the player at location 1, and the others follow at locations 2, 3 and 0. The ace
    // of spades thus lies at location 3.
    static std::vector<Cards> handsWith(std::string_view own) {
        return {Read(own), Read("3c 4c 6c 8c"), Read("3h 4h 6h As"), Read("3s 4s 6s 8s")};
    }
    void play(std::string_view cards) {
        until("btn_outCard");
        pick(Read(cards));
        tap("btn_outCard");
    }
    std::string lobbyMessage() {
        untilScene(SCENE_BASE);
        until("msgBoxNode");
        return text("msgBoxNode/lbl_msg");
    }
};

TEST_F(MainGame, ARoarerWhoGoesOutFirstWinsFromAllThree) {
    startHand({.hands = handsWith("9 9c 9h 9s 9 7")});
    until("btn_hard");
    wait(ButtonRows::kSettleMs);
    tap("btn_hard");
    until("tag_hard_1");
    // Five nines, then a single 7, empty the hand in two plays; play waits for the button to come
    // round again in between.
    play("9 9c 9h 9s 9");
    wait(300);
    shot("bomb");
    play("7");

    until("winPanel");
    EXPECT_FALSE(shown("calledCard"));
    EXPECT_TRUE(shown("tag_order1_1"));
    EXPECT_EQ(text("text_endFanShu"), "干直拱x4");
    // Four times the base score of 100.
    EXPECT_EQ(text("text_endBeanNum_2"), "-400");
    // The list is compared in order, so the cards left over must lie highest first, unlike the
    // order in which they were dealt.
    EXPECT_EQ(cardsIn("shownCards_3"), Read("As 6h 4h 3h"));
    shot("won");
}

TEST_F(MainGame, TheBankerCallsACardWhoseHolderIsRevealedByPlayingIt) {
    startHand({.hands = handsWith("7 9 J Q K")});
    playUntil([this] { return shown("calledCard"); });
    EXPECT_TRUE(shown("tag_zhaungjia_1"));
    // The called card is the ace of spades, held at location 3. The player is banker and not the
    // partner, so the secret hint stays away.
    EXPECT_EQ(image("calledCard"), "S_Card_d01.png");
    EXPECT_FALSE(shown("hintminji"));
    playUntil([this] { return shown("tag_mingji_3"); });
    EXPECT_EQ(cardsIn("playedCards_3"), Read("As"));
    playToTheEnd();
}

TEST_F(MainGame, ThePartnerIsToldInSecretAndSharesTheBankersFate) {
    // With first = 1 the seat at location 2 becomes banker, which leaves the player free to be the
    // partner.
    startHand({.hands = handsWith("7 9 2s"), .first = 1});
    playUntil([this] { return shown("hintminji"); });
    EXPECT_TRUE(shown("tag_zhaungjia_2"));
    EXPECT_FALSE(shown("tag_mingji_1"));
    playToTheEnd();
    EXPECT_TRUE(shown("tag_mingji_1"));
    // Compares the leading character only, so a loss must show its minus sign for both or for
    // neither; the amounts may differ.
    EXPECT_EQ(text("text_endBeanNum_1").front(), text("text_endBeanNum_2").front());
}

TEST_F(MainGame, EachKindOfChatIsShownAndHasItsOwnRest) {
    // The panel may open on the wanted tab already, so the tab is tapped only if the item is not
    // in view.
    const auto say = [this](std::string_view tab, std::string_view what) {
        tap("btn_message");
        if (!shown(what)) tap(tab);
        if (what == "btn_sendChat") type("input_bg", "大家好");
        tap(what);
        wait(100);
    };
    say("btn_qiaopihua_chat", "qiaopihuaListView/1");
    EXPECT_TRUE(shown("talkMsg_1"));
    say("btn_face_chat", "face_3");
    EXPECT_TRUE(shown("player_1/emotion"));
    say("btn_chat_chat", "btn_sendChat");
    EXPECT_EQ(text("talkMsg_1"), "大家好");
    // Three messages in quick succession bring no complaint, as each kind waits only for its own
    // rest.
    EXPECT_FALSE(shown("passingTip"));

    say("btn_qiaopihua_chat", "qiaopihuaListView/1");
    EXPECT_EQ(text("passingTip"), "您的操作太频繁了，请休息一下。");
    EXPECT_EQ(text("talkMsg_1"), "大家好");
    say("btn_face_chat", "face_3");
    say("btn_chat_chat", "btn_sendChat");
    // Each of the three kinds was refused once on its second use, and the three tips are still on
    // screen together.
    EXPECT_EQ(std::ranges::count(texts(), text("passingTip")), 3);
    wait(4000);
    say("btn_qiaopihua_chat", "qiaopihuaListView/1");
    EXPECT_NE(text("talkMsg_1"), "大家好");
}

TEST_F(MainGame, AChangeOfTableLeavesNothingOfTheLastHand) {
    startHand({.hands = handsWith("7 9 J")});
    playToTheEnd();
    tap("btn_end_changeTable");
    until("btn_ready");
    EXPECT_THAT(hand(), IsEmpty());
    for (const engine::Node* shownNode : drive::shownNodes()) {
        EXPECT_FALSE(dynamic_cast<const uiCard*>(shownNode)) << shownNode->parent()->name();
        EXPECT_FALSE(shownNode->name().starts_with("tag_order"));
    }
    for (const char* seat : {"player_0", "player_1", "player_2", "player_3"}) EXPECT_TRUE(shown(seat));

    // The rigging goes through the latest visit, so it reaches the new table, which must play a
    // hand through like the first.
    startHand({.hands = handsWith("7 9 J")});
    playToTheEnd();
}

TEST_F(MainGame, ClosingTheEndPanelLeavesAWayToGetReadyAndWaitingLeavesTheRoom) {
    startHand({.hands = handsWith("7 9 J")});
    playToTheEnd();
    tap("btn_end_close");
    EXPECT_TRUE(shown("btn_ready"));
    EXPECT_TRUE(shown("btn_changeTable"));
    untilScene(SCENE_BASE, 16'000);
    wait(100);
    // The server learns of the departure a little after the scene has changed, hence the short
    // wait.
    EXPECT_FALSE(visit().table());
}

TEST_F(MainGame, LeavingDuringAHandIsAskedAboutAndCostsThePenalty) {
    const int before = balance();
    startHand();
    wait(1000);  // the task has taken the title bar's place, which must not take the way out with it
    tap("btn_exitGameRoom");
    EXPECT_EQ(text("Text_query_leave_2"), "离开将扣除您6倍底分，是否真的退出？");
    tap("btn_exittip_Continue");
    EXPECT_FALSE(shown("exitgametipPanel"));

    tap("btn_exitGameRoom");
    tap("btn_exittip_Leave");
    untilScene(SCENE_BASE);
    wait(100);
    // Six times the base score of 100.
    EXPECT_EQ(balance(), before - 600);
}

TEST_F(MainGame, ASilentServerIsGivenTenSecondsAfterTheClockRunsOut) {
    startHand();
    until("btn_hard");
    visit().line().goSilent();
    until("tipLabel");
    EXPECT_EQ(text("tipLabel"), "您的网络不给力，请稍候……");
    // The table must still be there 6.8 seconds after the tip and be left within the next 0.4.
    wait(6800);
    EXPECT_EQ(scene(), SCENE_MAIN);
    untilScene(SCENE_BASE, 400);
    EXPECT_EQ(lobbyMessage(), "系统检测到您网络不稳定，请检查网络后重进房间。");
}

TEST_F(MainGame, ARemovedPlayerIsToldSoInTheLobby) {
    startHand();
    visit().remove();
    EXPECT_EQ(lobbyMessage(), "您将被管理员踢出房间，若有任何疑问，请联系游戏客服！");
}

}  // namespace

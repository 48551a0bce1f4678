/*
 * Plays rounds at the bull table against a scripted server. The helpers of BullTable send the
 * server's messages, such as the deal, a step or a bet, and the tests compare what the table then
 * shows, says and sends back. A round runs from sitWith() through deal(), the bidding of step 1,
 * the banker, the betting of step 2 and the opening of step 3 to end(). wait() moves the time on,
 * and sent() and sounds() hand over what has come since they were last asked.
 */
#include "engine/scene/Director.h"
#include "framework/scene/SceneFlow.h"
#include "games/bull/ScoreConversion.h"
#include "runtime/session/GameDataCache.h"
#include "tests/games/table/ScriptedTable.h"

using namespace testing;

namespace {

using Five = std::initializer_list<std::uint8_t>;

/// The own chair is 2, so chairs 0 to 4 are at the locations 4, 0, 1, 2, 3. The base score is 10.
class BullTable : public ScriptedTable {
protected:
    static constexpr int kOwnChair = 2;
    // Not a chair, so a step sent to it is addressed to the whole table.
    static constexpr int kEverybody = 100;

    void sitWith(std::initializer_list<int> chairs, std::int32_t beans = 20'000) {
        openTable(kKindBull);
        sitAt(kOwnChair, beans);
        for (int chair : chairs) comes(neighbour(chair));
        // The payload holds 27 bytes, with the base score of 10 after the first five. The 8 is
        // what text_chashuifei shows.
        game(204, Bytes().zeros(5).u32(10).u32(500).u32(8).zeros(10));
    }

    // Ids are 100 + chair, and the beans rise with the chair: chair 3 has 41,150 * 4 = 164,600,
    // shown as 16.5万. Chair 2 has no name here because it is the player's own.
    static User neighbour(int chair) {
        constexpr std::string_view kNames[] = {"Ada", "Bo", "", "Cleopatra the Great", "Dan"};
        return {.id = 100u + chair,
                .chair = chair,
                .nickname = kNames[chair],
                .gender = chair % 3 ? '1' : '0',
                .beans = 41'150 * (chair + 1)};
    }

    // Gives the player the first four cards; the fifth comes later with message 103. The wait lets
    // the cards reach the hand.
    void deal() {
        game(100, Bytes().zeros(6));
        game(102, Bytes().u8(0).u8(4).array({3, 20, 38, 43}, 4));
        wait(1'200);
    }
    // Step 1 is the bidding, 2 the betting and 3 the opening of the hands; 0 is none of them.
    void step(int number, int chair = kEverybody, int seconds = 8) {
        game(104, Bytes().u8(chair).u32(seconds).u32(number));
    }
    void bid(int chair, int multiple) { game(201, Bytes().u8(chair).u32(multiple)); }
    void banker(int chair, int multiple) { game(105, Bytes().u8(chair).u32(multiple)); }
    void bet(int chair, int multiple) { game(202, Bytes().u8(chair).u32(multiple)); }

    // Builds the record that ends a round: six leading bytes, five hands of five cards, then a
    // result and a score for each chair, in chair order. Chair 2's hand is left at 0, since the
    // own cards are known from the deal.
    void end(Five results, std::initializer_list<std::int32_t> scores) {
        Bytes record = Bytes().u8(0).array({3, 3, 3, 3, 3}, 5);
        for (Five hand :
             {Five{11, 24, 12, 26, 52}, {1, 16, 30, 47, 13}, {0}, {2, 21, 39, 4, 45}, {5, 18, 10, 28, 14}}) {
            record.array(hand, 5);
        }
        record.array(results, 5);
        for (std::int32_t score : scores) record.u32(score);
        game(101, record);
    }

    /// The cards of a row, with 0 for each that lies face down.
    Cards faces(std::string_view holder) {
        // The card list has to be the holder's first child: a missing child or one of another
        // class throws, which fails the test. An empty result means that there is no card at all,
        // not that the cards lie face down.
        Cards seen;
        for (const uiCard* card : dynamic_cast<uiCardList&>(*node(holder).children().at(0)).cards()) {
            seen.push_back(card->getIsBackFace() ? 0 : card->getCardIndex());
        }
        return seen;
    }

    // A position in the list is a location, not a chair, and an empty string stands where no tag
    // is shown.
    std::vector<std::string> bidTags() {
        std::vector<std::string> pictures;
        for (char location : {'0', '1', '2', '3', '4'}) {
            const std::string tag = std::string("tag_qiangzhuang_") + location;
            pictures.push_back(shown(tag) ? image(tag) : "");
        }
        return pictures;
    }
};

TEST(BullBeans, AreShortened) {
    // Up to 99,999 the number stays as it is, and a negative one becomes 0. 123,456 gives 12.3万,
    // and 129,999 rounds to 13万 without a trailing zero. 12,345,678 loses its decimals without
    // being rounded up to 1235, while 99,999,999 becomes 10000万 and not yet 1亿.
    const std::pair<std::int32_t, std::string_view> cases[] = {{-5, "0"},
                                                               {99'999, "99999"},
                                                               {100'000, "10万"},
                                                               {123'456, "12.3万"},
                                                               {129'999, "13万"},
                                                               {999'999, "100万"},
                                                               {1'234'567, "123.5万"},
                                                               {12'345'678, "1234万"},
                                                               {99'999'999, "10000万"},
                                                               {100'000'000, "1亿"},
                                                               {123'456'789, "1.235亿"},
                                                               {999'999'999, "10亿"},
                                                               {2'147'483'647, "21.47亿"}};
    for (const auto& [beans, text] : cases) EXPECT_EQ(DouNiu::ScoreConversion(beans), text);
}

TEST_F(BullTable, PlaysARoundAsABettorAndGetsReadyForTheNext) {
    // 6,000 beans cover a bid of 3 at a base score of 10, so the tap on 2 below is allowed.
    sitWith({0, 1, 3, 4}, 6'000);
    EXPECT_EQ(text("text_dizhu"), "10");
    EXPECT_EQ(text("text_chashuifei"), "8");
    EXPECT_EQ(text("player_2/txt_beans"), "16.5万");
    tap("btn_ready");
    EXPECT_THAT(sent(), ElementsAre(WireMessage{101, 2, ""}));
    status(103, 3, kReady);
    shot("bull-waiting");
    status(103, 3, kPlaying);

    deal();
    step(1);
    wait(400);
    EXPECT_EQ(faces("handCardPanel"), (Cards{3, 20, 38, 43, 0}));
    EXPECT_EQ(faces("porkNode_3"), Cards(5, 0));
    bid(0, 0);
    bid(1, 3);
    bid(3, 2);
    wait(2'000);
    shot("bull-bidding");
    tap("btn_qiang_2");
    EXPECT_THAT(sent(), ElementsAre(WireMessage{100, 201, Bytes().u8(kOwnChair).u32(2).str()}));
    EXPECT_FALSE(shown("qiangzhuangbtn"));
    bid(kOwnChair, 2);
    // The locations 0 to 4 hold chairs 1, 2, 3, 4 and 0; chair 4 has not bid yet.
    EXPECT_THAT(bidTags(), ElementsAre("qiang_3.png", "qiang_2.png", "qiang_2.png", "", "qiang_0.png"));

    banker(1, 3);
    EXPECT_THAT(bidTags(), ElementsAre("qiang_3.png", "", "", "", ""));
    EXPECT_FALSE(shown("qiangzhuang_meng"));
    step(2);
    bet(0, 7);
    bet(3, 20);
    bet(4, 15);
    wait(1'000);
    shot("bull-betting");
    EXPECT_TRUE(shown("tag_zhaungjia_0"));
    EXPECT_EQ(image("player_4/icon_beishu"), "x5.png");
    EXPECT_EQ(image("Node_Coin_2/add_coin"), "bi_x20.png");
    tap("btn_25bei");
    EXPECT_THAT(sent(), ElementsAre(WireMessage{100, 202, Bytes().u8(kOwnChair).u32(25).str()}));
    bet(kOwnChair, 25);

    game(103, Bytes().u8(kOwnChair).u8(5));
    step(3);
    wait(1'000);
    shot("bull-fifth");
    EXPECT_EQ(faces("handCardPanel"), (Cards{3, 20, 38, 43, 5}));
    tap("btn_pinyipin");
    EXPECT_THAT(sent(), ElementsAre(WireMessage{100, 203, Bytes().u8(kOwnChair).str()}));

    sounds();
    // Message 108 names a type without cards. The own one is shown and spoken at once; those of
    // the others are held back until the round ends, as the sounds after end() show.
    for (auto [chair, type] : {std::pair{0, 11}, {1, 0}, {kOwnChair, 9}, {4, 3}}) game(108, Bytes().u8(chair).u8(type));
    EXPECT_THAT(shownOf({"tag_niu_0", "tag_niu_1", "btn_pinyipin"}), ElementsAre("tag_niu_1"));
    game(111, Bytes().u8(3).u8(10).array({2, 21, 39, 17, 6}, 5));
    // The own hand is already known, so these ones must not replace it, and its type is not spoken
    // again.
    game(111, Bytes().u8(kOwnChair).u8(9).array({1, 1, 1, 1, 1}, 5));
    EXPECT_THAT(sounds(), ElementsAre(EndsWith("snd_m_niu_9.ogg"), EndsWith("snd_w_niu_10.ogg")));
    EXPECT_EQ(faces("porkNode_hand"), (Cards{3, 20, 38, 43, 5}));
    wait(500);
    shot("bull-opened");

    end({1, 0, 1, 1, 2}, {750, -4'200, 1'500, 2'400, -450});
    EXPECT_THAT(sounds(), ElementsAre(EndsWith("snd_w_niu_11.ogg"), EndsWith("snd_m_niu_0.ogg"),
                                      EndsWith("snd_niu_ying.ogg"), EndsWith("snd_m_niu_3.ogg")));
    EXPECT_EQ(faces("porkNode_0"), (Cards{1, 16, 30, 47, 13}));
    // end() lists 4 and 45 as the last cards of chair 3, but the hand opened earlier by message
    // 111 stays.
    EXPECT_EQ(faces("porkNode_1"), (Cards{2, 21, 39, 17, 6}));
    wait(750);
    shot("bull-coins");
    EXPECT_NE(text("BitmapFontLabel_win"), "+1500");
    wait(750);
    shot("bull-result");
    EXPECT_EQ(text("BitmapFontLabel_win"), "+1500");
    EXPECT_EQ(text("player_0/BitmapFontLabel_end"), "-4200");
    EXPECT_EQ(text("player_2/BitmapFontLabel_end"), "+2400");

    // A step that comes after the end and before a new deal must not offer a bid.
    step(1);
    game(203, Bytes().u8(0));
    wait(1'600);
    EXPECT_THAT(shownOf({"endPanel", "tag_niu_0", "qiangzhuangbtn", "btn_pinyipin", "img_wait_readly"}),
                ElementsAre("img_wait_readly"));
    EXPECT_THAT(faces("porkNode_0"), IsEmpty());
    // 1,500 + 1,600 ms have passed since the end, so this wait goes to 5,800 ms and the next to
    // 6,100 ms, on either side of the ready that is sent after 6 s.
    wait(2'700);
    EXPECT_THAT(sent(), IsEmpty());
    wait(300);
    EXPECT_THAT(sent(), ElementsAre(WireMessage{101, 2, ""}));
    EXPECT_THAT(shownOf({"img_wait_readly", "img_wait_other"}), ElementsAre("img_wait_other"));
    shot("bull-between");
}

/// Every button that asks the server something stops at its first press: three presses in 0.72 s ask once.
TEST_F(BullTable, AButtonThatAsksTheServerAsksOnceHoweverOftenItIsPressed) {
    sitWith({0});
    const auto pressThrice = [this](std::string_view path) {
        // Taken once, before the first press, since the button may be gone afterwards and the
        // later presses should hit the same spot.
        const engine::Vec2 centre = node(path).worldRect().centre();
        for (int press = 0; press < 3; ++press) {
            engine::Director::shared().touches().tap(centre);
            wait(240);
        }
        return sent();
    };
    EXPECT_THAT(pressThrice("btn_ready"), ElementsAre(WireMessage{101, 2, ""}));
    deal();
    step(1);
    wait(500);
    EXPECT_THAT(pressThrice("btn_qiang_1"), ElementsAre(WireMessage{100, 201, Bytes().u8(kOwnChair).u32(1).str()}));
    banker(0, 1);
    step(2);
    wait(500);
    EXPECT_THAT(pressThrice("btn_10bei"), ElementsAre(WireMessage{100, 202, Bytes().u8(kOwnChair).u32(10).str()}));
    game(103, Bytes().u8(kOwnChair).u8(5));
    EXPECT_THAT(pressThrice("btn_pinyipin"), ElementsAre(WireMessage{100, 203, Bytes().u8(kOwnChair).str()}));

    end({0, 0, 1, 0, 0}, {-100, 0, 200, -100, 0});
    // Goes past the automatic ready at 6 s, which the next line then discards, so that it does not
    // mix with the change of table.
    wait(6'100);
    sent();
    tap("btn_menu_Stretch");
    const auto changes = pressThrice("btn_change_niuniu");
    EXPECT_EQ(std::ranges::count(changes, WireMessage{101, 1, Bytes().u8(0).str()}), 1);
    status(kUserId, kOwnChair, kSeated);
    tap("btn_change_niuniu");
    EXPECT_THAT(sent(), Contains(WireMessage{101, 1, Bytes().u8(0).str()}))
        << "the new seat lets the player change again";
}

/// The bets come where the bids were. A tap aimed at a bid that lands on a bet, because the bets have just come,
/// places nothing; a moment later the bets take taps.
TEST_F(BullTable, BetsThatComeWhereTheBidsWereTakeNoTapAtFirst) {
    sitWith({0});
    deal();
    step(1);
    wait(2'000);
    banker(0, 2);
    step(2);
    wait(100);
    tap("btn_25bei");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(shown("beishubtn"));
    wait(300);
    tap("btn_25bei");
    EXPECT_THAT(sent(), ElementsAre(WireMessage{100, 202, Bytes().u8(kOwnChair).u32(25).str()}));
}

/// When the clock of a step runs out, or the server decides for the player, the player has nothing left to decide.
TEST_F(BullTable, TheButtonsOfAStepGoTheMomentTheStepIsOverForThePlayer) {
    // Each ending is a function that runs later in the loop, after a new deal has given it a fresh
    // step. The clock is set to 3 s, and 500 + 2,600 ms goes just past it.
    const std::pair<std::string_view, std::function<void()>> bidEnds[] = {
        {"the clock shows 00", [this] { wait(2'600); }},
        {"the server bids for the player", [this] { bid(kOwnChair, 0); }},
        {"the banker is chosen", [this] { banker(0, 1); }},
    };
    const std::pair<std::string_view, std::function<void()>> betEnds[] = {
        {"the clock shows 00", [this] { wait(2'600); }},
        {"the server bets for the player", [this] { bet(kOwnChair, 5); }},
    };
    sitWith({0});
    for (const auto& [how, ends] : bidEnds) {
        deal();
        step(1, kEverybody, 3);
        wait(500);
        ASSERT_TRUE(shown("qiangzhuangbtn")) << how;
        ends();
        EXPECT_FALSE(shown("qiangzhuangbtn")) << how;
    }
    for (const auto& [how, ends] : betEnds) {
        deal();
        banker(0, 1);
        step(2, kEverybody, 3);
        wait(500);
        ASSERT_TRUE(shown("beishubtn")) << how;
        ends();
        EXPECT_FALSE(shown("beishubtn")) << how;
    }
    EXPECT_THAT(sent(), IsEmpty());
}

/// A cut just after the end of a round loses what the server says after it; the scores that it sent are shown.
TEST_F(BullTable, TheNamePlatesShowEveryScoreThatComesAndTheRecordAtTheLogon) {
    sitWith({1});
    deal();
    scores({.id = 101, .chair = 1, .beans = 99'999});
    scores({.beans = 123'456});
    // The record's scores are not added to the beans: 123,456 + 750 would read 12.4万, and the
    // plate has to keep 12.3万.
    end({1, 0, 0, 0, 0}, {0, -750, 750, 0, 0});
    EXPECT_EQ(text("player_0/txt_beans"), "99999");
    EXPECT_EQ(text("player_1/txt_beans"), "12.3万");

    m_gameServer.drop();
    untilSent(m_gameServer, 1, 2);
    comes({.chair = kOwnChair, .beans = 150'000});
    fromServer(1, 102);
    EXPECT_EQ(text("player_1/txt_beans"), "15万");
}

/// A server need not say that the ready players now play: the round's start and the clearing after it take the marks.
TEST_F(BullTable, TakesTheReadyMarksDownWhenARoundBeginsAndWhenItIsCleared) {
    const std::vector<std::string> marks = {"tag_ready_1", "tag_ready_2", "tag_ready_4"};
    sitWith({0, 3});
    for (int chair : {0, 3}) status(100 + chair, chair, kReady);
    status(kUserId, kOwnChair, kReady);
    ASSERT_EQ(shownOf(marks), marks);
    deal();
    EXPECT_THAT(shownOf(marks), IsEmpty());

    end({0, 0, 1, 0, 0}, {-100, 0, 200, -100, 0});
    status(100, 0, kReady);
    EXPECT_THAT(shownOf(marks), ElementsAre("tag_ready_4"));
    // Past the clearing at 3 s, which takes even a mark that was set after the end.
    wait(3'100);
    EXPECT_THAT(shownOf(marks), IsEmpty());
}

TEST_F(BullTable, OffersOnlyTheBidsThatThePlayerCanCover) {
    sitWith({0});
    deal();
    const auto highestBid = [this] {
        // A new step makes the client judge the buttons again with the current beans. Bid 1 is
        // taken for granted, and the search stops at the first higher one that is not enabled.
        step(1, kOwnChair);
        int highest = 1;
        while (highest < 4 && enabled("btn_qiang_" + std::to_string(highest + 1))) ++highest;
        return highest;
    };
    // A bid needs 200 base scores for each multiple: at a base of 10 that is 4,000 beans for 2,
    // 6,000 for 3 and 8,000 for 4.
    for (auto [beans, highest] : {std::pair{3'999, 1}, {4'000, 2}, {6'000, 3}, {7'999, 3}, {8'000, 4}}) {
        scores({.beans = beans});
        EXPECT_EQ(highestBid(), highest) << beans;
    }

    // 400 * 10,000,000 is 4,000,000,000, above the signed limit of 2,147,483,647. Wrapped round it
    // would be negative, and any number of beans would seem to cover it.
    game(204, Bytes().zeros(5).u32(10'000'000).zeros(18));
    EXPECT_EQ(highestBid(), 1) << "400 base scores do not fit 32 bits";
    game(204, Bytes().zeros(27));
    status(kUserId, kOwnChair, kLeft);
    EXPECT_EQ(highestBid(), 1) << "without the own record";

    step(0);
    step(1, 0);
    EXPECT_FALSE(shown("qiangzhuangbtn")) << "another chair's step";
}

TEST_F(BullTable, ALightGoesRoundEqualBiddersUntilTheBettingBegins) {
    sitWith({0, 1, 3});
    deal();
    // Chairs 0, 1 and 2 are equal at 0. Chair 3 has not bid, so its plate stays dark while the
    // light goes over 0, 1, 2 and back to 0.
    for (int chair : {0, 1, kOwnChair}) bid(chair, 0);
    banker(kOwnChair, 0);

    const std::vector<std::string> lights = {"player_4/player_bg", "player_0/player_bg", "player_1/player_bg",
                                             "player_2/player_bg"};
    wait(100);
    for (int turn : {0, 1, 2, 0}) {
        wait(200);
        EXPECT_THAT(shownOf(lights), ElementsAre(lights[turn]));
    }
    shot("bull-tie");

    step(2);
    wait(2'000);
    shot("bull-banker");
    EXPECT_THAT(shownOf(lights), IsEmpty());
    // The banker's multiple of 0 is shown as 1.
    EXPECT_THAT(bidTags(), ElementsAre("", "qiang_1.png", "", "", ""));
    EXPECT_THAT(shownOf({"qiangzhuang_meng", "beishubtn", "tag_zhaungjia_1", "Image_white_xiazhu"}),
                ElementsAre("tag_zhaungjia_1", "Image_white_xiazhu"));

    end({0, 0, 1, 0, 0}, {0, 0, 0, 0, 0});
    // A score of 0 is shown with the label for a loss, although the result sent for the chair is
    // 1.
    EXPECT_THAT(shownOf({"BitmapFontLabel_win", "BitmapFontLabel_lose"}), ElementsAre("BitmapFontLabel_lose"));
    EXPECT_EQ(text("BitmapFontLabel_lose"), "-0");
}

/// The clearing 3 s after a round and the ready 6 s after it belong to that round.
TEST_F(BullTable, WhatTheEndOfARoundLeftToDoIsCalledOffWhenTheServerMovesOn) {
    sitWith({0, 1});
    deal();
    const std::pair<std::string_view, std::function<void()>> moves[] = {
        {"the next round", [this] { deal(); }},
        {"a watched round",
         [this] {
             game(110, Bytes().u8(2).u32(10).u8(0).zeros(5).array({3, 3, 3}, 5));
         }},
        {"a rebuilt round",
         [this] {
             game(107, Bytes().u8(2).u8(0).u8(0).u16(10).zeros(10).array({3, 3, 3}, 5));
         }},
    };
    for (const auto& [move, makeIt] : moves) {
        end({1, 0, 0, 0, 0}, {100, -100, 0, 0, 0});
        wait(1'000);
        makeIt();
        // 1,000 + 5,500 ms passes both the clearing at 3 s and the ready at 6 s. A clearing left
        // over would have taken the five covered cards, and a ready would be among the sent
        // messages.
        wait(5'500);
        EXPECT_THAT(sent(), IsEmpty()) << move;
        EXPECT_EQ(faces("porkNode_0"), Cards(5, 0)) << move;
    }
}

TEST_F(BullTable, TheLightOfATieGoesOutWhenTheNextRoundBegins) {
    sitWith({0, 1});
    deal();
    for (int chair : {0, 1}) bid(chair, 0);
    banker(0, 0);
    wait(500);
    const std::vector<std::string> lights = {"player_4/player_bg", "player_0/player_bg"};
    ASSERT_THAT(shownOf(lights), SizeIs(1));

    // The round ends without a betting step, so it is not step 2 that puts the light out here.
    end({1, 0, 0, 0, 0}, {100, -100, 0, 0, 0});
    deal();
    EXPECT_THAT(shownOf(lights), IsEmpty());
    EXPECT_FALSE(shown("qiangzhuang_meng"));
}

TEST_F(BullTable, StopsAtTheOwnChairWhenThePlayerIsBroke) {
    sitWith({0, 4});
    deal();
    scores({.beans = 500});
    // The results are shown chair by chair and stop at the own chair 2: chair 0 at location 4 gets
    // its score, chair 4 at location 3 does not. Even 7 s later no ready has been sent, and the
    // player is left with a message to confirm.
    end({1, 0, 0, 0, 1}, {100, 0, -200, 0, 100});
    wait(1'000);
    shot("bull-broke");
    EXPECT_EQ(faces("porkNode_hand"), (Cards{3, 20, 38, 43, 0})) << "the fifth card never came";
    wait(6'000);
    EXPECT_THAT(shownOf({"player_4/BitmapFontLabel_end", "player_3/BitmapFontLabel_end"}),
                ElementsAre("player_4/BitmapFontLabel_end"));
    tap("btn_tip_comfirm");
    untilScene(SCENE_BASE, 100);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(BullTable, ASpectatorSeesTheRoundButIsOfferedNothing) {
    sitWith({0, 1, 4});
    // After the base score of 50 comes the banker, chair 0, then a multiple and a state for each
    // chair. Chair 0 is at location 4, and its multiple of 0 is shown as qiang_1.png; chair 1 at
    // location 0 has bet 10.
    game(110, Bytes().u8(3).u32(50).u8(0).array({0, 10, 0, 25, 5}, 5).array({3, 3, 0, 3, 0}, 5));
    step(1);
    wait(500);
    EXPECT_EQ(text("text_dizhu"), "50");
    EXPECT_THAT(bidTags(), ElementsAre("", "", "", "", "qiang_1.png"));
    EXPECT_EQ(image("player_0/icon_beishu"), "x10.png");
    EXPECT_EQ(faces("porkNode_0"), Cards(5, 0));
    EXPECT_THAT(faces("porkNode_1"), IsEmpty()) << "nobody sits there";
    EXPECT_THAT(faces("porkNode_2"), IsEmpty()) << "not in the round";

    end({1, 0, 0, 0, 0}, {100, -100, 0, 0, 0});
    EXPECT_THAT(shownOf({"tag_zhaungjia_4", "qiangzhuangbtn", "endPanel"}), ElementsAre("tag_zhaungjia_4"));
    untilSent(m_gameServer, 101, 2);
}

TEST_F(BullTable, RebuildsTheRoundAfterALostConnection) {
    sitWith({1, 3});
    deal();
    for (int chair : {1, 3}) bid(chair, 2);
    banker(3, 2);
    m_gameServer.drop();
    untilSent(m_gameServer, 1, 2);
    EXPECT_THAT(shownOf({"player_0", "qiangzhuang_meng"}), IsEmpty());

    comes({.chair = kOwnChair, .status = kPlaying});
    for (int chair : {1, 3}) comes(neighbour(chair));
    // Chair 3 is the banker, so its 2 in the list is the bid and not a bet, and player_2 shows no
    // icon_beishu. The own bet is the 5, at location 1.
    game(107, Bytes().u8(3).u8(3).u8(0).u16(20).array({0, 15, 5, 2, 0}, 5).zeros(5).array({0, 3, 3, 3, 0}, 5));
    wait(500);
    EXPECT_THAT(bidTags(), ElementsAre("", "", "qiang_2.png", "", ""));
    EXPECT_THAT(shownOf({"tag_zhaungjia_2", "btn_pinyipin", "player_1/icon_beishu", "player_2/icon_beishu"}),
                ElementsAre("tag_zhaungjia_2", "btn_pinyipin", "player_1/icon_beishu"));
    EXPECT_EQ(faces("porkNode_0"), Cards(5, 0));
}

TEST_F(BullTable, SurvivesMessagesThatMakeNoSense) {
    sitWith({0});
    game(100, Bytes().zeros(6));
    // The fifth card comes before the first four, and nothing may enter the hand.
    game(103, Bytes().u8(kOwnChair).u8(5));
    EXPECT_THAT(hand(), IsEmpty());

    for (int sub : {108, 111, 201, 105, 202, 205}) game(sub, Bytes().u8(200).zeros(6));
    game(107, Bytes().u8(2).u8(9).zeros(18));
    // 20 bytes, where a full record has 1 + 5 + 25 + 5 + 20 = 56.
    game(101, Bytes().zeros(20));
    step(2, kEverybody, 0);
    step(2, kEverybody, -1);
    // The count claims 250 cards where four follow; those four are still dealt.
    game(102, Bytes().u8(0).u8(250).array({1, 2, 3, 4}, 4));
    wait(2'000);
    EXPECT_EQ(faces("handCardPanel"), (Cards{1, 2, 3, 4, 0}));
}

TEST_F(BullTable, ChangesTableOnlyBetweenRounds) {
    sitWith({0});
    deal();
    tap("btn_menu_Stretch");
    tap("btn_change_niuniu");
    EXPECT_TRUE(shown("ChangeTableTipsPanel"));
    tap("btn_Rule_Type");
    shot("bull-menus");
    EXPECT_THAT(sent(), IsEmpty());

    end({1, 0, 0, 0, 0}, {100, 0, -100, 0, 0});
    tap("btn_change_niuniu");
    EXPECT_THAT(shownOf({"player_4", "endPanel", "Img_Rule_Type"}), IsEmpty());
    // Longer than the 6 s after which the round that just ended would have sent a ready.
    wait(7'000);
    EXPECT_THAT(sent(), ElementsAre(Field(&WireMessage::main, 2), WireMessage{101, 1, Bytes().u8(0).str()}))
        << "and no ready for the table that was left";
    // The ready clock runs out while the new table's answer is still awaited, which silence then ends.
    untilScene(SCENE_BASE, 15'000);
}

TEST_F(BullTable, LeavesAPublicRoundWithoutAWord) {
    sitWith({0});
    deal();
    tap("btn_Back");
    shot("bull-leave");
    EXPECT_EQ(image("img_white"), "xianzaitui.png");
    // Closes the question without leaving, so the second try starts from the table again.
    tap("btn_exit_leave");
    tap("btn_Back");
    tap("btn_exit_comfirm");
    untilScene(SCENE_BASE, 100);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(m_gameServer.connected());
}

TEST_F(BullTable, SitsDownInAPrivateRoomByPasswordAndOwnsUpToFleeingADuel) {
    logIn();
    listRoom(kKindBullPrivate, 1, "");
    endList();
    // Filled in directly before the scene is entered, since the request for a seat is built from
    // the table number and the password kept here.
    GameDataCache& session = *GameDataCache::sharedCache();
    session.m_iKindId = kKindBullPrivate;
    session.m_iPrivateTable = 12;
    session.m_iRoomRule = 3;
    session.set_roomId("880012");
    session.set_gamePsd("4321");
    ISceneFlow::goScene(SCENE_BASE, SCENE_DOUNIU);
    untilSent(m_gameServer, 1, 2);

    comes({});
    fromServer(1, 102);
    EXPECT_EQ(sent().at(0), (WireMessage{2, 5, Bytes().u16(12).u16(0xFFFF).u8(4).raw("4321").str()}));
    EXPECT_EQ(text("Text_Id_Info"), "ID:880012");
    EXPECT_FALSE(enabled("btn_change_niuniu"));
    // These four bytes are GBK; the label must show them as two Chinese characters.
    fromServer(2, 103, "\xc2\xfa\xc1\xcb");
    EXPECT_EQ(text("tipLabel"), "满了");

    status(kUserId, kOwnChair, kSeated);
    comes(neighbour(0));
    deal();
    tap("btn_Back");
    shot("bull-private");
    EXPECT_EQ(image("img_white"), "sirenqiangtui.png");
    tap("btn_exit_comfirm");
    // Leaving a private room is told to the server, unlike leaving a public round, and the session
    // gives up its table number with it.
    EXPECT_THAT(sent(), ElementsAre(WireMessage{2, 4, ""}));
    EXPECT_EQ(session.m_iPrivateTable, -1);
}

}  // namespace

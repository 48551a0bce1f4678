/*
 * Plays the login server by hand to drive the lobby's ranking, invitation and exchange code pages,
 * and checks both what they show and what they ask for. Each test logs in, taps its way to a page
 * and then feeds in replies built field by field. An empty m_loginServer.take() after a step means
 * that the step asked for nothing.
 */
#include "tests/lobby/ScriptedLobby.h"

namespace {

using testing::IsEmpty;

class FriendPages : public ScriptedLobby {
protected:
    // The score of 3,000,000,000 does not fit a signed 32-bit number, so a label that reads it as
    // one would show a negative value.
    void rank(int place, char gender = '1') {
        reply(221, Bytes().u16(place).u8(gender).u32(3'000'000'000).zeros(4).text("\xC0\xCF\xCD\xF5", 32));
    }
    void endRanks(int total, int rows, int own) {
        reply(222, Bytes().u32(total).u32(rows).u32(own).zeros(4).text("08:00", 64));
    }

    // Takes both requests that follow the tap, so neither is left over for a later check of an
    // empty queue.
    void openInvitations() {
        logIn();
        configure("tg:1");
        tap("btn_invite");
        untilRequest(204);
        EXPECT_EQ(untilRequest(208), Bytes().u32(kUserId).str());
    }

    // Ten rows are sent whatever the count, so the count alone decides how many show. Row 9
    // carries 50 + 9 = 59 coins, and its name of 3 * 9 + 1 = 28 letters still fits the 32 bytes.
    void listFriends(std::uint32_t userId, int count) {
        Bytes bytes = Bytes().u32(userId).u32(1250).u32(25).u16(count).u16(0);
        for (int row = 0; row < 10; ++row) bytes.u16(50 + row);
        for (int row = 0; row < 10; ++row) bytes.text(std::string(3 * row + 1, 'n'), 32);
        reply(209, bytes.zeros(128));
    }

    void enterCode(std::string_view code) {
        type("Image_12", code);
        tap("btn_exchange2_expand");
    }
};

TEST_F(FriendPages, ALongRankingStopsPastFiftyAndEachPageIsAskedForOnce) {
    logIn();
    tap("btn_rankinglist");
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(untilRequest(220), Bytes().u32(page).u32(kUserId).str());
        rank(page == 1 ? 3 : page + 2, '0');
        tap("ListView_rankinglist/Text_name");
        EXPECT_THAT(m_loginServer.take(), IsEmpty());
        // The own place is 77 with page 1 and 0 afterwards, and the label must keep the 77. By
        // these counts three pages make 60 rows, past 50, so the last tap asks for nothing
        // although the total is 120.
        endRanks(120, 20, page == 1 ? 77 : 0);
        tap("ListView_rankinglist/Text_name");
    }
    EXPECT_THAT(m_loginServer.take(), IsEmpty());

    EXPECT_EQ(text("ListView_rankinglist/Text_name"), "老王");
    EXPECT_EQ(text("ListView_rankinglist/Text_joybeans"), "3000000000");
    EXPECT_EQ(image("ListView_rankinglist/Image_head"), "player04.png");
    EXPECT_EQ(image("ListView_rankinglist/Image_ranking"), "paihang_15.png");
    EXPECT_EQ(text("ListView_rankinglist/Text_ranking"), "4") << "a medal hides the number";
    EXPECT_EQ(text("personNode/Text_ranking"), "77");
    EXPECT_EQ(text("Text_updatetime"), "08:00");
}

TEST_F(FriendPages, LateRowsAndUnknownRankingAnswersChangeNothing) {
    logIn();
    rank(1);
    reply(316, Bytes().zeros(4).u8(1));
    reply(316, Bytes().zeros(4).u8(2));
    tap("btn_rankinglist");
    EXPECT_EQ(node("ListView_rankinglist").childCount(), 0u);
    tap("btn_outranking");
    EXPECT_EQ(untilRequest(314), Bytes().u32(kUserId).u8(0).str());
    reply(315, Bytes().u16(-1).zeros(4));
    EXPECT_EQ(tip(), "目前暂不能修改！");
    EXPECT_TRUE(shown("btn_outranking"));
}

TEST_F(FriendPages, OnlyTheOwnFriendsAreListedAndAShorterListLeavesNoOldRows) {
    openInvitations();
    listFriends(kUserId + 1, 3);
    EXPECT_TRUE(shown("invitePanel"));
    listFriends(kUserId, 10);
    shot("invitation-friends");
    EXPECT_EQ(text("Text_friendnum"), "25");
    EXPECT_EQ(text("Text_coinnum"), "1250");
    EXPECT_EQ(text("Text_coin_9"), "59");
    listFriends(kUserId, 1);
    EXPECT_TRUE(shown("recordPanel_0") && !shown("recordPanel_1"));
    // The reply still names 25 friends, yet with no rows the label has to read 0.
    listFriends(kUserId, 0);
    EXPECT_EQ(text("Text_friendnum"), "0");
    EXPECT_TRUE(shown("invitePanel"));
}

TEST_F(FriendPages, ACodeIsCheckedBeforeItIsSent) {
    openInvitations();
    reply(205, Bytes().u32(kUserId + 1).u16(0).zeros(128));
    EXPECT_FALSE(shown("Image_12"));
    reply(205, Bytes().u32(kUserId).u16(0).zeros(128));

    enterCode("007");
    EXPECT_EQ(tip(), "您输入的兑换码不对哦，请重新输入！");
    enterCode("12a");
    EXPECT_EQ(messageBox(), "话费码中含有非法字符");
    tap("btn_msg_confirm");
    EXPECT_THAT(m_loginServer.take(), IsEmpty());

    // Each code waits for its answer before the next can be asked about.
    for (const auto& [typed, sent] :
         {std::pair{"", 0u}, {"3000000000", 3'000'000'000u}, {"4294967304", 0xFFFF'FFFFu}}) {
        // An empty code goes out as 0. 4294967304 is 2^32 + 8 and goes out as the largest 32-bit
        // value instead of wrapping round to 8.
        enterCode(typed);
        EXPECT_EQ(untilRequest(206).substr(0, 8), Bytes().u32(kUserId).u32(sent).str());
        reply(207, Bytes().u32(kUserId).zeros(12).u16(5).text("\xB4\xED", 128));
        EXPECT_EQ(messageBox(), "错");
        tap("btn_msg_confirm");
    }
}

}  // namespace

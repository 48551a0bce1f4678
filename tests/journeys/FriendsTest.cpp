/*
 * Checks the ranking list and the invitation codes from the lobby's buttons, with the practice
 * server's accounts and calendar changed behind the client's back. The tests press buttons and
 * read the labels, while they add beans, skip days or drop connections on the server between the
 * presses.
 */
#include "runtime/platform/NotifyIds.h"
#include "tests/journeys/Journey.h"
#include "tools/practice/PracticeServer.h"

namespace {

constexpr std::uint32_t kFirstId = practice::Accounts::kFirstId;

class Friends : public Journey {
protected:
    // A tap runs a single frame; the 100 ms after it leave time for the server's answer to reach
    // the screen.
    void press(std::string_view button) {
        tap(button);
        wait(100);
    }

    std::vector<engine::Node*> ranks() { return node("ListView_rankinglist").children(); }
};

TEST_F(Friends, TheRankingComesInThreePagesAndStartsOverOnTheNextVisit) {
    until("btn_invite");
    press("btn_rankinglist");
    shot("ranking");
    // The size is checked before each press, so 20 grows to 40, then to 50, and the press at 50
    // adds nothing.
    for (const std::size_t rows : {20, 40, 50, 50}) {
        ASSERT_EQ(ranks().size(), rows);
        press("ListView_rankinglist/personPanel");
    }
    // Ranks count from 1 and rows from 0, so rank 1 is row 0.
    const int ownRank = std::stoi(text("personNode/Text_ranking"));
    EXPECT_EQ(ranks().at(ownRank - 1)->get("Text_joybeans").text(), text("personNode/Text_joybeans"));
    EXPECT_EQ(ranks().back()->get("Text_ranking").text(), "50");

    notify(QX_NOTIFY_ID_BACK_KEY);
    press("btn_rankinglist");
    EXPECT_EQ(ranks().size(), 20u);
    EXPECT_EQ(image("ListView_rankinglist/Image_ranking"), "paihang_06.png");
}

TEST_F(Friends, LeavingAndJoiningTheRankingCountFromTheNextDay) {
    until("btn_invite");
    practiceServer().accounts().addBeans(kFirstId, 100'000'000);
    // The ranking must be open when this is called, as it is closed and opened again to fetch a
    // new list. The first row is known by its beans: 20000 and the 100000000 added above.
    const auto isFirstAfterDays = [&](int days) {
        practiceServer().schedule().skipDays(days);
        press("btn_back_ranking");
        press("btn_rankinglist");
        return text("ListView_rankinglist/Text_joybeans") == "100020000";
    };
    press("btn_rankinglist");
    press("btn_outranking");
    EXPECT_EQ(text("lbl_tips"), "出榜成功！明日您将不会出现在最新的榜单中。");
    EXPECT_TRUE(shown("Image_outRanking"));
    shot("ranking-left");
    EXPECT_TRUE(isFirstAfterDays(0));
    EXPECT_FALSE(isFirstAfterDays(1));

    press("btn_inranking");
    EXPECT_EQ(text("lbl_tips"), "入榜成功！明日您将会出现在最新的榜单中。");
    EXPECT_FALSE(isFirstAfterDays(0));
    EXPECT_TRUE(isFirstAfterDays(1));
}

TEST_F(Friends, ACodeIsTakenOnceAndItsOwnerSeesTheFriend) {
    practice::Accounts& accounts = practiceServer().accounts();
    const std::string password(32, 'a');
    // Created before the first step launches the client, so the inviter has the first id and the
    // player the next one, kFirstId + 1.
    accounts.create({.name = "inviter", .nickname = "老王"}, password);
    until("btn_invite");
    press("btn_invite");
    shot("invitation");
    EXPECT_EQ(text("Text_telcharge"), "100002");
    EXPECT_EQ(text("Text_coinpreperson"), "10金豆");
    press("btn_invite2_expand");
    shot("invitation-share");
    press("btn_close_extend");

    // A copy from before the exchange, to measure the gain of 10 against.
    const practice::Account before = accounts.find(kFirstId + 1).value();
    type("Image_12", "555");
    press("btn_exchange2_expand");
    EXPECT_EQ(text("lbl_tips"), "您输入的兑换码不对哦，请重新输入！");
    type("Image_12", "100001");
    press("btn_exchange2_expand");
    EXPECT_EQ(text("lbl_tips"), "兑换成功！您已获得话费奖励，请去兑换中心兑换。");
    EXPECT_EQ(accounts.find(before.id)->goldBeans, before.goldBeans + 10);
    press("btn_back_expand");
    press("btn_invite");
    EXPECT_FALSE(shown("Image_12"));

    // The stored login now names the inviter. Closing the connections makes the client log in
    // again, this time with it.
    java().store("KW_DATA_CUR_NAME", "inviter");
    java().store("KW_DATA_CUR_KEY", password);
    for (practice::Peer& peer : practiceServer().login().listener().peers()) peer.close();
    until("btn_msg_confirm");
    press("btn_msg_confirm");
    press("btn_back_expand");
    until([&] { return text("userName") == "inviter"; });
    press("btn_invite");
    EXPECT_EQ(text("Text_name_0"), before.nickname);
    EXPECT_EQ(text("Text_coinnum"), "10");
}

}  // namespace

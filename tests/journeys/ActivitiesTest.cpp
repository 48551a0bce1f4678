/*
 * Plays through the activities panel: a card lottery with its downloads, prizes and records, and
 * the pages that open in a web view. SetUp() brings each test to the loaded list, from which the
 * helpers open the lottery, turn a card or fetch a page. Games, beans and pages come from the
 * practice server in the same process, so a test can prepare the first and check the others.
 */
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/http/HttpClient.h"
#include "runtime/platform/NotifyIds.h"
#include "tests/journeys/Journey.h"
#include "tools/practice/PracticeServer.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Activities : public Journey {
protected:
    void SetUp() override {
        until("marqueeText");
        tap("btn_activity");
        // The list is there only once the loading text has gone; a tap before that would find no
        // entry.
        untilGone("Text_loading");
    }

    void openLottery() {
        tap("btn_checkmoredetail");
        until("Award_Panel");
    }

    /// Turns a card and dismisses the result. Gives the beans won.
    int draw() {
        tap("img_card_3");
        // Whether a card wins is not known beforehand, so either panel ends the wait. It has to be
        // tapped away before the next card can be turned.
        until([&] { return shown("getAward_panel") || shown("Nothing_panel"); });
        const bool won = shown("getAward_panel");
        shot(won ? "prize" : "no-prize");
        // Reads the digits at the start of the prize's name and ignores the words after them, so a
        // name such as "500欢乐豆" would give 500.
        const int beans = won ? std::stoi(text("Text_PrizeName")) : 0;
        tap(won ? "getAward_panel" : "Nothing_panel");
        return beans;
    }

    /// The page at the address that the web view was last given.
    std::string openedPage() {
        std::string address;
        // Goes through the calls that the host has received and keeps the last web address among
        // them, so an earlier page does not get in the way.
        for (const JavaCall& call : java().takeCalls()) {
            const auto* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
            if (text && text->starts_with("http://")) address = *text;
        }
        std::string page;
        // The reply arrives later and is written into a local variable, so the wait has to come
        // before the return.
        engine::HttpClient::shared().get({address}, node("activityNode"),
                                         [&](const auto& reply) { page = reply.body; });
        wait(100);
        return page;
    }
};

TEST_F(Activities, ALotteryFromItsFirstDownloadToPrizesAndRecords) {
    // Three draws are free and three games earn one more: 31 games give 10, which makes 13, and
    // the game left over shows as 1/3.
    constexpr int kGames = 31;
    for (int game = 0; game < kGames; ++game) {
        practiceServer().accounts().recordGame(practice::Accounts::kFirstId, 997, practice::GameOutcome::kWon, 0);
    }
    shot("activities");
    openLottery();
    EXPECT_EQ(text("Text_LeftCount") + " " + text("Text_count") + text("Text_maxCount"), "13 1/3");
    wait(1500);
    shot("lottery");

    int beans = 20000;
    int prizes = 0;
    // Uses up each draw and keeps its own account of the beans, which the lobby's balance has to
    // match at the end.
    for (int left = 13; left > 0; --left) {
        const int won = draw();
        beans += won;
        prizes += won > 0;
    }
    EXPECT_EQ(text("beanNum"), std::to_string(beans));
    EXPECT_THAT(image("img_card_3"), EndsWith("/fu_0.png"));
    tap("img_card_1");
    EXPECT_EQ(text("lbl_tips"), "您暂无抽奖次数，快去玩游戏吧！");
    wait(2000);

    // A page holds six records, so 7 to 12 prizes fill exactly two. With 8 prizes, the second page
    // shows 2.
    ASSERT_TRUE(prizes > 6 && prizes <= 12) << "the seed is meant to fill two pages";
    tap("btn_activity_record");
    until("ActivityNextPage");
    shot("prize-records");
    tap("ActivityNextPage");
    until([&] { return text("activitydetail/Text_page") == "2/2"; });
    EXPECT_EQ(std::ranges::count(texts(), "已到账"), prizes - 6);
}

TEST_F(Activities, ASecondVisitDownloadsOnlyWhatIsMissing) {
    openLottery();
    notify(QX_NOTIFY_ID_BACK_KEY);
    EXPECT_TRUE(shown("lobbyPanel"));

    const std::string folder = engine::Files::shared().writablePath();
    // Setting the file's time back an hour marks it: a fresh download would give it a new time.
    // The other picture is deleted, so it has to be fetched again.
    const auto longAgo = std::filesystem::last_write_time(folder + "lucky_bg.png") - std::chrono::hours(1);
    std::filesystem::last_write_time(folder + "lucky_bg.png", longAgo);
    std::filesystem::remove(folder + "fu_4.png");

    tap("btn_activity");
    untilGone("Text_loading");
    openLottery();
    EXPECT_TRUE(std::filesystem::last_write_time(folder + "lucky_bg.png") == longAgo);
    EXPECT_TRUE(std::filesystem::exists(folder + "fu_4.png"));
    draw();
    // No games were recorded here, so the three free draws are down to two.
    EXPECT_EQ(text("Text_LeftCount"), "2");
}

TEST_F(Activities, WebPagesOpenSignedAndStepBack) {
    openLottery();
    tap("btn_activity_introduction");
    EXPECT_THAT(openedPage(), HasSubstr("8888欢乐豆"));
    shot("lottery-introduction");
    notify(QX_NOTIFY_ID_WEB_PAGE);
    // The same button switches from the board to the other page and back again.
    tap("btn_activity_info");
    EXPECT_FALSE(shown("Award_Panel"));
    tap("btn_activity_info");
    EXPECT_TRUE(shown("Award_Panel"));
    tap("btn_activity_back_detail");

    // The entries have the same names inside, so the second gets a name of its own by which its
    // button can be reached.
    node("ListView_activety").children().at(1)->setName("second");
    tap("second/btn_checkmoredetail");
    EXPECT_THAT(openedPage(), HasSubstr("打拱学堂"));
    EXPECT_FALSE(shown("Panel_item"));
    tap("btn_back_acvity");
    EXPECT_TRUE(shown("lobbyPanel"));
}

/// Where no browser opens, the host says so: the mark that waits for the page goes, and the list or the board is back.
TEST_F(Activities, APageThatTheHostCannotOpenIsNotWaitedFor) {
    // The failure is tried in both places where a page can be waited for, first in the list and
    // then in the lottery, as each has its own mark to take away.
    node("ListView_activety").children().at(1)->setName("second");
    tap("second/btn_checkmoredetail");
    ASSERT_TRUE(shown("activityLayer/webPageHint"));
    notify(QX_NOTIFY_ID_WEB_PAGE, kIndexFailed);
    EXPECT_FALSE(shown("activityLayer/webPageHint"));
    EXPECT_TRUE(shown("second/btn_checkmoredetail"));
    EXPECT_EQ(text("lbl_tips"), "未能打开网页");

    openLottery();
    tap("btn_activity_introduction");
    ASSERT_TRUE(shown("activitydetail/webPageHint"));
    notify(QX_NOTIFY_ID_WEB_PAGE, kIndexFailed);
    shot("lottery-not-opened");
    EXPECT_FALSE(shown("activitydetail/webPageHint"));
    EXPECT_TRUE(shown("Award_Panel"));
    tap("btn_activity_back_detail");
    EXPECT_TRUE(shown("ListView_activety"));
}

}  // namespace

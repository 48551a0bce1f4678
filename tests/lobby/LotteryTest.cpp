/*
 * Drives the lottery of an activity against two servers: the scripted login server sends the
 * activity, its counters and the outcome of a draw, and a local web host supplies the pictures.
 * choose() lists one activity and asks for its details, details() answers with picture names and
 * counters, and the board opens once the files have come. A tap on a card then asks for a draw,
 * which result() answers.
 */
#include <filesystem>

#include "engine/base/Files.h"
#include "runtime/platform/NotifyIds.h"
#include "tests/lobby/ScriptedLobby.h"
#include "tools/practice/core/WebServer.h"

namespace {

using testing::EndsWith;
using testing::IsEmpty;

constexpr int kActivity = 42;
// The tests send 1 for an activity that has not begun and 3 for one that is over.
constexpr int kRunning = 2;

/// The web host answers every name with the practice lottery's file of that name, or else with a card.
class Lottery : public ScriptedLobby {
protected:
    void SetUp() override {
        m_web.get("/", [this](const practice::WebRequest& request) -> practice::WebReply {
            if (request.path == m_strBrokenPath) return {practice::WebReply::kNotFound, "not found"};
            const std::string folder = engine::packageBesideProgram() + "practice";
            const auto file = engine::readFile(folder + request.path);
            return {practice::WebReply::kOk, file ? *file : engine::readFile(folder + "/fu_1.png").value()};
        });
        m_web.start();
        logIn();
        tap("btn_activity");
    }

    std::string address(std::string_view rest) const { return m_web.address() + '/' + std::string(rest); }

    void breakPath(std::string path) {
        const std::scoped_lock lock(m_lock);
        m_strBrokenPath = std::move(path);
    }

    void choose(int state = kRunning) {
        reply(351, Bytes().u16(0).u16(1).u16(2).u16(state).u32(kActivity).zeros(150).text(address("a"), 50).zeros(50));
        tap("btn_checkmoredetail");
        EXPECT_EQ(untilRequest(352), Bytes().u32(kActivity).u32(kUserId).str());
    }

    void details(std::string_view names, std::string_view counters, int activity = kActivity) {
        reply(353, Bytes().u32(activity).u32(kUserId).u16(0).u16(0).text(address(names), 50).text(counters, 128));
        // Gives the pictures time to come from the web host, since the board stays shut until it
        // has them all.
        wait(100);
    }

    void openBoard(std::string_view counters = "m:5|n:2|t:7|u:3", int state = kRunning) {
        choose(state);
        details("|lucky|fu", counters);
    }

    void result(int code, int prize, std::string_view picture) {
        reply(
            355,
            Bytes().u32(kActivity).u32(kUserId).u16(code).u32(prize).u32(prize * 10).text("cup", 50).text(picture, 50));
    }

    // Must stay declared before m_web, which is built with it and has to be destroyed first. The
    // same holds for m_strBrokenPath, which the server's handler reads.
    std::mutex m_lock;
    std::string m_strBrokenPath;
    practice::WebServer m_web{m_lock};
};

TEST_F(Lottery, TheCountersAndTheStateDecideWhetherACardTurns) {
    struct Case {
        std::string_view counters;
        int state;
        std::string_view shown;
        std::string_view tip;
    };
    // The draws left are m - n, but not below 0: 5 - 2 = 3, while 1 - 2 gives 0. The other pair
    // fits t modulo u, over u: 7 and 3 give 1/3, and u = 0 gives 0/0 instead of a division by
    // zero. A missing n counts as 0, and unknown parts are skipped.
    constexpr Case kCases[] = {
        {"m:5|n:2|t:7|u:3", 1, "3 1/3", "活动暂未开始!"},
        {"u:0|x:1|t:7|m:1|junk", 3, "1 0/0", "活动已结束!"},
        {"m:1|n:2|t:4|u:5", kRunning, "0 4/5", "您暂无抽奖次数，快去玩游戏吧！"},
    };
    for (const Case& each : kCases) {
        openBoard(each.counters, each.state);
        EXPECT_EQ(text("Text_LeftCount") + " " + text("Text_count") + text("Text_maxCount"), each.shown);
        tap("img_card_8");
        EXPECT_EQ(tip(), each.tip);
        EXPECT_THAT(m_loginServer.take(), IsEmpty());
        tap("btn_activity_back_detail");
    }
}

TEST_F(Lottery, ThePrizeWaitsForBothTheTurnAndTheReply) {
    openBoard();
    tap("img_card_2");
    EXPECT_EQ(untilRequest(354), Bytes().u32(kActivity).u32(kUserId).str());
    // A draw is already under way, so a second card must not ask for another.
    tap("img_card_5");
    EXPECT_THAT(m_loginServer.take(), IsEmpty());
    result(0, 4, address("cup.png"));
    until("img_card_2");
    EXPECT_THAT(image("img_card_2"), EndsWith("/fu_4.png"));
    // The prize panel follows some two seconds after the card shows its picture: not yet at 1.9,
    // there at 2.1.
    wait(1900);
    EXPECT_FALSE(shown("getAward_panel"));
    wait(200);
    EXPECT_THAT(image("img_awardbg"), EndsWith("/_price4.png"));
    EXPECT_EQ(java().stored("KW_DATA_CUR_GAMERICH"), "20040");
    tap("getAward_panel");

    tap("img_card_1");
    // Here the turn is over long before the reply, so the panel has only the reply to wait for.
    wait(5000);
    EXPECT_FALSE(shown("getAward_panel"));
    result(0, 4, address("cup.png"));
    tap("getAward_panel");
    EXPECT_EQ(text("Text_LeftCount"), "1");
}

TEST_F(Lottery, NoFailureLeavesTheBoardStuck) {
    openBoard("m:9");
    tap("img_card_1");
    result(7, 0, "");
    EXPECT_EQ(tip(), "抽奖失败！错误码(7)");

    breakPath("/gone.png");
    for (const std::string& picture : {address("gone.png"), std::string()}) {
        tap("img_card_1");
        result(0, 77, picture);
        until("getAward_panel");
        EXPECT_EQ(text("Text_PrizeName"), "cup");
        tap("btn_activity_record");
        tap("btn_activity_info");
    }
    // The refused draw cost nothing, while the two that won took 9 down to 7, though neither had a
    // prize picture to show.
    EXPECT_EQ(text("Text_LeftCount"), "7");
}

TEST_F(Lottery, TheBoardOpensOnlyForItsOwnReplyAndWithEveryFile) {
    choose();
    details("|lucky|fu", "m:1", kActivity + 1);
    EXPECT_FALSE(shown("activitydetail"));

    breakPath("/fu_5.png");
    details("|lucky|fu", "m:1");
    EXPECT_FALSE(shown("activitydetail"));

    breakPath("");
    details("|lucky|fu", "m:1");
    EXPECT_TRUE(shown("activitydetail"));
    EXPECT_FALSE(shown("loadingNode"));
}

TEST_F(Lottery, ABoardWhosePicturesComeAfterThePlayerHasLeftStaysShut) {
    choose();
    {
        // Nothing in this block may call breakPath(), which would wait for ever on the same lock.
        // The lock goes at the closing brace, after the list has been opened again, so the
        // pictures come too late for the visit that wanted them.
        const std::scoped_lock stalled(m_lock);  // the web host answers nothing until the player has left
        reply(353, Bytes().u32(kActivity).u32(kUserId).u16(0).u16(0).text(address("|late|fu"), 50).text("m:1", 128));
        notify(QX_NOTIFY_ID_BACK_KEY);
        wait(100);
        tap("btn_activity");
    }
    wait(1000);
    EXPECT_TRUE(shown("activityLayer"));
    EXPECT_FALSE(shown("activitydetail"));
}

TEST_F(Lottery, NamesThatLeadOutOfTheFolderAreRefused) {
    const std::string folder = engine::Files::shared().writablePath();
    choose();
    // The name a/../x comes down to x in the writable folder, so an x_bg.png or x_0.png there
    // would show that it was followed. The last list lacks its third part.
    for (const std::string_view names : {"|a/../x|fu", "|lucky|a/../x", "|lucky"}) {
        details(names, "m:1");
        EXPECT_FALSE(shown("activitydetail"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "x_bg.png") || std::filesystem::exists(folder + "x_0.png"));
}

TEST_F(Lottery, AnEmptyListAndAFailedOneSaySo) {
    reply(351, Bytes().u16(0).u16(0));
    EXPECT_THAT(texts(), testing::Contains("暂无活动"));
    shot("no-activities");
    reply(351, Bytes().u16(3).u16(0));
    EXPECT_EQ(tip(), "获取活动列表失败,错误码3");
}

}  // namespace

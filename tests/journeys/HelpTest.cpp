/*
 * Drives the help page from end to end: the web pages it opens, and the feedback form with its
 * photo, upload and paged list. No browser or photo picker runs here. The recorded Java calls show
 * what the client asked for, and the helpers play the other side by fetching the address or
 * writing the photo and sending the notice. What was stored is then read back from the list, the
 * database or the web host.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/util/Settings.h"
#include "tests/journeys/Journey.h"
#include "tools/practice/desks/FeedbackDesk.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Help : public Journey {
protected:
    // A user name on the screen means that the login is through, which the help page's requests
    // build on.
    void openHelp() {
        until([&] { return shown("userName") && !text("userName").empty(); });
        tap("btn_help");
        wait(100);
    }

    // Turns the callback into a plain return value: the frames that until() runs let the answer
    // arrive. The request belongs to helpNode, which therefore has to exist.
    engine::HttpResponse fetch(const std::string& url) {
        std::optional<engine::HttpResponse> result;
        engine::HttpClient::shared().get({url}, node("helpNode"), [&](const auto& response) { result = response; });
        until([&] { return result.has_value(); });
        return *result;
    }

    /// The address that the Java side was last asked to open.
    std::string openedAddress() {
        // Taking the calls empties the record, so the address can be had once per tap; keep it in
        // a variable to use it twice. The last call wins, and without one the result is empty.
        std::string address;
        for (const JavaCall& call : java().takeCalls()) {
            if (call.method == "WebInvoke_toJava") address = std::get<std::string>(call.arguments[0]);
        }
        return address;
    }

    /// Plays the photo picker, which writes the file where it is told to.
    void attach(const std::string& bytes) {
        // Drops older calls, so that the check below can be met only by this tap.
        java().takeCalls();
        tap("btn_feedback_upload");
        const std::string path = engine::Files::shared().writablePath() + "FeedbackTemp.jpg";
        ASSERT_THAT(java().takeCalls(), Contains(JavaCall{"ShowPhotoDialog", {path}}));
        // The file and the answer must be in place before the notice, because notify() runs a
        // frame in which the client acts on it. Each photo goes to the same path and overwrites
        // the one before.
        engine::writeFileAtomically(path, bytes);
        java().setAnswer("GetPhotoPath", path);
        notify(QX_NOTIFY_ID_PHOTO, kIndexSucceeded);
    }

    static std::string picture(std::string_view name) { return engine::Files::shared().read(name).value(); }

    void send(std::string_view words) {
        type("txt_feedback_des", words);
        tap("btn_feedback_submit");
        wait(100);
    }

    // Each feedback gives two lines, the player's words and then the answer, with the newest
    // feedback first. Feedback n from the top is therefore at 2n and its answer at 2n + 1.
    std::vector<std::string> listed() {
        std::vector<std::string> lines;
        for (const engine::Node* item : node("listview_feedback").children()) {
            lines.push_back(item->get("lbl_feedback_content").text());
        }
        return lines;
    }

    void scrollPastTheEnd() {
        engine::Director::shared().touches().wheel(node("listview_feedback").worldRect().centre(), {0, -100});
    }
};

TEST_F(Help, TheWebHostAcceptsOnlyTheSignedAddressWhichIsNeverLogged) {
    openHelp();
    std::string log;
    // The callback writes to a local string, so the log has to be set back before the test ends.
    engine::redirectLog([&](std::string_view line) { log += line; });
    tap("btn_help_jianjie");
    engine::redirectLog({});
    shot("help-web");
    EXPECT_THAT(log, Not(HasSubstr(java().stored("KW_DATA_CUR_KEY"))));

    std::string address = openedAddress();
    EXPECT_THAT(fetch(address).body, HasSubstr("五十K"));
    // Puts another player's number under the same signature. The 9 is the length of "&b=100001";
    // an address without that part would make replace() throw.
    address.replace(address.find("&b=100001"), 9, "&b=100002");
    EXPECT_EQ(fetch(address).status, 403);

    tap("btn_help_problem");
    EXPECT_THAT(fetch(openedAddress()).body, HasSubstr("怎样出牌"));
}

TEST_F(Help, TheOtherPagesOfTheWebHostNeedNoSignature) {
    openHelp();
    tap("btn_back_help");
    tap("btn_mahjong_invite");
    EXPECT_THAT(fetch(openedAddress()).body, HasSubstr("麻将"));
    tap("btn_setting");
    tap("btn_setting_yinsi");
    const std::string address = openedAddress();
    EXPECT_THAT(address, testing::ContainsRegex(R"(\?areaid=3&devId=\w{32}&brandid=-1&numid=-1$)"));
    EXPECT_THAT(fetch(address).body, HasSubstr("隐私政策"));
    tap("btn_back_setting");
    tap("btn_setting_fuwuxieyi");
    EXPECT_THAT(fetch(openedAddress()).body, HasSubstr("服务协议"));
}

/// Where no browser opens, the host says so. The mark that waits for the page then goes, with a word, and the page
/// shows what it showed before.
TEST_F(Help, APageThatTheHostCannotOpenIsNotWaitedFor) {
    // The button page opens a panel, and tab asks there for the web page. The node mark is up
    // during the wait, before is what has to show again afterwards, and back leads to the lobby.
    struct Case {
        const char* page;
        const char* tab;
        const char* mark;
        const char* before;
        const char* back;
    };
    const Case cases[] = {
        {"btn_help", "btn_help_problem", "helpWebNotice", "txt_feedback_des", "btn_back_help"},
        {"btn_help", "btn_help_jianjie", "helpWebNotice", "txt_feedback_des", "btn_back_help"},
        {"btn_setting", "btn_setting_yinsi", "documentHint", "SettingConfigPanel", "btn_back_setting"},
        {"btn_setting", "btn_setting_fuwuxieyi", "documentHint", "SettingConfigPanel", "btn_back_setting"},
    };
    until([&] { return shown("userName") && !text("userName").empty(); });
    for (const Case& page : cases) {
        SCOPED_TRACE(page.tab);
        tap(page.page);
        tap(page.tab);
        // Without this, a mark that never came up would pass the check that it has gone.
        ASSERT_TRUE(shown(page.mark));
        notify(QX_NOTIFY_ID_WEB_PAGE, kIndexFailed);
        shot(std::string("not-opened-") + page.tab);
        EXPECT_FALSE(shown(page.mark));
        EXPECT_TRUE(shown(page.before));
        EXPECT_TRUE(shown("lbl_tips"));
        EXPECT_EQ(text("lbl_tips"), "未能打开网页");
        tap(page.back);
        EXPECT_TRUE(shown("lobbyPanel"));
    }
}

TEST_F(Help, FeedbackGoesWithTheLastPhotoChosenAndIsAnswered) {
    openHelp();
    EXPECT_TRUE(shown("lbl_no_feedback"));
    shot("feedback-empty");
    attach(picture("ui/bean_large.png"));
    attach(picture("table/background.jpg"));
    // The product is 74.25, so heights from 73.25 to 75.25 pass.
    EXPECT_NEAR(node("btn_feedback_upload/photo").worldRect().height, 132 * 720 / 1280.0, 1);
    type("txt_feedback_des", "牌桌的背景很好看");
    shot("feedback-photo");
    tap("btn_feedback_submit");
    until("listview_feedback/img_mark");
    EXPECT_EQ(text("lbl_tips"), "提交成功！感谢您的反馈！");
    EXPECT_THAT(listed(), ElementsAre("牌桌的背景很好看", "暂时未答复。"));
    EXPECT_EQ(text("txt_feedback_des"), "");
    EXPECT_FALSE(shown("photo"));

    const std::string address = practiceServer().database().row("SELECT photo FROM feedback").value()[0].text;
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of the picture. Only
    // the second photo may have arrived.
    EXPECT_TRUE(fetch(address).body == picture("table/background.jpg"));

    attach(picture("ui/bean_large.png"));
    EXPECT_EQ(node("photo").size().width, 72) << "the cache still had the photo that was sent";

    // The answer has to be due before the next feedback is sent, as the list shown after that is
    // expected to hold it.
    wait(practice::FeedbackDesk::kAnswerDelayMs);
    std::string fullLines;
    // Nine sentences of ten characters make a text of 90.
    for (int count = 0; count < 9; ++count) fullLines += "这句话正好有十个字。";
    send(fullLines);
    EXPECT_THAT(listed(), ElementsAre(fullLines, "暂时未答复。", testing::_, HasSubstr("谢谢您的反馈")));
    wait(2000);
    shot("feedback-answered");
}

TEST_F(Help, AnUploadThatTheHostRefusesKeepsTheTextAndThePhoto) {
    openHelp();
    // The client is not started again between the two hosts, so the test also relies on the
    // setting being read for each upload.
    const auto uploadTo = [](const std::string& host) {
        Settings::put(engine::Files::shared().writablePath(), {{"uploadHost", host}});
    };
    uploadTo(practiceServer().webAddress() + "/nowhere");
    attach(picture("ui/bean_large.png"));
    send("看图");
    shot("feedback-failed");
    EXPECT_EQ(text("lbl_tips"), "上传失败！错误码>22\n");
    EXPECT_FALSE(shown("submit_loading_panel"));
    EXPECT_TRUE(shown("lbl_no_feedback"));

    uploadTo(practiceServer().webAddress());
    // Nothing is typed or attached again: the words in the list and the mark of a photo can come
    // only from what the failed attempt left in the form.
    tap("btn_feedback_submit");
    until("listview_feedback/img_mark");
    EXPECT_EQ(listed().front(), "看图");
}

TEST_F(Help, APhotoThatWasRemovedOrWhosePickerWasCancelledIsNotSent) {
    openHelp();
    // The first button removes the photo. The second opens the picker again, and as no notice
    // follows, that counts as a cancelled choice, which drops the earlier photo too.
    for (const char* button : {"btn_feedback_close", "btn_feedback_upload"}) {
        attach(picture("ui/bean_large.png"));
        tap(button);
        EXPECT_FALSE(shown("photo"));
        // The button's name serves as the text, so the newest row is known to be from this round.
        send(button);
        EXPECT_EQ(listed().at(0), button);
        EXPECT_FALSE(shown("listview_feedback/img_mark"));
    }
}

TEST_F(Help, TwentyRowsComeOnceEachInPagesOfSix) {
    openHelp();
    for (int number = 1; number <= 20; ++number) send(std::to_string(number));
    // Twenty rows are three pages of 6 and one of 2. The last scroll finds nothing more, and the
    // size must stay at 20.
    for (const std::size_t rows : {6, 12, 18, 20, 20}) {
        ASSERT_EQ(listed().size(), 2 * rows);
        scrollPastTheEnd();
        wait(100);
    }
    // The newest comes first: row 0 is "20" at index 0, and row 19 is "1" at index 38.
    for (int row = 0; row < 20; ++row) EXPECT_EQ(listed()[2 * row], std::to_string(20 - row));
}

}  // namespace

/*
 * Checks the help pages: a list of feedback with a form to send more, and tabs whose web pages the
 * Java side shows. Tests read what was asked of the Java side with takeCalls() and report a
 * followed link with notify(). Feedback goes through the scripted login server, where row() fills
 * a page and endPage() closes it.
 */
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/util/Settings.h"
#include "tests/lobby/ScriptedLobby.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

const JavaCall kGoBack{"WebViewGoBack"};
const JavaCall kCloseView{"WebInvoke_toJava", {"url", "name", 0, 0, 0, -1, 0, 0, 3}};

class HelpPages : public ScriptedLobby {
protected:
    void openFeedback() {
        logIn();
        tap("btn_help");
        EXPECT_EQ(untilRequest(225), Bytes().u32(1).u32(kUserId).str());
    }

    // Each notice adds a page that a step back has to undo. The calls made so far are dropped, so
    // that a test counts only its own.
    void openWebPageAndFollow(int links) {
        openFeedback();
        tap("btn_help_problem");
        for (int link = 0; link < links; ++link) notify(QX_NOTIFY_ID_WEB_PAGE);
        java().takeCalls();
    }

    void row(std::string_view question, std::string_view answer = "") {
        reply(226, Bytes().zeros(163).text(question, 372).text(answer, 256));
    }
    void endPage(int total, int rows) { reply(227, Bytes().zeros(6).u32(total).u32(rows)); }

    // Drags far beyond the list and lets go, then leaves a second for it to spring back; this is
    // the gesture that asks for the next page.
    void bounce() {
        const engine::Vec2 middle = node("listview_feedback").worldRect().centre();
        engine::TouchDispatcher& touches = engine::Director::shared().touches();
        touches.begin(middle);
        touches.move(middle + engine::Vec2{0, 2000});
        touches.end(middle + engine::Vec2{0, 2000});
        wait(1000);
    }
};

TEST_F(HelpPages, AWebTabIsSignedAndPlacedInPixels) {
    m_options.width = 1920;
    m_options.height = 1080;
    java().setAnswer("GetInfoFormJava", "device");
    openFeedback();
    // Written after the login, so the address must be built from the settings as they are when the
    // tab is tapped.
    Settings::put(engine::Files::shared().writablePath(), {{"webHost", "https://web"}, {"signatureSalt", "salt"}});
    java().store("KW_DATA_CUR_KEY", "abc");

    tap("btn_help_problem");
    const std::string address =
        "https://web/wenti/tarnwel/"
        "index.html?a=device&b=7&c=900150983cd24fb0d6963f7d28e17f72&z=bee3256d859fd7a22bd1490e1dac3a19";
    // The page gets the full width of 1920 and the 972 pixels beside a bar of 108, as 108 + 972 =
    // 1080.
    EXPECT_THAT(java().takeCalls(),
                IsSupersetOf({JavaCall{"UMengOnEvent", {"QX_L_CJ"}},
                              JavaCall{"WebInvoke_toJava", {address, "name", 1920, 972, 0, -1, 0, 108, 2}}}));
    EXPECT_EQ(image("btn_help_problem"), "btn_question_01.png");
    EXPECT_EQ(image("btn_help_suggestion"), "btn_suggestion_02.png");
    EXPECT_FALSE(shown("Feedback_Panel"));
}

TEST_F(HelpPages, EachWayBackStepsThroughThePagesBeforeItLeaves) {
    // Three links take three steps back, one each by the button, the back key and the other tab.
    // Only a fourth closes the view and brings up the feedback.
    openWebPageAndFollow(3);
    tap("btn_back_help");
    notify(QX_NOTIFY_ID_BACK_KEY);
    tap("btn_help_suggestion");
    const std::vector<JavaCall> calls = java().takeCalls();
    EXPECT_EQ(std::ranges::count(calls, kGoBack), 3);
    EXPECT_EQ(std::ranges::count(calls, kCloseView), 0);
    EXPECT_TRUE(shown("helpNode") && !shown("Feedback_Panel"));

    tap("btn_help_suggestion");
    EXPECT_THAT(java().takeCalls(), IsSupersetOf({kGoBack, kCloseView}));
    EXPECT_TRUE(shown("Feedback_Panel"));
    tap("btn_back_help");
    EXPECT_EQ(std::ranges::count(java().takeCalls(), kGoBack), 0);
    EXPECT_TRUE(shown("lobbyPanel"));
}

TEST_F(HelpPages, AnotherTabStartsANewStackAndAMessageBoxClosesTheView) {
    openWebPageAndFollow(5);
    tap("btn_help_jianjie");
    notify(QX_NOTIFY_ID_WEB_PAGE);
    java().setNetwork(false);
    tap("btn_help_problem");
    EXPECT_EQ(messageBox(), "请检查您的网络连接是否可用。");
    EXPECT_THAT(java().takeCalls(), Contains(kCloseView));
    EXPECT_TRUE(shown("lobbyPanel"));
}

TEST_F(HelpPages, OnlyATextThatCanTravelIsSentAndARefusalShowsItsCode) {
    openFeedback();
    tap("btn_feedback_submit");
    EXPECT_TRUE(dynamic_cast<engine::EditBox&>(node("txt_feedback_des")).isEditing());
    type("txt_feedback_des", "好😀");
    tap("btn_feedback_submit");
    EXPECT_EQ(tip(), "反馈中含有表情或生僻字，请修改后再提交。");
    EXPECT_THAT(m_loginServer.take(), IsEmpty());

    type("txt_feedback_des", "好");
    tap("btn_feedback_submit");
    EXPECT_EQ(untilRequest(223), Bytes().u32(kUserId).zeros(128).text("\xBA\xC3", 372).str());
    shot("feedback-sending");
    tap("btn_close_submitloading");
    // The code is read as signed, so the 16 bits of 65533 show as -3. The reply counts even though
    // the loading sign was closed before it came.
    reply(224, Bytes().u16(-3).zeros(128));
    EXPECT_EQ(tip(), "提交失败，请重新提交，错误码-3。");
    EXPECT_EQ(untilRequest(225), Bytes().u32(1).u32(kUserId).str());
}

TEST_F(HelpPages, ALongTextIsCutInTheFieldToWhatWillBeSent) {
    openFeedback();
    // 369 letters and the two bytes of 好 make 371, which leaves one byte of the field's 372; 吗
    // would need 373.
    const std::string letters(369, 'x');
    type("txt_feedback_des", letters + "好吗");
    EXPECT_EQ(text("txt_feedback_des"), letters + "好");
    tap("btn_feedback_submit");
    EXPECT_EQ(untilRequest(223), Bytes().u32(kUserId).zeros(128).text(letters + "\xBA\xC3", 372).str());
}

TEST_F(HelpPages, APageOfFeedbackIsAskedForOnceAndAnEmptyOneEndsTheList) {
    openFeedback();
    // A row without a question is dropped. The next one gives two items, question and answer,
    // though its answer is empty.
    row("", "an answer to nothing");
    row("why?");
    endPage(30, 6);
    EXPECT_EQ(node("listview_feedback").childCount(), 2u);

    bounce();
    EXPECT_EQ(untilRequest(225), Bytes().u32(2).u32(kUserId).str());
    // Page 2 is still on its way, so this pull must ask for nothing; the check at the end would
    // find a second request.
    bounce();
    // A page of no rows ends the list even though the total still says 30.
    endPage(30, 0);
    bounce();
    EXPECT_THAT(m_loginServer.take(), IsEmpty());
}

}  // namespace

#include <algorithm>

#include "runtime/platform/NotifyIds.h"
#include "tests/lobby/ScriptedLobby.h"

namespace {

constexpr char kPhone[] = "13812345678";
constexpr char kTakenPhone[] = "13900000000";
constexpr char kZhangSan[] = "\xd5\xc5\xc8\xfd";  // 张三 in gb2312
constexpr char kSpeakerCost[] = "lb:10/3/100/0";

class TextCheck : public ScriptedLobby {
public:
    // The ways to each form, for the table below.
    void openSpeaker() {
        logIn();
        configure(kSpeakerCost);
        tap("btn_laba");
    }
    void openRegistration() {
        openCentre();
        for (const char* button : {"btn_switch_account", "btn_login_phone", "btn_phone_register"}) tap(button);
    }
    void openUpgrade() {
        openCentre();
        tap("btn_account_update");
    }
    /// With a phone that the server accepted and whose code was right.
    void openUpgradeInfo() {
        openUpgrade();
        type("img_bg_update_phone_text", kPhone);
        untilRequest(107);
        reply(108, availability(true, kPhone));
        tap("btn_update_next");
        notify(QX_NOTIFY_ID_CHECK_CODE, kIndexSucceeded);
        type("img_bg_update_info_pwd_text", "12345678");
    }
    void openModify() {
        openCentre();
        tap("btn_modify");
    }

protected:
    void openCentre() {
        logIn();
        tap("btn_userFace");
    }

    static std::string availability(bool free, std::string_view phone) {
        return Bytes().u16(free ? 0 : 1).text(phone, 32).zeros(64).str();
    }
    static std::string speakerAnswer(bool accepted, std::string_view line) {
        return Bytes().u16(accepted ? 0 : 1).u16(line.size()).raw(line).str();
    }

    /// How often, since the last look, the client sent that message to the login server, or made that Java call.
    int sentSince(int sub) {
        wait(200);
        return static_cast<int>(std::ranges::count(m_loginServer.take(), sub, &WireMessage::sub));
    }
    int calledSince(std::string_view method) {
        return static_cast<int>(std::ranges::count(java().takeCalls(), method, &JavaCall::method));
    }
};

/// A form whose button needs the server to have accepted the text of one of its boxes.
struct Form {
    const char* name;
    void (TextCheck::*open)();
    const char* box;
    const char* refusedText;
    const char* acceptedText;
    /// The check's request and reply, and the reply's payload.
    int request;
    int answer;
    std::string (*answerOf)(bool accepted, std::string_view text);
    const char* button;
    /// Where the refusal shows, and what it says.
    const char* refusalLabel;
    const char* refusal;
    /// What the button sends once it acts: a message of the user centre, or else a call to the Java side.
    int acts;
    const char* actsByCalling;
};

std::string gbk(std::string_view text) {
    return text == "张三" ? kZhangSan : std::string(text);
}

std::string availabilityOf(bool free, std::string_view text) {
    return Bytes().u16(free ? 0 : 1).text(gbk(text), 32).zeros(64).str();
}

std::string speakerOf(bool accepted, std::string_view text) {
    const std::string line = accepted ? std::string(text) : "b*d";
    return Bytes().u16(accepted ? 0 : 1).u16(line.size()).raw(line).str();
}

constexpr char kPhoneTaken[] = "手机号已被注册，换个手机号试试吧！";
constexpr char kNicknameTaken[] = "昵称已被占用，换个更拉风的吧！";

const Form kForms[] = {
    {"Speaker", &TextCheck::openSpeaker, "Image_input_bg", "bad", "hi", 364, 365, speakerOf, "btn_send_laba",
     "Image_input_bg/Image_input_bg", "b*d", 362, nullptr},
    {"RegistrationCode", &TextCheck::openRegistration, "img_bg_reg_phone_text", kTakenPhone, kPhone, 107, 108,
     availabilityOf, "btn_reg_get_verifycode", "lbl_tips", kPhoneTaken, 0, "SendValideCode"},
    {"RegistrationNext", &TextCheck::openRegistration, "img_bg_reg_phone_text", kTakenPhone, kPhone, 107, 108,
     availabilityOf, "btn_reg_next", "lbl_tips", kPhoneTaken, 0, "IsValideCode"},
    {"UpgradeCode", &TextCheck::openUpgrade, "img_bg_update_phone_text", kTakenPhone, kPhone, 107, 108, availabilityOf,
     "btn_update_verifycode", "lbl_tips", kPhoneTaken, 0, "SendValideCode"},
    {"UpgradeNext", &TextCheck::openUpgrade, "img_bg_update_phone_text", kTakenPhone, kPhone, 107, 108, availabilityOf,
     "btn_update_next", "lbl_tips", kPhoneTaken, 0, "IsValideCode"},
    {"UpgradeConfirm", &TextCheck::openUpgradeInfo, "img_bg_update_info_text", "Eight", "张三", 109, 110,
     availabilityOf, "btn_update_info_confirm", "lbl_tips", kNicknameTaken, 113, nullptr},
    {"Modify", &TextCheck::openModify, "img_nickname", "Eight", "张三", 109, 110, availabilityOf, "btn_save",
     "lbl_tips", kNicknameTaken, 105, nullptr},
};

class TappedWhileChecking : public TextCheck, public testing::WithParamInterface<Form> {
protected:
    int acted() {
        const Form& form = GetParam();
        return form.actsByCalling ? calledSince(form.actsByCalling) : sentSince(form.acts);
    }
};

// In the window the tap itself ends the editing, so the check is always still on its way when the tap comes.
TEST_P(TappedWhileChecking, ActsOnceWhenTheTextIsAcceptedAndNotWhenItIsRefused) {
    const Form& form = GetParam();
    (this->*form.open)();

    type(form.box, form.refusedText);
    untilRequest(form.request);
    tap(form.button);
    EXPECT_EQ(acted(), 0) << "before the answer";
    reply(form.answer, form.answerOf(false, form.refusedText));
    EXPECT_EQ(text(form.refusalLabel), form.refusal);
    EXPECT_EQ(acted(), 0) << "on a refused text";

    type(form.box, form.acceptedText);
    untilRequest(form.request);
    tap(form.button);
    tap(form.button);
    EXPECT_EQ(acted(), 0) << "before the answer";
    reply(form.answer, form.answerOf(true, form.acceptedText));
    EXPECT_EQ(acted(), 1) << "two taps, one action";
}

INSTANTIATE_TEST_SUITE_P(Forms, TappedWhileChecking, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<Form>& form) { return std::string(form.param.name); });

TEST_F(TextCheck, ALineAfterAnAcceptedOneWaitsForItsOwnCheck) {
    openSpeaker();
    type("Image_input_bg", "hi");
    untilRequest(364);
    reply(365, speakerAnswer(true, "hi"));
    tap("btn_send_laba");
    EXPECT_EQ(untilRequest(362), Bytes().u32(kUserId).u16(8).raw("Seven:hi").str());
    reply(363, Bytes().u16(0).u32(0).u32(19'900));

    tap("btn_laba");
    type("Image_input_bg", "bad");
    untilRequest(364);
    tap("btn_send_laba");
    EXPECT_EQ(sentSince(362), 0);
    reply(365, speakerAnswer(false, "b*d"));
    tap("btn_send_laba");
    EXPECT_EQ(sentSince(362), 0);
}

TEST_F(TextCheck, AnAnswerToAnEarlierTextAcceptsNotTheOneTypedSince) {
    openSpeaker();
    type("Image_input_bg", "hi");
    type("Image_input_bg", "bad");
    tap("btn_send_laba");
    reply(365, speakerAnswer(true, "hi"));
    EXPECT_EQ(text("Image_input_bg/Image_input_bg"), "bad");
    EXPECT_EQ(sentSince(362), 0);

    reply(365, speakerAnswer(true, "bad"));
    EXPECT_EQ(untilRequest(362), Bytes().u32(kUserId).u16(9).raw("Seven:bad").str());
}

TEST_F(TextCheck, ATapWaitsSomeSecondsAndALateAnswerCountsForNothing) {
    openUpgrade();
    type("img_bg_update_phone_text", kPhone);
    untilRequest(107);
    java().takeCalls();
    tap("btn_update_verifycode");
    wait(4'900);
    EXPECT_EQ(tip(), "");
    until([&] { return tip() == "您的手机号码格式错误或已经被注册！"; }, 2'000);

    reply(108, availability(true, kPhone));
    tap("btn_update_verifycode");
    EXPECT_EQ(calledSince("SendValideCode"), 0);

    type("img_bg_update_phone_text", kPhone);
    untilRequest(107);
    reply(108, availability(true, kPhone));
    tap("btn_update_verifycode");
    EXPECT_EQ(calledSince("SendValideCode"), 1);
}

// The server answers in order, and an answer names no question even when it names a text: it answers the oldest.
TEST_F(TextCheck, ALateAnswerIsTakenForItsOwnQuestionWhateverTextItNames) {
    openUpgrade();
    type("img_bg_update_phone_text", kTakenPhone);
    untilRequest(107);
    type("img_bg_update_phone_text", kPhone);
    untilRequest(107);
    java().takeCalls();
    tap("btn_update_verifycode");
    reply(108, availability(true, kPhone));
    EXPECT_EQ(calledSince("SendValideCode"), 0);
    EXPECT_EQ(tip(), "");

    reply(108, availability(true, kPhone));
    EXPECT_EQ(calledSince("SendValideCode"), 1);
}

// One line's check that never comes holds up the answers to every later one: the tap says that no answer came, and
// the connection that owes it is soon given up, so that the next line is checked on a new one.
TEST_F(TextCheck, AfterACheckThatIsNeverAnsweredTheSpeakerSaysSoAndAsksOnANewConnection) {
    openSpeaker();
    type("Image_input_bg", "lost");
    untilRequest(364);
    type("Image_input_bg", "hi");
    untilRequest(364);
    tap("btn_send_laba");
    reply(365, speakerAnswer(true, "hi"));
    EXPECT_EQ(sentSince(362), 0);
    until([&] { return tip() == "您的网络不给力，请稍后再试。"; }, 6'000);

    until([&] { return messageBox() == "连接断开，系统正在为您重新连接，请稍候。您也可选择手工登录。"; }, 25'000);
    logIn();
    configure(kSpeakerCost);
    tap("btn_msg_confirm");
    tap("btn_send_laba");
    EXPECT_EQ(untilRequest(364), Bytes().u16(2).raw("hi").str());
    reply(365, speakerAnswer(true, "hi"));
    EXPECT_EQ(untilRequest(362), Bytes().u32(kUserId).u16(8).raw("Seven:hi").str());
}

TEST_F(TextCheck, ATapIsForgottenWhenItsFormCloses) {
    openSpeaker();
    type("Image_input_bg", "hi");
    untilRequest(364);
    tap("btn_send_laba");
    tap("btn_close_laba");
    reply(365, speakerAnswer(true, "hi"));
    EXPECT_EQ(sentSince(362), 0);

    tap("btn_laba");
    wait(6'000);
    EXPECT_EQ(sentSince(362), 0);
    tap("btn_send_laba");
    EXPECT_EQ(untilRequest(362), Bytes().u32(kUserId).u16(8).raw("Seven:hi").str());
}

TEST_F(TextCheck, WhatWasOnItsWayWhenTheConnectionDroppedIsAskedAgain) {
    openSpeaker();
    type("Image_input_bg", "hi");
    untilRequest(364);
    tap("btn_send_laba");
    m_loginServer.drop();
    logIn();
    tap("btn_msg_confirm");
    reply(365, speakerAnswer(true, "hi"));
    EXPECT_EQ(sentSince(362), 0);

    type("Image_input_bg", "hi");
    EXPECT_EQ(untilRequest(364), Bytes().u16(2).raw("hi").str());
}

}  // namespace

/*
 * Checks the account centre and its forms against a scripted login server. The fixture opens a
 * form, types into its boxes and plays the server's part: it waits for a request by its number,
 * compares the payload byte for byte and sends the reply the form is waiting for. Texts are typed
 * as the player sees them but are expected on the wire in gb2312. Refusals show up either as a
 * tip, which fades by itself, or as a message box, which has to be dismissed before the next step.
 */
#include <algorithm>

#include "lobby/uiLobby.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/util/CBaseFunc.h"
#include "tests/lobby/ScriptedLobby.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr char kPhone[] = "13812345678";
// Four bytes, two for each character. Payloads are compared with these, while typed and displayed
// texts use the ordinary literal.
constexpr char kZhangSan[] = "\xd5\xc5\xc8\xfd";  // 张三 in gb2312

class AccountForm : public ScriptedLobby {
protected:
    // Needs a fresh lobby, since it logs in itself. Waiting for request 117 makes sure that the
    // centre has asked for the account data before a test goes on.
    void openCentre() {
        logIn();
        tap("btn_userFace");
        EXPECT_EQ(untilRequest(117), Bytes().u32(0).text(text("lbl_account"), 32).str());
    }

    // Ends with the number accepted as free, so a caller can ask for a code or press the next
    // button at once.
    void openUpgrade() {
        openCentre();
        tap("btn_account_update");
        typePhone(kPhone, 0);
    }

    // A result of 0 says that the number is free, 1 that it is registered. The request is awaited
    // first, so the reply answers this text and not an earlier one.
    void typePhone(std::string_view phone, int result) {
        type("img_bg_update_phone_text", phone);
        EXPECT_EQ(untilRequest(107), Bytes().text(phone, 32).str());
        reply(108, Bytes().u16(result).text(phone, 32).zeros(64));
    }

    // Types the name in one encoding and expects it in the other, then accepts it with a result of
    // 0.
    void typeZhangSan(std::string_view box) {
        type(box, "张三");
        EXPECT_EQ(untilRequest(109), Bytes().text(kZhangSan, 32).str());
        reply(110, Bytes().u16(0).text(kZhangSan, 32).zeros(64));
    }

    // The words are read before the tap, because the tap closes the box they are in.
    std::string dismiss() {
        const std::string words = messageBox();
        tap("btn_msg_confirm");
        return words;
    }
};

TEST_F(AccountForm, ALoginAsksForTheLegalNameFirstAndOnceForTheConfigurationLast) {
    untilLoginRequest();
    // Throws away what was sent up to the login, so that the list below holds just what the
    // successful login sets off.
    m_loginServer.take();
    receive(m_loginServer, 1, 100, Bytes().text("guest7", 32).zeros(70).u32(kUserId).zeros(22));
    const std::vector<WireMessage> requests = m_loginServer.take();
    // The count catches a configuration request that is sent twice; the checks of the first and
    // the last message then fix the order around it.
    ASSERT_EQ(std::ranges::count(requests, 368, &WireMessage::sub), 1);
    EXPECT_EQ(requests.front(), (WireMessage{4, 310, Bytes().u32(kUserId).str()}));
    EXPECT_THAT(requests.back().payload, testing::StartsWith(Bytes().u32(kUserId).u32(0x10006).str()));
}

TEST_F(AccountForm, EachBoxSaysWhatIsWrongWithItsText) {
    struct Case {
        const char* button;
        const char* box;
        const char* typed;
        const char* tip;
    };
    // The rows run in order on one screen, so they can't be shuffled. The buttons lead from the
    // form of the row above to the next one, and an empty cell stays where it is. An empty tip
    // means that the text is accepted. Several rows sit at a limit: one character is too short for
    // a name and five still pass, "abc" is one short of the four a nickname needs, and the
    // 18-digit number has a valid length but holds a birth date in 2019.
    const Case cases[] = {
        {"btn_real_name", "img_bg_real_name", "张a三", "姓名格式错误，请重新输入2-5位中文字符。"},
        {"", "img_bg_real_name", "张", "姓名格式错误，请重新输入2-5位中文字符。"},
        {"", "img_bg_real_name", "爱新觉罗氏", ""},
        {"", "img_bg_real_idcard", "12345", "身份证号码格式错误，请重新输入15或18位身份证号码。"},
        {"", "img_bg_real_idcard", "110105201901010016", "您未满6周岁哦，请在家长监护下完成认证！"},
        {"btn_real_name_close btn_modify", "img_nickname", "abc", "昵称不符合规范，请输入4-16个字符！"},
        {"", "img_nickname", "Seven", ""},
        {"btn_save btn_switch_account btn_login_phone", "img_bg_phone_text", "138",
         "您的手机号码格式错误或已经被注册！"},
        {"btn_phone_register", "img_bg_reg_phone_text", "138", "手机号码格式错误！"},
        {"", "img_bg_reg_phone_text", "", ""},
        {"btn_reg_phone_close btn_find_pwd", "img_bg_findpwd_phone_text", "138", "手机号码格式错误！"},
        {"", "img_bg_new_pwd", "pass word", "密码只能由数字或字母组成"},
    };
    openCentre();
    for (const Case& row : cases) {
        for (const std::string& button : CBaseFunc::stovs(row.button, " ")) tap(button);
        type(row.box, row.typed);
        EXPECT_EQ(tip(), row.tip) << row.box << ": " << row.typed;
        // A tip still on the screen would be read as the answer to the next row, and would fail
        // the rows that expect none.
        until([&] { return tip().empty(); });
    }
    // Not even the accepted texts, such as "Seven", may have been sent to the server.
    EXPECT_THAT(m_loginServer.take(), IsEmpty());
}

// Walks through the checks in the order in which the form makes them: a missing password comes
// first, then the length of the number, then the network. Each step repairs just what the one
// before complained about.
TEST_F(AccountForm, APhoneLoginNeedsBothTextsAndANetwork) {
    openCentre();
    tap("btn_switch_account");
    tap("btn_login_phone");
    type("img_bg_phone_text", "138");
    tap("btn_phone_login");
    EXPECT_EQ(dismiss(), " 手机号和密码不能为空");
    type("img_bg_phone_pwd_text", "secret123");
    tap("btn_phone_login");
    EXPECT_EQ(dismiss(), "请输入11位数的手机号码");

    type("img_bg_phone_text", kPhone);
    java().setNetwork(false);
    tap("btn_phone_login");
    EXPECT_EQ(messageBox(), "请检查您的网络连接是否可用。");
    // The one connection is that of the login in openCentre, so none of the three refused attempts
    // has dialled.
    EXPECT_EQ(m_loginServer.connections(), 1);
}

TEST_F(AccountForm, OnlyTheButtonsThatNeedANetworkRefuseWithoutOne) {
    const char* const gated[] = {
        "btn_userFace",
        "btn_modify",
        "btn_save",
        "btn_login_phone",
        "btn_login_guest",
        "btn_find_pwd",
        "btn_reg_next",
        "btn_reg_get_verifycode",
        "btn_reg_info_confirm",
        "btn_find_pwd_confirm",
        "btn_findpwd_verifycode",
        "btn_update_next",
        "btn_update_verifycode",
        "btn_update_info_confirm",
        "btn_setting",
        "btn_setting_yinsi",
        "btn_setting_fuwuxieyi",
        "btn_setting_version",
    };
    const char* const free[] = {
        "btn_switch_account", "btn_account_update", "btn_phone_register", "btn_realname_authentication",
        "btn_authentication", "btn_back_uc",        "btn_thechest",       "btn_setting_jingyin",
    };
    logIn();
    java().setNetwork(false);
    // Clicks go straight to the router, not through the widgets, so buttons of forms that are not
    // open can be tried as well.
    const ClickRouter& router = static_cast<uiLobby&>(*node("lobbyPanel").parent()).router();
    // The free buttons come first, while no message box has been raised; an empty text then proves
    // that none of them complained.
    for (const char* name : free) {
        router.click(name);
        EXPECT_EQ(messageBox(), "") << name;
    }
    for (const char* name : gated) {
        router.click(name);
        // Dismissing the box after each click keeps the next button from passing on the message of
        // the one before.
        EXPECT_EQ(dismiss(), "请检查您的网络连接是否可用。") << name;
    }
}

TEST_F(AccountForm, ACodeIsSentToAFreeNumberOnlyAndOnceAMinute) {
    openUpgrade();
    typePhone("13900000000", 1);
    EXPECT_EQ(tip(), "手机号已被注册，换个手机号试试吧！");
    tap("btn_update_verifycode");
    EXPECT_EQ(tip(), "您的手机号码格式错误或已经被注册！");

    typePhone(kPhone, 0);
    // Empties the record, so the call found below must come from this tap.
    java().takeCalls();
    tap("btn_update_verifycode");
    EXPECT_THAT(java().takeCalls(), Contains(JavaCall{"SendValideCode", {kPhone}}));
    // No notification has yet said that the code was sent, so the next button has to hold the
    // player back.
    tap("btn_update_next");
    EXPECT_EQ(tip(), "正在发送验证码…");

    // The countdown starts at 60, and after 15 whole seconds it shows 45. The extra half second
    // keeps the reading away from the moment of a tick.
    wait(15'500);
    EXPECT_EQ(text("lbl_update_send_time"), "45");
    EXPECT_FALSE(shown("btn_update_verifycode"));
    // 15.5 seconds have passed already, so 46 more reach 61.5 and leave room for the end of the
    // minute.
    until("btn_update_verifycode", 46'000);
    EXPECT_FALSE(shown("btn_update_sendagain"));
}

TEST_F(AccountForm, NeitherAWrongCodeNorTheCodeOfAnotherNumberMovesOn) {
    openUpgrade();
    tap("btn_update_next");
    notify(QX_NOTIFY_ID_CHECK_CODE, kIndexFailed);
    EXPECT_EQ(tip(), "验证码错误，请重新输入。");

    // The check is started for the first number, and the number is changed before its result
    // arrives. The late success belongs to the old number and must not open the panel for the new
    // one.
    tap("btn_update_next");
    typePhone("13900000000", 0);
    tap("btn_update_verifycode");
    notify(QX_NOTIFY_ID_CHECK_CODE, kIndexSucceeded);
    EXPECT_FALSE(shown("UpdateInfoPanel"));
}

TEST_F(AccountForm, AnUpgradeLogsInByPhoneAndThenAsksForItsAward) {
    openUpgrade();
    tap("btn_update_next");
    notify(QX_NOTIFY_ID_CHECK_CODE, kIndexSucceeded);
    tap("btn_update_info_confirm");
    EXPECT_EQ(dismiss(), "您输入的昵称不符合规范，请重新输入！");
    typeZhangSan("img_bg_update_info_text");
    tap("btn_update_info_confirm");
    EXPECT_EQ(dismiss(), "密码要求：请输入8-18位数字和字母组合！");

    // Eight characters are the shortest password that the message above allows.
    type("img_bg_update_info_pwd_text", "12345678");
    tap("btn_update_info_confirm");
    // The first field is the character '1', so its value is 49 and not 1. The password leaves as
    // 32 hex digits instead of as typed, in a field of 33.
    const Bytes request = Bytes()
                              .u16('1')
                              .text("guest7", 32)
                              .text(kPhone, 32)
                              .text(kZhangSan, 32)
                              .text("25d55ad283aa400af464c76d713c07ad", 33);
    EXPECT_THAT(untilRequest(113), testing::StartsWith(request.str()));
    // A refusal carries its reason in gb2312. The box shows it converted, with the result code
    // behind it in brackets.
    reply(114, Bytes().u16(3).text(kPhone, 32).text(kZhangSan, 128));
    EXPECT_EQ(dismiss(), "张三(3)");

    // Success makes the lobby log in again, now with the phone number, and the award is requested
    // after that login.
    reply(114, Bytes().u16(0).text(kPhone, 32).zeros(128));
    EXPECT_THAT(untilLoginRequest().payload, testing::HasSubstr(kPhone));
    EXPECT_THAT(untilRequest(203), testing::HasSubstr(Bytes().u16(9999).str()));
}

// The name is stored in the form the player sees, typed again in the same form, and compared on
// the wire in gb2312. A text converted twice, or not at all, would have other bytes and fail the
// comparison.
TEST_F(AccountForm, ChineseTextsAreConvertedOnceOnTheirWayToTheServer) {
    java().store("KW_DATA_CUR_NAME", "张三");
    java().store("KW_DATA_CUR_KEY", "25d55ad283aa400af464c76d713c07ad");
    logIn();
    tap("btn_userFace");
    tap("btn_modify");
    typeZhangSan("img_nickname");
    tap("btn_save");
    // The payload holds the new name first and the current one, "guest7", at the end.
    EXPECT_EQ(untilRequest(105), Bytes().u16(0).text(kZhangSan, 32).zeros(32).text("guest7", 32).str());

    reply(106, Bytes().u16(0).text("guest7", 32).zeros(128));
    EXPECT_EQ(tip(), "修改成功！");
    EXPECT_THAT(untilLoginRequest().payload, testing::HasSubstr(kZhangSan));
}

TEST_F(AccountForm, RepliesAboutAnotherUserChangeNothingAndARefusedNameMayBeTriedAgain) {
    openCentre();
    // The first reply names another account and the second another user id, so neither may fill in
    // the phone number.
    reply(118, Bytes().zeros(8).text("other", 32).zeros(32).text(kPhone, 32).zeros(128));
    reply(311, Bytes().u32(kUserId + 1).text(kZhangSan, 128));
    EXPECT_EQ(text("lbl_phonenum"), "未绑定");

    tap("btn_real_name");
    // A success for somebody else comes first. Had it been taken for the player's own, the form
    // would not still be open and its button enabled after the refusal that follows.
    reply(313, Bytes().u32(kUserId + 1).u16(0));
    reply(313, Bytes().u32(kUserId).u16(3));
    EXPECT_EQ(tip(), "姓名格式错误，请重新输入2-5位中文字符。");
    EXPECT_TRUE(shown("realnameauthentic") && enabled("btn_real_name"));

    reply(311, Bytes().u32(kUserId).text(kZhangSan, 128));
    EXPECT_FALSE(enabled("btn_real_name"));
}

TEST_F(AccountForm, AFormLeftByTheBackKeyDoesNotComeBackWithTheNext) {
    openCentre();
    // Sets the award of 888 that the text of the binding form has to name further down.
    configure("sj:888");
    tap("btn_real_name");
    for (int presses = 0; presses < 3; ++presses) notify(QX_NOTIFY_ID_BACK_KEY);  // the form, the centre, the quitting
    tap("btn_continue_update_game");
    EXPECT_EQ(text("text_gain_beans"), "成功绑定即可获赠888欢乐豆，与之前游客账户欢乐豆相加。");
    tap("btn_update_close");
    tap("btn_userFace");
}

}  // namespace

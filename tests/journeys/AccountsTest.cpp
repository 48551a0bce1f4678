/*
 * Plays through a player's account: registering, logging in, a new password, a guest's upgrade,
 * personal details, the chest and the settings. The fixture's helpers walk the panels by tapping
 * and typing, while the tests act as the phone's host and send its notifications themselves. What
 * the client shows is then compared with the account on the practice server, which runs in the
 * same process. Short waits after an action give the server's answer time to reach the screen, so
 * checks come after them.
 */
#include <cstdlib>

#include "engine/base/TempFolder.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/session/GameDataCache.h"
#include "tests/journeys/Journey.h"
#include "tools/practice/PracticeServer.h"

using testing::Contains;

namespace {

constexpr char kPhone[] = "13812345678";

class Accounts : public Journey {
protected:
    // A user name on the screen is the sign that the login is through; before that there is no
    // account to show.
    void openCentre() {
        until([&] { return shown("userName") && !text("userName").empty(); });
        tap("btn_userFace");
        wait(100);
    }

    void openPhoneLogin() {
        openCentre();
        tap("btn_switch_account");
        shot("switch-account");
        tap("btn_login_phone");
        shot("phone-login");
    }

    /// Types, and leaves the server time to say whether the text is free.
    void fillIn(std::string_view box, std::string_view words) {
        type(box, words);
        wait(100);
    }

    // No message is sent: the test itself reports that the code went out and that it was accepted,
    // so the digits typed do not matter. Each report has to follow the tap that asks for it.
    void passSms(std::string_view getCode, std::string_view codeBox, std::string_view next) {
        tap(getCode);
        notify(QX_NOTIFY_ID_SEND_CODE, kIndexSucceeded);
        type(codeBox, "246810");
        wait(2000);
        shot(getCode);
        tap(next);
        notify(QX_NOTIFY_ID_CHECK_CODE, kIndexSucceeded);
    }

    void registerByPhone() {
        openPhoneLogin();
        tap("btn_phone_register");
        fillIn("img_bg_reg_phone_text", kPhone);
        passSms("btn_reg_get_verifycode", "img_bg_reg_pwd_text", "btn_reg_next");
        fillIn("img_bg_reg_info_text", "牌桌小花");
        type("img_bg_reg_info_pwd_text", "secret123");
        tap("checkbox_reg_info_woman");
        shot("register-info");
        tap("btn_reg_info_confirm");
        untilNickname("牌桌小花");
    }

    // The new nickname shows that the client has taken over the account. The pause after it lets
    // the other labels follow.
    void untilNickname(std::string_view nickname, Caller caller = {}) {
        until([&] { return text("userCenterPanel/lbl_nickname") == nickname; }, kPatience, caller);
        wait(100);
    }

    // Looks up the account under the id that the client is using at this moment, so after a switch
    // it gives the new one. An id that the server does not know makes value() throw.
    practice::Account account() {
        return practiceServer().accounts().find(GameDataCache::sharedCache()->m_dwUserId).value();
    }

    // The same balance stands in four places, each of which has to follow a change.
    void expectBalance(std::uint32_t beans) {
        EXPECT_EQ(account().beans, beans);
        for (const char* label : {"beanNum", "lbl_beans", "rechargePanel/lbl_gold_beans", "lbl_huanle_beans"}) {
            EXPECT_EQ(text(label), std::to_string(beans)) << label;
        }
    }
};

TEST_F(Accounts, ARegisteredPlayerIsLoggedInAgainAfterARestart) {
    const engine::TempFolder folder;
    // The child's memory is lost when it ends, so this folder is what links the two runs. It has
    // to be set before either of them starts.
    m_options.dataFolder = folder.path();
    // A process runs the client only once, so the first run is a child's.
    EXPECT_EXIT((registerByPhone(), std::_Exit(HasFailure())), testing::ExitedWithCode(0), "");

    openCentre();
    EXPECT_EQ(text("lbl_account"), kPhone);
    EXPECT_EQ(text("userCenterPanel/lbl_nickname"), "牌桌小花");
    EXPECT_EQ(text("lbl_uc_sex"), "女");
    EXPECT_EQ(image("img_player"), "player12.png");
    // The first three and the last four digits stay readable, and the four between them are
    // starred.
    EXPECT_EQ(text("lbl_phonenum"), "138****5678");
    EXPECT_FALSE(enabled("btn_account_update"));
    EXPECT_FALSE(shown("img_updatebg"));
    expectBalance(account().beans);
    shot("centre-member");
}

TEST_F(Accounts, AForgottenPasswordIsReplaced) {
    // The account exists before the client knows of it, with a password that the player will not
    // type.
    practiceServer().accounts().create({.name = kPhone, .nickname = "健忘的人", .phone = kPhone, .beans = 7777},
                                       GameDataCache::md5Data("forgotten1"));
    openPhoneLogin();
    type("img_bg_phone_text", kPhone);
    // The wrong password has to bring up a message, which is dismissed before the way to a new
    // password is taken.
    type("img_bg_phone_pwd_text", "wrong1234");
    tap("btn_phone_login");
    until("msgBoxNode");
    tap("btn_msg_confirm");

    tap("btn_find_pwd");
    type("img_bg_findpwd_phone_text", kPhone);
    type("img_bg_new_pwd", "newsecret1");
    passSms("btn_findpwd_verifycode", "img_bg_verify_code", "btn_find_pwd_confirm");
    untilNickname("健忘的人");

    EXPECT_FALSE(shown("FindPwdPanel") || shown("PhoneLoginPanel"));
    // The hash of the new password must be the one kept on the device, as the old one would no
    // longer log in.
    EXPECT_EQ(java().stored("KW_DATA_CUR_KEY"), GameDataCache::md5Data("newsecret1"));
    expectBalance(7777);

    tap("btn_switch_account");
    tap("btn_login_guest");
    untilGone("AccountLoginPanel");
    EXPECT_TRUE(account().guest);
}

TEST_F(Accounts, AGuestWhoUpgradesKeepsTheAccountAndGetsTheBonus) {
    openCentre();
    // A copy from before the upgrade, so that the id and the beans can be compared with those
    // after it.
    const practice::Account guest = account();
    EXPECT_EQ(text("lbl_phonenum"), "未绑定");
    EXPECT_TRUE(shown("Text_update_beans"));
    shot("centre-guest");

    tap("btn_account_update");
    fillIn("img_bg_update_phone_text", kPhone);
    passSms("btn_update_verifycode", "img_bg_update_verifycode_txt", "btn_update_next");
    fillIn("img_bg_update_info_text", "转正了");
    type("img_bg_update_info_pwd_text", "secret123");
    tap("btn_update_info_confirm");
    untilNickname("转正了");

    EXPECT_EQ(account().id, guest.id);
    EXPECT_EQ(account().name, kPhone);
    EXPECT_EQ(text("lbl_phonenum"), "138****5678");
    EXPECT_FALSE(enabled("btn_account_update"));
    // A guest with 20000 beans ends up with 25000.
    expectBalance(guest.beans + 5000);
}

TEST_F(Accounts, NicknameAndSexAreChangedUnlessTheNicknameIsTaken) {
    // Takes the nickname before the player can ask for it.
    practiceServer().accounts().create({.name = "other", .nickname = "先来的人"}, "");
    openCentre();
    tap("btn_modify");
    shot("modify");
    fillIn("img_nickname", "先来的人");
    EXPECT_EQ(text("lbl_tips"), "昵称已被占用，换个更拉风的吧！");
    // The warning while typing is not enough: saving has to be refused as well.
    tap("btn_save");
    EXPECT_EQ(text("msgBoxNode/lbl_msg"), "昵称校验未通过,请重新填写。");
    tap("btn_msg_confirm");

    fillIn("img_nickname", "后到的人");
    tap("checkbox_man");
    tap("btn_save");
    untilNickname("后到的人");
    EXPECT_EQ(text("lbl_uc_sex"), "女");
    tap("btn_back_uc");
    EXPECT_EQ(image("btn_userFace"), "player02.png");
    expectBalance(account().beans);
}

TEST_F(Accounts, ARealNameIsAcceptedOnlyWithAValidNumber) {
    openCentre();
    tap("btn_real_name");
    shot("real-name");
    type("img_bg_real_name", "张三");
    // Differs from the number accepted below only in its last character, the check digit. The
    // weighted sum of the first 17 digits is 167, which leaves 2 when divided by 11, and 2 stands
    // for X, not for 1.
    type("img_bg_real_idcard", "110105194912310021");
    tap("btn_authentication");
    EXPECT_EQ(text("lbl_tips"), "认证失败，姓名或身份证号码格式错误！");

    type("img_bg_real_idcard", "11010519491231002X");
    tap("btn_authentication");
    untilGone("realnameauthentic");
    EXPECT_EQ(text("lbl_tips"), "恭喜您，认证通过");
    EXPECT_FALSE(enabled("btn_real_name"));
    expectBalance(account().beans);

    // Another account has not been verified, so the button must come back to life with the switch.
    tap("btn_switch_account");
    tap("btn_login_guest");
    until([&] { return enabled("btn_real_name"); });
}

TEST_F(Accounts, BeansAreSavedAndTakenOutAgain) {
    until([&] { return shown("beanNum") && text("beanNum") == "20000"; });
    tap("btn_thechest");
    until("bankchestPanel");
    // Cash and deposit share out one total: 12500 and 7500 make the 20000 that the test waited
    // for.
    tap("slider_deposit");
    EXPECT_EQ(text("inputCashNum/inputCashNum"), "12500");
    EXPECT_EQ(text("inputDepositNum/inputDepositNum"), "7500");
    shot("safe-box");
    // One step more leaves 5000 in cash, with 15000 in the chest, and there the button stops.
    tap("btn_add");
    EXPECT_FALSE(enabled("btn_add"));
    tap("btn_ok_storage");
    wait(100);
    expectBalance(5000);

    tap("btn_thechest");
    until("bankchestPanel");
    // The step is taken and then undone, so confirming finds nothing to save and says so.
    tap("btn_sub");
    tap("btn_rest_storage");
    tap("btn_ok_storage");
    EXPECT_EQ(text("lbl_tips"), "欢乐豆数量未变化！");
    // More than the player owns, and more than 32 bits can hold, whose largest number is
    // 4294967295.
    type("inputCashNum", "9999999999");
    EXPECT_EQ(text("lbl_tips"), "您输入的金额超过了您拥有的");
    // Typing the deposit settles the cash too: 20000 less 1234 leaves 18766.
    type("inputDepositNum", "1234");
    tap("btn_ok_storage");
    wait(100);
    expectBalance(18766);
    EXPECT_EQ(account().deposit, 1234);
}

TEST_F(Accounts, TheSettingsMuteTheTablesAndShowTheirDocuments) {
    // Joins the four stored values, so that one comparison covers them all.
    const auto sound = [&] {
        return java().stored("KW_QX_MUSIC_OFF") + ' ' + java().stored("KW_DATA_MUSIC") + ' ' +
               java().stored("KW_DATA_EFFECT") + ' ' + java().stored("KW_DATA_LESS_ELEC");
    };
    java().store("KW_QX_MUSIC_OFF", "1");
    until([&] { return shown("userName") && !text("userName").empty(); });
    tap("btn_setting");
    shot("settings");
    EXPECT_THAT(texts(), Contains("当前版本V1.6"));
    EXPECT_EQ(image("btn_setting_jingyin"), "switch_on.png");
    EXPECT_EQ(sound(), "1 0 0 0");
    // Unmuting stores 33 for the music and 100 for the effects. Muting again puts both back to 0
    // and this time also sets the last value to 1.
    tap("btn_setting_jingyin");
    EXPECT_EQ(sound(), "0 33 100 0");
    tap("btn_setting_jingyin");
    EXPECT_EQ(sound(), "1 0 0 1");

    tap("btn_setting_yinsi");
    notify(QX_NOTIFY_ID_WEB_PAGE);
    tap("btn_back_setting");
    EXPECT_FALSE(shown("SettingConfigPanel"));
    tap("btn_back_setting");
    tap("btn_setting_fuwuxieyi");
    notify(QX_NOTIFY_ID_BACK_KEY);

    tap("btn_setting_version");
    tap("btn_msg_confirm");
    tap("btn_back_setting");
    EXPECT_TRUE(shown("lobbyPanel"));
}

}  // namespace

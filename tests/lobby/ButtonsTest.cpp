/*
 * Tours the pages of the lobby and presses their buttons, while tables state what each press must
 * do: refuse without a network, refuse without a login, or report an analytics event. A tour hands
 * lists of callback names to press(), which tries the gates that apply through expectRefusal() and
 * then makes the real tap through touch(). Server replies and platform notifications between the
 * presses open the pages that the next buttons are on. touch() notes each name it taps, and at the
 * end the names are set against the router's, so a button without a tour or a tour without a route
 * fails the test. The tours share one lobby, and each starts on the screen that the one before has
 * left.
 */
#include <set>

#include "lobby/uiLobby.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/util/CBaseFunc.h"
#include "tests/lobby/ScriptedLobby.h"

namespace {

constexpr std::string_view kNoNetwork = "请检查您的网络连接是否可用。";

/// Buttons, with spaces between their callback names, and a text that goes with them.
struct Row {
    std::string_view text;
    std::string_view buttons;
};

// A button listed here must refuse offline and is then pressed online. One that is missing is
// pressed offline and must not complain, so a change to a gate in the lobby has to be repeated in
// this table.
constexpr Row kNetworkGates[] = {
    {kNoNetwork, "btn_userFace btn_help btn_activity btn_notice btn_exchange btn_mall btn_task btn_invite btn_setting"},
    {kNoNetwork, "btn_rankinglist btn_game_dg4 btn_game_dg3 btn_game_douniu btn_private_game btn_dgRoom"},
    {kNoNetwork, "btn_dibao_ok btn_enterfailed_close btn_quick_start btn_inranking btn_outranking"},
    {kNoNetwork, "btn_actioniknow_popnotice btn_actionsee_popnotice btn_actiongame_popnotice"},
    {kNoNetwork, "btn_modify btn_save btn_login_phone btn_login_guest btn_phone_login btn_find_pwd"},
    {kNoNetwork, "btn_reg_next btn_reg_get_verifycode btn_reg_info_confirm btn_find_pwd_confirm"},
    {kNoNetwork, "btn_findpwd_verifycode btn_update_next btn_update_verifycode btn_update_info_confirm"},
    {kNoNetwork, "btn_help_problem btn_help_jianjie"},
    {kNoNetwork, "btn_setting_yinsi btn_setting_fuwuxieyi btn_setting_version"},
    {kNoNetwork, "btn_dotask_signIn btn_ok_signIn btn_task_ok_getaward"},
    {kNoNetwork, "btn_dotaskT btn_dotaskF btn_dotasksysT btn_dotasksysF"},
    {kNoNetwork, "btn_dotask_share btn_dotask_invate btn_dotask_shareQQy btn_dotask_invateQQz"},
    {kNoNetwork, "btn_getaward_share btn_getaward_invite btn_getaward_shareQQy btn_getaward_shareQQz"},
    {kNoNetwork, "btn_invate_pengyouquan btn_invate_weixin btn_pengyou_extend btn_weixin_extend"},
    {kNoNetwork, "btn_qq_extend btn_qqkongjian_extend btn_weibo_extend btn_duanxin_extend btn_exchange_expand"},
    {kNoNetwork, "btn_contact_exchange btn_exchange_product btn_exchange_record layout_exchange btn_contack_ok"},
    {kNoNetwork, "btn_remind_success btn_commit_ok GoPrePage GoNextPage"},
    {kNoNetwork, "btn_back_notice btn_notice_item btn_back_acvity ActivityPrePage ActivityNextPage"},
};

// Each of these buttons is in the network table too, so its refusals are tried one after the
// other. The space at the end of a literal matters: adjacent literals are joined, and without it
// two names would become one.
constexpr Row kLoginGates[] = {
    {"您需要先登录才能兑换哦。", "btn_exchange btn_exchange_expand"},
    {"您需要先登录才能进入商城哦。", "btn_mall"},
    {"您需要先登录才能邀请哦。", "btn_invite"},
    {"您需要先登录才能查看排行榜哦。", "btn_rankinglist"},
    {"您需要先登录才能做此任务哦。",
     "btn_task btn_dotask_share btn_dotask_invate btn_dotask_shareQQy btn_dotask_invateQQz "
     "btn_invate_pengyouquan btn_invate_weixin btn_pengyou_extend btn_weixin_extend"},
};

// A button that is missing here must report nothing, because the empty text from lookUp() is
// compared as well.
constexpr Row kAnalyticsEvents[] = {
    {"QX_L_TGDH", "btn_exchange2_expand"},
    {"QX_L_ZCYZM", "btn_reg_get_verifycode"},
    {"QX_L_SJYZM", "btn_update_verifycode"},
    {"QX_L_CJ", "btn_help_problem"},
    {"QX_L_BZ", "btn_help_jianjie"},
    {"QX_L_MTQD", "btn_dotask_signIn"},
    {"QX_L_FX1", "btn_dotask_invate btn_invate_weixin btn_dotask_shareQQy btn_dotask_invateQQz"},
    {"QX_L_FX2", "btn_dotask_share btn_invate_pengyouquan"},
    {"QX_L_FX3", "btn_qq_extend"},
    {"QX_L_FX4", "btn_qqkongjian_extend"},
    {"QX_L_FX5", "btn_weibo_extend"},
    {"QX_L_FX6", "btn_duanxin_extend"},
    {"QX_L_MTWXQ", "btn_pengyou_extend"},
    {"QX_L_MTWXY", "btn_weixin_extend"},
    {"QX_L_SJ", "btn_update_now"},
    {"QX_L_SJ2", "btn_setting_version"},
    {"QX_L_KK2", "btn_quick_start"},
    {"QX_L_HD", "btn_activity_introduction"},
    {"VM_MAHJIONG_WEB_BTN", "btn_mahjong_invite"},
};

/// The text of the button's row; empty when it has none.
std::string_view lookUp(std::span<const Row> table, const std::string& button) {
    // Splits each row and compares whole names. A plain search for text would find btn_invite
    // inside btn_invite2_expand's neighbours or btn_update_next inside a longer name. The first
    // matching row wins, and the view it returns points into a literal, so it stays valid.
    for (const Row& row : table) {
        if (std::ranges::count(CBaseFunc::stovs(row.buttons, " "), button) > 0) return row.text;
    }
    return {};
}

class LobbyButtons : public ScriptedLobby {
protected:
    static constexpr std::string_view kConfig =
        "tg:1|f_tw16:1/0/0/1|wx_task:1|dx2:1/1/1/1/0/0|r3:1/1,2/2,3/3|r4:1/1,2/2,3/3";

    /// Presses each button in turn, and first tries it against the gates of the tables. A button that has no network
    /// gate is pressed without a network.
    void press(std::string_view buttons) {
        for (const std::string& button : CBaseFunc::stovs(buttons, " ")) {
            SCOPED_TRACE(button);
            // Decides two things: whether the refusal is tried, and whether the network is on for
            // the real tap further down.
            const bool needsNetwork = !lookUp(kNetworkGates, button).empty();
            if (needsNetwork) expectRefusal(button, false, kNoNetwork);
            if (const std::string_view refusal = lookUp(kLoginGates, button); !refusal.empty()) {
                // While the lost connection is dialled again, the player is still the one on the screen.
                m_loginServer.drop();
                // Gives the lobby frames in which to notice the lost connection. It may raise a
                // message box by then, which has to go before the button can be tried.
                wait(100);
                if (shown("msgBoxNode")) tap("btn_msg_confirm");
                expectRefusal(button, true, "连接断开，系统正在为您重新连接，请稍候。");
                // Once a login is refused, nobody is logged in.
                untilLoginRequest();
                // Refuses the lobby's own attempt to log in again, which turns a player who is
                // reconnecting into one who is not logged in. The box about it is closed next.
                receive(m_loginServer, 1, 101, Bytes().u32(3).text("no", 128));
                tap("btn_msg_confirm");
                expectRefusal(button, true, refusal);
                // Starts over with a new connection and a login that succeeds, since the real tap
                // below needs a logged-in player.
                m_loginServer.drop();
                logIn();
            }
            // Offline for a button without a network gate, online for the others. The events must
            // match the table exactly, so a missing, a wrong and a doubled report are all caught.
            EXPECT_EQ(touch(button, needsNetwork), lookUp(kAnalyticsEvents, button));
            EXPECT_NE(messageBox(), kNoNetwork);
        }
    }

    void expectRefusal(const std::string& button, bool network, std::string_view refusal) {
        // Remembers the nodes on the screen, so that a button that refuses but still opens or
        // closes something is caught below.
        const std::vector<engine::Node*> screen = drive::shownNodes();
        // Drops earlier requests, so the last check sees just what the refused button has sent.
        m_loginServer.take();
        // A refused tap must not be counted as an event either.
        EXPECT_EQ(touch(button, network), "");
        EXPECT_EQ(messageBox(), refusal) << button;
        // The box has to be closed before the comparison, or its own nodes would count as a
        // change.
        touch("btn_msg_confirm", true);
        EXPECT_TRUE(drive::shownNodes() == screen) << "the refused button has changed the screen";
        EXPECT_THAT(m_loginServer.take(), testing::IsEmpty());
    }

    /// Gives the analytics events of the tap. No frame runs, so the lobby's network watch notices nothing.
    std::string touch(const std::string& button, bool network) {
        const engine::Widget* widget = drive::shownButton(button);
        // A tour that has lost its way stops here with the name of the button, instead of tapping
        // nothing and failing somewhere later.
        if (!widget || !widget->isTouchEnabled()) throw std::runtime_error("no button on the screen calls " + button);
        // Clears calls left over from earlier steps, which would otherwise be credited to this
        // tap.
        java().takeCalls();
        java().setNetwork(network);
        drive::tap(button);
        // The network is restored straight after the tap, so a test that goes on to wait does so
        // online.
        java().setNetwork(true);
        // Refused taps count as well, and so does the btn_msg_confirm that expectRefusal()
        // presses. A plain tap() in a tour is not noted here.
        m_pressed.insert(button);

        std::string events;
        for (const JavaCall& call : java().takeCalls()) {
            // Events are joined without a separator: a button reporting QX_L_SJ twice gives
            // "QX_L_SJQX_L_SJ", which matches no row.
            if (call.method == "UMengOnEvent") events += std::get<std::string>(call.arguments[0]);
        }
        return events;
    }

    uiLobby& lobby() { return dynamic_cast<uiLobby&>(*node("lobbyPanel").parent()); }

    void tourRooms() {
        press("btn_dibao_ok btn_mahjong_invite btn_next_game");
        wait(600);
        press("btn_previous_game");
        wait(600);
        press("btn_game_douniu btn_back_room btn_game_dg3 btn_back_room");
        press("btn_game_dg4 btn_dgRoom btn_notenoughbeans_close");
        // A path to a node and not a callback name, so it goes through tap() and stays out of the
        // comparison with the router.
        tap("selectRoomPanel/1");
        press("btn_enterfailed_close");
        tap("selectRoomPanel/1");
        press("btn_quick_start btn_recharge_now btn_back_recharge btn_back_room");

        press("btn_private_game btn_refresh_roomList");
        for (int answer = 0; answer < 2; ++answer) {  // to the opening, and to the refresh
            // Lists a single room. It is the one tapped below, first to close the password box and
            // then to confirm it.
            receive(m_loginServer, 2, 109, Bytes().zeros(8).u16(1).text("room", 320).text("id:1,k:yes", 640));
        }
        tap("ListRoom/text_Name");
        press("btn_close_InputPsd btn_new_room btn_game_select btn_room_Ok");
        // The loading panel has to be gone before the tour goes on to the page's own close button.
        untilGone("loadingCreatSelf");
        press("btn_newroom_close");
        tap("ListRoom/text_Name");
        press("btn_inputpsw_ok");
        untilGone("loadingInfo");
        press("btn_back_private_room");
    }

    // The registration, the lost password and the upgrade share these steps, and just the box and
    // the two buttons differ. The two notifications play the platform's part: the code has been
    // sent, then it has been found correct.
    void verifyPhone(std::string_view box, const std::string& getCode, const std::string& next) {
        type(box, "13812345678");
        // 98 zero bytes have the length of the usual reply: 2 for the result, 32 for the number
        // and 64 more. The zero result accepts the number.
        reply(108, Bytes().zeros(98));
        press(getCode);
        notify(QX_NOTIFY_ID_SEND_CODE, kIndexSucceeded);
        press(next);
        notify(QX_NOTIFY_ID_CHECK_CODE, kIndexSucceeded);
    }

    // No password is typed on this tour. So btn_phone_login, btn_reg_info_confirm and
    // btn_update_info_confirm end in a message box, which the btn_msg_confirm after each of them
    // closes.
    void tourAccount() {
        press("btn_userFace btn_modify btn_save btn_realname_authentication btn_authentication btn_real_name_close");
        press("btn_switch_account btn_login_guest btn_login_close");
        logIn();
        press("btn_switch_account btn_login_phone btn_phone_login btn_msg_confirm");
        press("btn_phone_register btn_reg_phone_close btn_phone_register");
        verifyPhone("img_bg_reg_phone_text", "btn_reg_get_verifycode", "btn_reg_next");
        press("btn_reg_info_confirm btn_msg_confirm btn_reg_info_close btn_find_pwd");
        verifyPhone("img_bg_findpwd_phone_text", "btn_findpwd_verifycode", "btn_find_pwd_confirm");
        press("btn_msg_confirm btn_findpwd_close btn_login_phone_close btn_account_update");
        verifyPhone("img_bg_update_phone_text", "btn_update_verifycode", "btn_update_next");
        press("btn_update_info_confirm btn_msg_confirm btn_update_info_close btn_back_uc");

        press("btn_setting btn_setting_jingyin btn_setting_version btn_msg_confirm");
        press("btn_setting_yinsi btn_back_setting btn_setting_fuwuxieyi btn_back_setting btn_back_setting");
    }

    void tourRechargeShop() {
        const auto confirmOrder = [this] { reply(321, Bytes().u16(1).u32(100).zeros(200)); };
        const auto announce = [this](int result) { reply(325, Bytes().u32(result).u32(1).u32(20'000)); };

        press("btn_mall");
        reply(361, Bytes().u32(0).u32(1).u32(100).zeros(257));
        reply(319, Bytes().u32(1));
        tap("scroll_recahrge/Button_bg");
        // Closing the confirmation leads back to the choice of channels, so the product is tapped
        // just once for all four.
        for (const char* channel : {"Btn_duanxin", "Btn_zhifubao", "Btn_weixin", "Btn_yinlian"}) {
            press(channel);
            confirmOrder();
            press("btn_close_confirmpay");
        }
        press("Button_close_pay");
        // The choice of channels was closed above, so the product has to be tapped again for the
        // payment that is carried through.
        tap("scroll_recahrge/Button_bg");
        press("Btn_zhifubao");
        confirmOrder();
        press("btn_ConfirmPlay_OK");
        // Two buttons leave the same page, so the failure is played once for each. The login in
        // between comes before the button is pressed.
        for (const char* button : {"btn_Repay_Ok", "btn_close_repay_failed"}) {
            paid(kPayFailed);
            logIn();
            press(button);
        }
        // The comma makes the announcement part of the loop body, ahead of the press: each button
        // needs the page to be opened anew. A result of 1 opens the failure page, and 0 in the
        // next line the success page.
        for (const char* button : {"btn_payfailed_ok", "btn_close_pay_failed"}) announce(1), press(button);
        for (const char* button : {"btn_paysuccess_ok", "btn_close_pay_success"}) announce(0), press(button);
        press("btn_back_recharge");
    }

    void tourExchangeShop() {
        press("btn_exchange layout_exchange btn_contact_exchange btn_contack_ok btn_contack_cancel");
        reply(341, Bytes().u32(1).u32(10).u32(5).zeros(196));
        reply(304, Bytes().u32(1));
        // The product is tapped before the server has given a phone number, which leads to the
        // reminder. After reply 300 has brought one, the same tap leads to the details below.
        tap("str_0/Button_bg");
        press("btn_cancel_reminder");
        reply(300, Bytes().u32(10).u16(0).text("13812345678", 64));
        // With a number on record, the contact button asks for a confirmation first. Cancelling
        // leaves it, while confirming leads on to the form that btn_contack_cancel closes.
        press("btn_contact_exchange btn_commit_cancel btn_contact_exchange btn_commit_ok btn_contack_cancel");
        // Each of the two buttons closes the details, so the product is tapped again before the
        // second.
        for (const char* button : {"btn_detail_cancel", "btn_detail_ok"}) tap("str_0/Button_bg"), press(button);
        reply(343, Bytes().u16(1).zeros(12));
        press("btn_remind_success btn_exchange_record");
        reply(307, Bytes().zeros(96).u32(13).u32(13).u32(13));
        reply(309, Bytes().u32(1).u32(0));
        press("GoNextPage GoPrePage btn_exchange_product btn_back_exchange");
    }

    void tourSafeBox() {
        // The loading panel is closed before the answer arrives, and the reply still has to open
        // the page with the buttons pressed next.
        press("btn_thechest btn_close_loading");
        reply(331, Bytes().u16(0).u32(kUserId).u32(20'000).u32(0));
        press("btn_add btn_sub btn_rest_storage btn_ok_storage btn_close_bank");
    }

    void tourTasks() {
        // These buttons lead away from the task page into the rooms, so each round enters through
        // btn_task again. The two system tasks are on another tab, which OnSysTask has to open
        // first.
        for (const std::string go :
             {"btn_dotaskT", "btn_dotaskF", "OnSysTask btn_dotasksysT", "OnSysTask btn_dotasksysF"}) {
            press("btn_task " + go + " btn_back_room");
        }
        press("btn_task btn_dotask_signIn");
        reply(200, Bytes().zeros(8).u16(1).u8(1).u32(20'000));
        press("btn_ok_signIn");
        for (const char* share :
             {"btn_dotask_share", "btn_dotask_invate", "btn_dotask_shareQQy", "btn_dotask_invateQQz"}) {
            press(share);
            // Reports back from the share before the next button is pressed, as the platform
            // would.
            notify(QX_NOTIFY_ID_WX);
        }
        press("btn_getaward_share btn_getaward_invite btn_getaward_shareQQy btn_getaward_shareQQz");
        reply(202, Bytes().u32(1).u32(0).u8(0));
        reply(217, Bytes().u32(kUserId).text("t3:9|t4:9|a3:9|a4:9", 512));
        press("btn_task_ok_getaward btn_dotask_finishT btn_dotask_finishF OnSysTask");
        press("btn_dotask_finishsysT btn_dotask_finishsysF btn_sys_update btn_update_close OnDayTask btn_back_task");
    }

    void tourFriends() {
        press("btn_invite btn_invate_weixin btn_invate_pengyouquan btn_invite_expand btn_close_extend");
        press("btn_invite2_expand btn_weixin_extend btn_pengyou_extend btn_qq_extend btn_qqkongjian_extend");
        press("btn_weibo_extend btn_duanxin_extend btn_close_extend");
        // The user id and 130 more bytes, 134 in all. Its id is the player's own, unlike the zero
        // one in the last test, where the same exchange button refuses.
        reply(205, Bytes().u32(kUserId).zeros(130));
        type("Image_12", "12");
        press("btn_exchange2_expand btn_exchange_expand btn_back_exchange btn_invite btn_back_expand");

        press("btn_rankinglist btn_inranking");
        reply(316, Bytes().zeros(4).u8(1));
        press("btn_outranking btn_back_ranking");
    }

    void tourNews() {
        const std::pair<int, std::string_view> popNotices[] = {{0, "btn_close_popnotice"},
                                                               {1, "btn_actioniknow_popnotice"},
                                                               {7, "btn_actionsee_popnotice btn_back_uc"},
                                                               {9, "btn_actiongame_popnotice btn_back_room"}};
        for (const auto& [action, buttons] : popNotices) {
            // Moves the date with the action, so that no two notices fall on the same day: the
            // actions 0, 1, 7 and 9 give the 1st, 2nd, 8th and 10th of the month.
            java().setCalendar({2025, 1, 1 + action});
            // The action decides which button the notice offers, and its row names that button
            // together with the way back from the page it opens.
            reply(211, Bytes().u16(0).u8(action).zeros(576));
            press(buttons);
        }
        reply(215, Bytes().u16(1).zeros(2046));
        press("btn_notice btn_notice_item btn_back_notice");
        press("btn_laba btn_close_laba btn_labaEnter btn_send_laba btn_close_laba");

        press("btn_activity");
        reply(351, Bytes().u16(0).u16(1).u16(2).zeros(256));
        press("btn_checkmoredetail btn_close_loading");
        // As the downloads of the lottery's pictures would.
        for (const char* part : {"activitydetail", "activity_Introduction"}) node(part).setVisible(true);
        press("img_card btn_activity_record");
        reply(356, Bytes().zeros(96).u32(13).u32(13).u32(13).u32(13).u32(13));
        reply(358, Bytes().u32(1).zeros(16));
        press("ActivityNextPage ActivityPrePage btn_activity_introduction btn_activity_info");
        press("btn_activity_back_detail btn_back_acvity");
    }

    void tourHelp() {
        press("btn_help btn_feedback_upload");
        // The path has to be in place before the notification, which tells the lobby that there is
        // a photo to fetch.
        java().setAnswer("GetPhotoPath", "ui/bean.png");
        notify(QX_NOTIFY_ID_PHOTO, kIndexSucceeded);
        type("txt_feedback_des", "hello");
        press("btn_feedback_close btn_feedback_submit btn_close_submitloading");
        press("btn_help_problem btn_back_help btn_help btn_help_jianjie");

        // This tab can be tapped only over a web page, which any message box closes.
        touch("btn_help_suggestion", false);
        EXPECT_EQ(messageBox(), kNoNetwork);
        press("btn_msg_confirm btn_help btn_help_jianjie");
        EXPECT_EQ(touch("btn_help_suggestion", true), "QX_L_FK");
        press("btn_back_help");
    }

    /// Several of these end the application, which they do only when the next frame is over.
    void tourLastWords() {
        // Each round opens the box for leaving with the back key and takes another way out of it.
        // The middle one passes through the offer to bind a phone.
        for (const char* buttons :
             {"btn_close_quiteGame", "btn_continue_update_game btn_update_close", "btn_quit_game btn_continue_game"}) {
            notify(QX_NOTIFY_ID_BACK_KEY);
            press(buttons);
        }
        uiBase& boxes = lobby();
        for (const char* buttons : {"btn_update_later", "btn_update_now btn_updateprogress_cancel"}) {
            // The boxes are opened directly, without an answer from Java. With false as the second
            // argument the player may postpone the update; with true, further down, the box offers
            // to exit instead.
            boxes.ShowUpdateMessageBox(true, false);
            press(buttons);
        }
        boxes.ShowUpdateMessageBox(true, true);
        press("btn_update_exit");
        for (const char* buttons : {"btn_ver_update_later", "btn_ver_update_gx btn_ver_update_close"}) {
            boxes.ShowSubUpdateBox(1, 100, false);
            press(buttons);
        }
        boxes.ShowSubInstallBox();
        press("btn_ver_update_install");
        boxes.ShowSubRestartTips(true);
        press("btn_restart_confirm btn_restart_later");
    }

    // Names of the buttons touched so far. The test removes those that have a route, so what is
    // left at the end has none.
    std::set<std::string> m_pressed;
};

TEST_F(LobbyButtons, EachCanBeReachedKeepsToItsGatesAndReportsItsEvent) {
    logIn({.relief = 3000});
    // The rooms have to be listed before the first tour, because the game buttons refuse while the
    // list is empty, as the last test shows.
    listRoom(997, 1, "50000");
    listRoom(997, 2, "90000");
    listRoom(991, 3, "0|0|2|low/1|5");
    endList();
    configure(kConfig);

    tourRooms();
    tourAccount();
    tourRechargeShop();
    tourExchangeShop();
    tourSafeBox();
    tourTasks();
    tourFriends();
    tourNews();
    tourHelp();
    // Has to stay last, since its buttons ask the application to end and nothing can be toured
    // after that.
    tourLastWords();

    std::vector<std::string> left = lobby().router().buttonNames();
    // Each name found in both places is erased from both. What stays in the list is a route that
    // no tour has pressed, and what stays in the set is a press without a route.
    std::erase_if(left, [this](const std::string& name) { return m_pressed.erase(name) > 0; });
    EXPECT_THAT(left, testing::ElementsAre("btn_game_dg4SY", "btn_game_dg4TS")) << "only these are not offered";
    EXPECT_THAT(m_pressed, testing::IsEmpty()) << "no page has a route for these";
}

TEST_F(LobbyButtons, SomeNeedAServerListOrAUserId) {
    // The network is on, so the message can't be that of the network gate. The list is missing
    // because this test never calls listRoom().
    const auto expectNoRooms = [this](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) expectRefusal(button, true, "没有获取到房间列表，请检查您是否已经登录。");
    };
    // A login with the id 0 gets past the gate of btn_task, which opens its page below, but not
    // past the check behind the daily sign-in.
    logIn({.userId = 0});
    configure(kConfig);
    expectNoRooms({"btn_game_dg4", "btn_game_dg3", "btn_game_douniu", "btn_private_game"});

    tap("btn_task");
    expectRefusal("btn_dotask_signIn", true, "您需要先登录才能签到哦。");
    expectNoRooms({"btn_dotaskT", "btn_dotaskF"});
    // The system tasks are on a second tab, so their two buttons can be tried just after this
    // switch.
    tap("Button_Sys_Task");
    expectNoRooms({"btn_dotasksysT", "btn_dotasksysF"});

    tap("btn_back_task");
    tap("btn_invite");
    // All zeros, so the reply carries the id 0 that this player logged in with.
    reply(205, Bytes().zeros(134));
    expectRefusal("btn_exchange2_expand", true, "您需要先登录才能兑换哦。");
}

}  // namespace

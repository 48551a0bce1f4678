/*
 * Drives the lobby's bean shop, goods exchange and task pages against the practice server,
 * comparing balances in the server's account with the labels on screen. A purchase runs through
 * openShop, order and confirm; after that the two sides learn of the money separately, the server
 * through collect and the app through paid. The expected balances start from 20000 beans. Days
 * pass only when a test moves them, on the server's schedule, on the phone's calendar or on both.
 */
#include <httplib.h>

#include "runtime/platform/NotifyIds.h"
#include "runtime/session/GameDataCache.h"
#include "tests/journeys/ClimbingJourney.h"

namespace {

/// A guest in the lobby, on the ways to more beans.
class BeansJourney : public ClimbingJourney {
protected:
    void SetUp() override { until("btn_invite"); }

    // Looks the account up anew on each call and returns a copy, so a change to that copy counts
    // only once it is handed to save.
    practice::Account account() { return *practiceServer().accounts().find(GameDataCache::sharedCache()->m_dwUserId); }

    // The server's figure comes first, then the four labels that repeat it; a failure names the
    // label that lags behind.
    void expectBalance(std::uint32_t beans) {
        EXPECT_EQ(account().beans, beans);
        for (const char* label : {"beanNum", "lbl_beans", "rechargePanel/lbl_gold_beans", "lbl_huanle_beans"}) {
            EXPECT_EQ(text(label), std::to_string(beans)) << label;
        }
    }

    void openShop(std::string_view button) {
        tap(button);
        until("str_5");
        untilGone("Text_Loading");
    }

    /// Orders the package of 60000 beans and a gift of 3000.
    void order() {
        tap("str_1/Button_bg");
        shot("pay_channels");
        tap("Btn_zhifubao");
        until("ConfirmPlayPanel");
    }

    /// Confirms the order, and gives the call that the payment provider got.
    JavaCall confirm() {
        // Drops the calls logged so far, so that a PingRecharge from an earlier order cannot be
        // returned for this one.
        java().takeCalls();
        tap("btn_ConfirmPlay_OK");
        for (const JavaCall& call : java().takeCalls()) {
            if (call.method == "PingRecharge") return call;
        }
        throw std::runtime_error("nothing was sent to the provider");
    }

    /// As the provider does once it has the money.
    bool collect(const JavaCall& payment) {
        // The first argument is the order number and the second the text that vouches for it;
        // std::get throws if either is not a string.
        const httplib::Params form{{"order", std::get<std::string>(payment.arguments[0])},
                                   {"text", std::get<std::string>(payment.arguments[1])}};
        return httplib::Client(practiceServer().webAddress()).Post("/pay", form)->status == 200;
    }

    void exchange(std::string_view goods) {
        tap(goods);
        shot("exchange_detail");
        tap("btn_detail_ok");
        until("remindersuccessPanel");
        shot("exchange_success");
        tap("btn_remind_success");
    }

    void claim(std::string_view button) {
        tap(button);
        until("taskGetAwardPanel");
        wait(600);
        shot("award");
        tap("btn_task_ok_getaward");
    }

    // Writes the games straight into the accounts, so that no table has to be played for them.
    void play(int kind, practice::GameOutcome outcome, int games) {
        for (int game = 0; game < games; ++game) practiceServer().accounts().recordGame(account().id, kind, outcome, 0);
    }
};

TEST_F(BeansJourney, APackageIsBoughtAndCreditedOnce) {
    openShop("btn_mall");
    shot("recharge");
    order();
    EXPECT_EQ(text("shopInfo"), "购买60000欢乐豆，价格6.00元。");
    shot("pay_confirm");
    const JavaCall payment = confirm();
    shot("pay_waiting");
    // Pairs the real order number with a wrong text. The server must refuse it and still accept
    // the genuine payment afterwards.
    EXPECT_FALSE(collect({"", {payment.arguments[0], "forged"}}));
    EXPECT_TRUE(collect(payment));
    // A repeated notice is answered with 200 too, yet the beans come once: 20000 + 60000 + 3000 =
    // 83000.
    EXPECT_TRUE(collect(payment));
    paid(kPaySucceeded);
    wait(500);
    EXPECT_EQ(text("text_tip_pay_success"), "本次成功购买60000欢乐豆");
    shot("pay_success");
    tap("btn_paysuccess_ok");
    tap("btn_back_recharge");
    expectBalance(83'000);
}

TEST_F(BeansJourney, ACancelledAFailedAndASilentPaymentBringNothing) {
    openShop("btn_mall");
    order();
    tap("btn_close_confirmpay");
    wait(100);
    // The order was cancelled before confirm could catch a call, so the payment is written out by
    // hand; the server must answer with something other than 200.
    EXPECT_FALSE(collect({"", {"LX0000000001", "practice-100001-LX0000000001"}}));
    tap("Button_close_pay");

    order();
    confirm();
    paid(kPayFailed);
    wait(500);
    shot("pay_failed");
    tap("btn_Repay_Ok");
    tap("Button_close_pay");

    order();
    confirm();
    // With no word from the provider, the waiting panel must still be up after 15 seconds and be
    // gone within the next 1.1.
    wait(15'000);
    EXPECT_TRUE(shown("payloadingpannel"));
    untilGone("payloadingpannel", 1100);
    EXPECT_FALSE(shown("Pay_Success"));
    expectBalance(20'000);
}

TEST_F(BeansJourney, GoodsAreExchangedAndTheirRecordsPaged) {
    openShop("btn_exchange");
    shot("exchange");
    tap("btn_exchange_record");
    until("Text_No_History");
    shot("exchange_no_records");
    tap("btn_exchange_product");

    EXPECT_FALSE(enabled("str_5/Button_bg"));
    tap("str_3/Button_bg");
    shot("exchange_too_dear");
    tap("btn_cancel_reminder");

    tap("str_0/Button_bg");
    type("Image_edit_bg", "1380013");
    tap("btn_contack_ok");
    EXPECT_EQ(text("lbl_tips"), "您的手机号码格式错误！");
    type("Image_edit_bg", "13800138000");
    wait(2000);
    shot("exchange_phone");
    tap("btn_contack_ok");
    untilGone("contactPanel");
    tap("btn_contact_exchange");
    EXPECT_EQ(text("Text_PhoneNum"), "138****8000");
    shot("exchange_bound");
    tap("btn_commit_cancel");

    for (int time = 0; time < 6; ++time) exchange("str_0/Button_bg");
    // Changes only the server's account. The shop is then left and opened again, and the next
    // exchange takes 80 of the 85 gold beans, which leaves the 5 checked below.
    practice::Account richer = account();
    richer.goldBeans = 85;
    practiceServer().accounts().save(richer);
    tap("btn_back_exchange");
    openShop("btn_exchange");
    exchange("str_2/Button_bg");
    EXPECT_EQ(text("exchangeNode/lbl_gold_beans"), "5");
    EXPECT_EQ(text("str_0/remineNum"), "剩余993个");
    expectBalance(32'000);

    tap("btn_exchange_record");
    until("Text_page");
    EXPECT_EQ(text("Text_page"), "1/2");
    EXPECT_EQ(text("Text_product"), "精装扑克一副");
    shot("exchange_records");
    // Seven exchanges fill two pages, so the second tap has nowhere to go and must stay on 2/2.
    for (int time = 0; time < 2; ++time) tap("GoNextPage");
    EXPECT_EQ(text("Text_page"), "2/2");
    EXPECT_THAT(texts(), testing::Contains("已到账").Times(1));
    tap("GoPrePage");
    EXPECT_EQ(text("Text_page"), "1/2");
}

TEST_F(BeansJourney, SigningInPaysMoreOnTheSecondDay) {
    for (const int day : {1, 2}) {
        tap("btn_task");
        wait(100);
        shot("tasks");
        tap("btn_dotask_signIn");
        until("signInPanel");
        untilGone("coinAnimationNode");
        shot("sign_in");
        tap("btn_ok_signIn");
        EXPECT_EQ(text("signIn_jindu"), std::to_string(day) + "/5");
        EXPECT_FALSE(enabled("btn_dotask_signIn"));
        tap("btn_back_task");
        // The server and the phone each keep their own date, so both move on by a day before the
        // next sign-in.
        practiceServer().schedule().skipDays(1);
        java().setCalendar({2024, 5, 20 + day});
    }
    expectBalance(21'300);
}

TEST_F(BeansJourney, EachShareTaskPaysOnceADay) {
    constexpr std::pair<std::string_view, std::string_view> kTasks[] = {
        {"btn_dotask_share", "btn_getaward_share"},
        {"btn_dotask_invate", "btn_getaward_invite"},
        {"btn_dotask_share_qqy", "btn_getaward_share_qqy"},
        {"btn_dotask_invate_qqz", "btn_getaward_invite_qqz"}};
    tap("btn_task");
    for (const auto& [share, award] : kTasks) {
        tap(share);
        EXPECT_FALSE(shown(award));
        // Stands for the return from sharing; until this notification the award button stays
        // hidden.
        notify(QX_NOTIFY_ID_WX);
        claim(award);
        EXPECT_FALSE(enabled(award));
    }
    expectBalance(22'000);

    tap("btn_back_task");
    tap("btn_task");
    EXPECT_FALSE(enabled("btn_getaward_share"));
    tap("btn_back_task");
    // Only the phone's calendar moves here, and that alone is enough to offer the share task
    // again.
    java().setCalendar({2024, 5, 21});
    tap("btn_task");
    EXPECT_TRUE(shown("btn_dotask_share"));
}

TEST_F(BeansJourney, GamesPlayedAndWonAreClaimedStepByStep) {
    // Four games of kKindThree pass the first step of 3, so after one claim the label reads 4/6.
    // The 3 won and 8 lost games of kKindMain make 11, enough for all three steps up to 10, where
    // the label stops at 10/10.
    play(kKindThree, practice::GameOutcome::kWon, 4);
    play(kKindMain, practice::GameOutcome::kWon, 3);
    play(kKindMain, practice::GameOutcome::kLost, 8);
    tap("btn_task");
    until("btn_dotask_finish3");
    claim("btn_dotask_finish3");
    EXPECT_EQ(text("Text_plan3"), "进度：4/6");
    for (int step = 0; step < 3; ++step) claim("btn_dotask_finish4");
    EXPECT_EQ(text("Text_plan4"), "进度：10/10");
    EXPECT_FALSE(enabled("btn_dotask_finish4"));
    wait(2000);
    shot("tasks_daily");

    tap("Button_Sys_Task");
    shot("tasks_system");
    claim("btn_dotask_finishsysT");
    claim("btn_dotask_finishsysF");
    EXPECT_EQ(text("systaskNameF"), "在霁沣打拱房间赢8局");
    expectBalance(20'000 + 500 + 3500 + 300 + 300);

    tap("btn_sys_dotaskT");
    EXPECT_TRUE(shown("img_tag_dg3"));
}

TEST_F(BeansJourney, AHandPlayedAtATableCountsForItsDailyTask) {
    sitDownAt(kKindThree);
    playHand();
    tap("btn_end_close");
    tap("btn_exitGameRoom");
    untilScene(SCENE_BASE);
    wait(1500);
    tap("btn_task");
    wait(100);
    // One hand of kKindThree moves its own task to 1/3 and leaves the other at 0/3, since the
    // daily tasks count their kinds of game apart.
    EXPECT_EQ(text("Text_plan3"), "进度：1/3");
    EXPECT_EQ(text("Text_plan4"), "进度：0/3");
}

}  // namespace

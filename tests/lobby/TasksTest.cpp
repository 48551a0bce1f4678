/*
 * Checks the lobby's task page, its shares and the refusals given without a network or a login,
 * all against a scripted login server. The fixture logs in, sends the configuration and opens the
 * page; tests then send counters, press buttons and compare the requests, Java calls and widgets
 * that follow. Counters choose a task's current step, the step decides which award a claim names,
 * and the answer to the claim changes the balance. Buttons on other pages are clicked through the
 * lobby's router instead of by touch.
 */
#include "engine/scene/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "lobby/uiLobby.h"
#include "tests/lobby/ScriptedLobby.h"

namespace {

using testing::IsSupersetOf;

class LobbyTasks : public ScriptedLobby {
protected:
    // In r3 and r4 each step is a target and its award: 5/200 asks for 5 and pays 200. Steps count
    // from 0.
    void openTasks(std::string_view configuration = "f_tw16:1|wx_task:1|r3:3/100,5/200,9/300|r4:3/100,5/200,9/300") {
        logIn();
        configure(configuration);
        tap("btn_task");
    }

    void count(std::string_view counters) { reply(217, Bytes().u32(kUserId).text(counters, 512)); }
    // The entry goes out with its length in front, and the user id lets a test address somebody
    // else's account.
    void setting(std::uint32_t userId, std::string_view entry) {
        reply(369, Bytes().u32(userId).u32(0).u16(std::ssize(entry)).raw(entry));
    }
    // The cast is to a reference, so a node that is no loading bar throws std::bad_cast instead of
    // giving a wrong number.
    float percent(std::string_view bar) { return dynamic_cast<engine::LoadingBar&>(node(bar)).percent(); }

    /// For the buttons that stand on other pages.
    void press(std::string_view callback) {
        // Hands the callback name straight to the router, so the button need not be visible or
        // uncovered. The lobby panel must already exist, as its parent is the uiLobby.
        dynamic_cast<uiLobby&>(*node("lobbyPanel").parent()).router().click(callback);
    }
};

TEST_F(LobbyTasks, TheSignInCycleEndsOnDayFive) {
    openTasks("qd:1,2,3,4,5,6");
    // Pairs a run of days with its place in the cycle, (n - 1) % 5 + 1: 9 gives 8 % 5 + 1 = 4, and
    // 11 starts over at 1. The six numbers configured above do not lengthen the cycle.
    for (const auto& [daysInARow, day] : {std::pair{1, 1}, {5, 5}, {6, 1}, {9, 4}, {10, 5}, {11, 1}}) {
        // After eight zero bytes come the days in a row, a 1 for success and the new balance.
        reply(200, Bytes().zeros(8).u16(daysInARow).u8(1).u32(777));
        EXPECT_EQ(java().stored("KW_QX_SIGNIN_7"), std::to_string(day) + "/5");
        EXPECT_TRUE(shown("text_day_gray_" + std::to_string(day)));
        EXPECT_EQ(shown("text_day_5"), day < 5);
    }
    EXPECT_EQ(java().stored("KW_QX_LAST_SIGNIN_7"), "2024/5/20");
    // The same 15 bytes, all zero: the success byte refuses, and the balance of 0 must not replace
    // the 777.
    reply(200, Bytes().zeros(15));
    EXPECT_EQ(messageBox(), "签到失败，请稍后再试。");
    EXPECT_EQ(text("beanNum"), "777");
}

/// A button that asks the server asks once, however often it is pressed before its question is answered. What else the
/// server says meanwhile is no answer to it.
TEST_F(LobbyTasks, AClaimOrASignInPressedThriceAsksOnce) {
    openTasks();
    count("t3:7|st3:1|t4:9|st4:2|a3:858|sa3:14|a4:18|sa4:2");
    // Empties the record of sent messages, so that only what the presses cause is counted.
    m_loginServer.take();
    const auto pressThrice = [this](std::string_view path) {
        // The centre is taken once, before the first press, so all three touches land on the same
        // spot whatever the first one changes on the page.
        const engine::Vec2 centre = node(path).worldRect().centre();
        for (int press = 0; press < 3; ++press) {
            engine::Director::shared().touches().tap(centre);
            wait(240);
        }
        return m_loginServer.take();
    };
    struct Question {
        const char* button;
        int sub;
        int answerSub;
        Bytes answer;
    };
    const Question questions[] = {
        {"btn_dotask_finish3", 203, 202, Bytes().u32(3).u32(100).u8(0)},
        {"btn_dotask_signIn", 201, 200, Bytes().zeros(15)},  // refused, so that it may be asked again
    };
    for (const Question& question : questions) {
        SCOPED_TRACE(question.button);
        const std::vector<WireMessage> asked = pressThrice(question.button);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front().sub, question.sub);
        reply(1, "");  // something else the server says
        wait(100);
        tap(question.button);
        EXPECT_TRUE(m_loginServer.take().empty()) << "what answers something else leaves it waiting";
        reply(question.answerSub, question.answer);
        wait(100);
        // The refused sign-in opens a message box and the paid claim an award panel. Either is
        // closed before the button is tapped again.
        if (shown("msgBoxNode")) tap("btn_msg_confirm");
        if (shown("taskGetAwardPanel")) tap("btn_task_ok_getaward");
        // Drops whatever the client sent on its own after the answer, which would otherwise be
        // counted as the new question.
        m_loginServer.take();
        tap(question.button);
        EXPECT_EQ(m_loginServer.take().size(), 1u) << "once its question is answered it may be asked again";
    }
}

TEST_F(LobbyTasks, ZeroTargetsAndNegativeStepsAreHarmless) {
    // A stored target of 0 must give 0 percent, not a division by zero.
    java().store("KW_QX_SIGNIN_7", "3/0");
    openTasks("r3:0/1,0/2,0/3|r4:2000000000/1,5/2,9/3");
    EXPECT_EQ(percent("LoadingBar_singin"), 0);
    // Negative steps fall back to the first one. For t4 that is 1000000000 of 2000000000, or 50
    // percent, though multiplying the count by 100 first would overflow 32 bits.
    count("t3:-1|st3:-5|t4:1000000000|st4:-1|sa3:-9|a3:2|sa4:1:2");
    EXPECT_EQ(percent("LoadingBar_fight3"), 0);
    EXPECT_EQ(percent("LoadingBar_fight4"), 50);

    tap("Button_Sys_Task");
    // With a3 at 2 and a first target of 3, 200 / 3 is cut to 66.
    EXPECT_EQ(percent("LoadingBar_sysT"), 66);
    EXPECT_EQ(text("sys_Text_planF"), "进度：0/3");
}

TEST_F(LobbyTasks, AClaimNamesTheAwardOfTheCurrentStep) {
    openTasks();
    count("t3:7|st3:1|t4:9|st4:2|a3:858|sa3:14|a4:18|sa4:2");
    // Step 1 of r3 has the target 5, and the count of 7 is capped to it.
    EXPECT_EQ(text("Text_plan3"), "进度：5/5");
    EXPECT_EQ(image("img_taskT"), "meiei2_38.png");
    tap("btn_dotask_finish3");
    // The awards of this task start at id 3, so step 1 claims 4.
    EXPECT_EQ(untilRequest(203), Bytes().u32(kUserId).u32(4).str());
    tap("btn_dotask_finish4");
    EXPECT_EQ(untilRequest(203), Bytes().u32(kUserId).u32(8).str());

    tap("Button_Sys_Task");
    EXPECT_EQ(image("sys_imageT"), "icon_xitong_12.png");
    EXPECT_FALSE(enabled("btn_dotask_finishsysT"));
    tap("btn_dotask_finishsysF");
    EXPECT_EQ(untilRequest(203), Bytes().u32(kUserId).u32(32).str());
}

TEST_F(LobbyTasks, AShareAwardIsClosedByHavingBeenTakenButNotByAFailure) {
    openTasks();
    tap("btn_dotask_share");
    // The notification that the share went through is what opens the award button.
    notify(QX_NOTIFY_ID_WX);
    // Message 202 holds the award id, the beans and a result: 0 pays, 99 means already taken, and
    // 3 stands here for another failure, after which the player may try again.
    reply(202, Bytes().u32(1).u32(500).u8(3));
    EXPECT_EQ(messageBox(), "领奖失败，请稍后再试。");
    EXPECT_TRUE(enabled("btn_getaward_share"));

    reply(202, Bytes().u32(1).u32(500).u8(99));
    EXPECT_EQ(messageBox(), "您已经领取过奖励啦！");
    // Sharing once more must not reopen an award that has been taken.
    press("btn_invate_pengyouquan");
    notify(QX_NOTIFY_ID_WX);
    EXPECT_FALSE(enabled("btn_getaward_share"));
    EXPECT_EQ(text("beanNum"), "20000");
}

TEST_F(LobbyTasks, AnAwardThatComesAfterTheCoinsHaveFallenIsStillShown) {
    openTasks();
    count("t3:3");
    tap("btn_dotask_finish3");
    // Lets the coin animation end before the answer is sent; the panel must open all the same.
    untilGone("coinAnimationNode", 2100);
    reply(202, Bytes().u32(3).u32(100).u8(0));
    tap("btn_task_ok_getaward");
    EXPECT_FALSE(shown("coinAnimationNode"));

    // Id 9999 is the award for a new level, announced by a tip instead of the panel. It is
    // credited too: 20000 + 100 + 5000 = 25100.
    reply(202, Bytes().u32(9999).u32(5000).u8(0));
    EXPECT_EQ(tip(), "升级成功，并获得5000欢乐豆奖励！");
    EXPECT_FALSE(shown("taskGetAwardPanel"));
    EXPECT_EQ(text("beanNum"), "25100");
}

TEST_F(LobbyTasks, WithoutShareTasksTheGameTasksMoveUp) {
    openTasks("f_tw16:1|wx_task:0");
    EXPECT_FALSE(shown("img_bg_share"));
    // The hidden share row keeps its position, which makes it the measure for where the first game
    // task has moved.
    EXPECT_EQ(node("img_bg_fight3").position(), node("img_bg_share").position());
    tap("btn_dotask3");
    EXPECT_EQ(messageBox(), "没有获取到房间列表，请检查您是否已经登录。");
}

TEST_F(LobbyTasks, EachShareCarriesTheServersTextsAndItsOwnPicture) {
    struct Case {
        std::string_view button;
        int kind;
        std::string picture;
        std::string event;
    };
    const Case cases[] = {
        {"btn_invate_weixin", 1, "wx", "QX_L_FX1"},  {"btn_invate_pengyouquan", 2, "wx", "QX_L_FX2"},
        {"btn_qq_extend", 3, "qq", "QX_L_FX3"},      {"btn_qqkongjian_extend", 4, "qq", "QX_L_FX4"},
        {"btn_weibo_extend", 5, "", "QX_L_FX5"},     {"btn_duanxin_extend", 6, "", "QX_L_FX6"},
        {"btn_pengyou_extend", 7, "", "QX_L_MTWXQ"}, {"btn_weixin_extend", 8, "", "QX_L_MTWXY"},
    };
    logIn();
    // The last entry has one separator too many and must not replace "title", which the calls
    // below still expect.
    for (const char* entry : {"wx_t|title", "wx_c|text", "wx_a|http://a", "wx_p|wx", "qq_p|qq", "wx_t|a|b"})
        setting(kUserId, entry);
    // A setting for another user id brings a tip and leaves the title alone.
    setting(kUserId + 1, "wx_t|stranger");
    EXPECT_EQ(tip(), "账号信息不匹配，请重新登陆！");

    for (const auto& [button, kind, picture, event] : cases) {
        press(button);
        // A superset is enough, since a press may make further Java calls. Taking the calls also
        // empties the record for the next button.
        EXPECT_THAT(java().takeCalls(),
                    IsSupersetOf({JavaCall{"UMengOnEvent", {event}},
                                  JavaCall{"SendShare", {"title", "text", "http://a", picture, kind}}}));
    }
    notify(QX_NOTIFY_ID_NO_QQ, 2);
    EXPECT_EQ(messageBox(), "您还未安装QQ程序");
}

TEST_F(LobbyTasks, TheWaysToBeansNeedANetworkAndALogin) {
    constexpr std::pair<std::string_view, std::string_view> kRefusals[] = {
        {"btn_exchange", "您需要先登录才能兑换哦。"},      {"btn_mall", "您需要先登录才能进入商城哦。"},
        {"btn_task", "您需要先登录才能做此任务哦。"},      {"btn_weixin_extend", "您需要先登录才能做此任务哦。"},
        {"btn_dotask_signIn", "您需要先登录才能签到哦。"},
    };
    // Waits for the lobby without logging in, so both conditions fail at first.
    untilScene(SCENE_BASE);
    for (const auto& [button, refusal] : kRefusals) {
        java().setNetwork(false);
        press(button);
        // The missing login would be reason enough to refuse, so this text shows that the network
        // is checked first.
        EXPECT_EQ(messageBox(), "请检查您的网络连接是否可用。") << button;
        java().setNetwork(true);
        press(button);
        EXPECT_EQ(messageBox(), refusal);
    }
}

}  // namespace

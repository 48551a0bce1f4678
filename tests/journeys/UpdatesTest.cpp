/*
 * Plays whole update journeys through the lobby against a scripted Java side. A test sets the
 * answers Java will give, lets time pass or taps a button so that the update box appears, and then
 * sends notifications in place of the downloader. Progress and outcome travel in the same
 * notification: a plain number is a percentage, a kUpdate constant is an event. The results are
 * read from the screen and from the recorded Java calls, which are emptied by reading, so the
 * order of the checks matters.
 */
#include "engine/widgets/LoadingBar.h"
#include "runtime/platform/NotifyIds.h"
#include "tests/journeys/Journey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class Updates : public Journey {
protected:
    // Must run before the step that makes the lobby ask for its version. The second answer is
    // split at the bars: "2.0" becomes the new version on the page, and the two texts after it
    // become the two children of ListView_content.
    void publish(std::string_view version) {
        java().setAnswer("GetLobbyVersion", version);
        java().setAnswer("GetUpdateData", 0,
                         "2.0|新增欢乐牛牛和私人房|修复了断线重连以后，手里的牌有时候没有按照大小重新排列的问题");
    }

    /// What the Java side was asked to do about updates since the last call.
    std::vector<JavaCall> orders() {
        // Taking empties the record, so the calls filtered out below are gone for later checks
        // too.
        std::vector<JavaCall> calls = java().takeCalls();
        std::erase_if(calls, [](const JavaCall& call) {
            // Keeps BeginUpdate, AbortUpdate, InstallSo and InstallZip; a query such as
            // GetSubUpdateInfo or an analytics call drops out.
            return !call.method.starts_with("Install") && !call.method.ends_with("Update");
        });
        return calls;
    }

    // The cast is to a reference, so a node of another type throws std::bad_cast instead of giving
    // a wrong number.
    float percent(std::string_view bar) { return dynamic_cast<engine::LoadingBar&>(node(bar)).percent(); }
};

TEST_F(Updates, ARequiredUpdateOutlastsTheLoginAndDecliningItEndsTheGame) {
    publish("2|0");
    wait(5000);
    shot("update-required");
    EXPECT_EQ(text("lbl_ver_cur"), "1.6");
    EXPECT_EQ(text("lbl_ver_new"), "2.0");
    EXPECT_EQ(text("Text_content"), "新增欢乐牛牛和私人房");
    EXPECT_EQ(node("ListView_content").childCount(), 2u);
    EXPECT_FALSE(shown("btn_update_later"));
    tap("btn_update_exit");
    EXPECT_EQ(scene(), SCENE_NONE);
}

TEST_F(Updates, CancellingARequiredDownloadEndsTheGame) {
    publish("2|0");
    until("btn_update_now");
    tap("btn_update_now");
    notify(QX_NOTIFY_ID_PACKAGE_UPDATE, 42);
    shot("update-progress");
    EXPECT_EQ(percent("loadingBar"), 42);
    tap("btn_updateprogress_cancel");
    EXPECT_THAT(orders(), ElementsAre(JavaCall{"BeginUpdate"}, JavaCall{"AbortUpdate"}));
    EXPECT_EQ(scene(), SCENE_NONE);
}

TEST_F(Updates, TheBackKeyLeavesThePageButNotTheRequiredUpdateAboveIt) {
    // The lobby has been up for five seconds before the answer is set, so here it is the tap on
    // the version button that meets the required update.
    wait(5000);
    publish("2|0");
    tap("btn_setting");
    tap("btn_setting_version");
    notify(QX_NOTIFY_ID_BACK_KEY);
    EXPECT_FALSE(shown("settingNode"));
    EXPECT_TRUE(shown("btn_update_now"));
}

TEST_F(Updates, AnOptionalUpdateMayWaitAndAFailedOneLeavesTheLobbyUsable) {
    publish("1|7");
    wait(5000);
    shot("update-optional");
    EXPECT_FALSE(shown("btn_update_exit"));
    tap("btn_update_later");
    tap("btn_setting");
    tap("btn_setting_version");
    tap("btn_update_now");
    // Reads the raw record, because orders() would have thrown the analytics call away.
    EXPECT_THAT(java().takeCalls(), Contains(JavaCall{"UMengOnEvent", {"QX_L_SJ"}}));
    notify(QX_NOTIFY_ID_PACKAGE_UPDATE, kUpdateFailed);
    tap("btn_back_setting");
    EXPECT_TRUE(shown("lobbyPanel"));
}

TEST_F(Updates, AChainIsInstalledInOrderAndLeadsOnToTheResources) {
    // The installed version is 5 and the newest is 7, so 6 has to be fetched on the way. Each of
    // the two steps is 1024 in size, and (1024 + 1024) / 1024 gives the 2.00M on the button.
    java().store("SUB_VER_SO_0", "5");
    java().setAnswer("GetSubUpdateInfo", 0, "7|1|1024");
    java().setAnswer("GetLobbyRecordInfo", "6|0|1024");
    java().setAnswer("GetUpdateData", 1, "7|出牌提示更聪明了|启动更快");
    java().setAnswer("GetSubUpdateInfo", 1, "3|0|512");
    wait(5000);
    shot("update-chain");
    EXPECT_EQ(text("btn_ver_update_gx"), "更新(2.00M)");
    EXPECT_EQ(text("text_version_content"), "出牌提示更聪明了");
    EXPECT_FALSE(shown("btn_ver_update_later") || shown("btn_ver_update_close"));

    tap("btn_ver_update_gx");
    // A percentage above 100 has to be shown as 100.
    notify(QX_NOTIFY_ID_SUB_UPDATE, 150);
    EXPECT_EQ(text("ver_update_rate"), "已下载100%");
    // The first step goes from downloaded to installed without a tap. After the second download
    // the test has to tap the install button.
    notify(QX_NOTIFY_ID_SUB_UPDATE, kUpdateDownloaded);
    notify(QX_NOTIFY_ID_SUB_UPDATE, kUpdateInstalled);
    notify(QX_NOTIFY_ID_SUB_UPDATE, 42);
    shot("update-chain-progress");
    EXPECT_EQ(percent("bar_version_update"), 42);
    notify(QX_NOTIFY_ID_SUB_UPDATE, kUpdateDownloaded);
    shot("update-chain-install");
    tap("btn_ver_update_install");
    shot("update-chain-installing");
    EXPECT_TRUE(shown("subUpdateNode/subInstallPanel"));
    notify(QX_NOTIFY_ID_SUB_UPDATE, kUpdateInstalled);
    shot("update-chain-restart");
    EXPECT_THAT(orders(), ElementsAre(JavaCall{"InstallSo", {"1_6"}}, JavaCall{"InstallZip", {0}},
                                      JavaCall{"InstallSo", {"1_7"}}, JavaCall{"InstallZip", {0}}));
    EXPECT_EQ(java().stored("SUB_VER_SO_0"), "7");

    tap("btn_restart_later");
    shot("update-resources");
    // The resources come from the answer with index 1: 512 / 1024 is 0.50M.
    EXPECT_EQ(text("btn_ver_update_gx"), "更新(0.50M)");
    EXPECT_FALSE(shown("text_version_content")) << "the notes of the libraries";
    tap("btn_ver_update_gx");
    tap("btn_ver_update_close");
    EXPECT_THAT(orders(), ElementsAre(JavaCall{"InstallSo", {"2"}}, JavaCall{"AbortUpdate"}));
    EXPECT_FALSE(shown("subUpdateNode"));
}

}  // namespace

/*
 * Checks how updates are decided, first the pure planning functions and then the UI that acts on
 * them. BoxLog writes down as text each box that the UI asks for, and MemoryJava supplies the
 * server's answers and keeps the calls and the stored versions. report() plays the part of the
 * Java side by sending progress and results, and boxes() and installs() empty what they read, so
 * each check covers the latest steps.
 */
#include <fmt/core.h>

#include "framework/ui/UpdatePlan.h"
#include "framework/ui/uiBase.h"
#include "tests/framework/OnScreen.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The running version is 1|6. An empty major part counts as the same major, further fields are
// ignored, and text without a bar gives Unknown.
TEST(UpdatePlan, AnotherMajorVersionIsRequiredAndAnotherMinorOneOptional) {
    using enum FullUpdate;
    const std::pair<const char*, FullUpdate> cases[] = {{"1|6", None},     {"1|6|9", None},   {"|", None},
                                                        {"2|0", Required}, {"2|6", Required}, {"1|7", Optional},
                                                        {"|7", Optional},  {"2", Unknown},    {"", Unknown}};
    for (const auto& [published, expected] : cases) EXPECT_EQ(decideFullUpdate(published), expected) << published;
}

// A history entry is version|required|size, and the plan gives the versions to install, their
// total size and whether they are required. The third case adds up 100 + 50 + 300 = 450. Entries
// up to the installed 5 or beyond the target 8 are left out, and an entry for 8 itself is not
// counted twice.
TEST(UpdatePlan, LeadsFromVersionFiveTowardsEight) {
    const struct {
        bool required;
        const char* history;
        SubUpdatePlan expected;
    } cases[] = {
        {false, "", {{8}, 300, false}},
        {true, "4|0|10,5|1|10", {{8}, 300, true}},
        {false, "5|1|10,6|0|100,7|0|50", {{6, 7, 8}, 450, false}},
        {false, "6|0|100,7|1|50", {{6, 7}, 150, true}},
        {false, "6|1|100,7|0|50", {{6}, 100, true}},
        {true, "6|0|100,9|0|10", {{6, 8}, 400, true}},
        {true, "7|0|50,8|1|300", {{7, 8}, 350, true}},
        {false, "6|2|100,7|1|50|x", {{6, 7, 8}, 450, false}},
        {false, "6|1,x,7,", {{6, 7, 8}, 300, false}},
    };
    // If the target is optional but an entry on the way is required, the plan ends at that entry:
    // 7|1|50 after 6|0|100 gives 6 and 7, 150 in size. A flag of 2 or a surplus field does not
    // make an entry required, and one without a size, such as 6|1, counts as 0.
    for (const auto& [required, history, expected] : cases) {
        EXPECT_EQ(planSubUpdate(5, {8, required, 300}, history), expected) << history;
    }
}

/// Writes down the boxes that it is asked for.
struct BoxLog : uiBase {
    void ShowMessageBox(bool, std::string_view text) override { boxes.emplace_back(text); }
    void ShowUpdateMessageBox(bool, bool required) override { boxes.push_back(required ? "required" : "optional"); }
    void ShowUpdateProgressBox(bool show, int percent) override {
        boxes.push_back(show ? fmt::format("{}%", percent) : "bar off");
    }
    void ShowSubUpdateBox(int sub, int size, bool required) override {
        boxes.push_back(fmt::format("offer {} {} {}", sub, size, required));
    }
    void ShowSubProgressBox(bool show, int percent) override {
        boxes.push_back(show ? fmt::format("sub {}%", percent) : "sub bar off");
    }
    void ShowSubInstallBox() override { boxes.push_back("install"); }
    void ShowSubLoading(bool show) override { boxes.push_back(show ? "loading" : "loading off"); }
    void ShowSubRestartTips(bool) override { boxes.push_back("restart"); }

    std::vector<std::string> boxes;
};

class UpdateChecker : public OnScreen {
protected:
    // Version 5 of package 0 is installed, and the history offers version 6 with a size of 100.
    UpdateChecker() {
        m_java.store("SUB_VER_SO_0", "5");
        m_java.setAnswer("GetLobbyRecordInfo", "6|0|100");
    }

    std::vector<std::string> boxes() { return std::exchange(m_ui.boxes, {}); }

    // Steps after each index, so that work set off by one report is done before the next arrives.
    void report(int id, std::initializer_list<int> indexes) {
        for (int index : indexes) {
            m_ui.OnMessageBoxNotify(id, index);
            m_director.step();
        }
    }

    std::vector<JavaCall> installs() {
        // takeCalls() hands over all calls, so the others are dropped here and cannot turn up in a
        // later check.
        std::vector<JavaCall> calls = m_java.takeCalls();
        std::erase_if(calls, [](const JavaCall& call) { return !call.method.starts_with("Install"); });
        return calls;
    }

    BoxLog& m_ui = scene().addChild(uiRoot::create<BoxLog>());
};

TEST_F(UpdateChecker, ChecksByItselfUntilItHasAVersionAndWheneverItIsAsked) {
    m_java.setAnswer("GetLobbyVersion", "");
    m_ui.CheckUpdate(false);
    m_java.setAnswer("GetLobbyVersion", "1|7");
    // The first 996 finds no version yet and checks again. The second finds one and does nothing,
    // hence a single box.
    report(996, {0, 0});
    EXPECT_THAT(boxes(), ElementsAre("optional"));
    EXPECT_TRUE(m_ui.isUpdateOptional());

    for (const char* published : {"2|0", "1|6"}) {
        m_java.setAnswer("GetLobbyVersion", published);
        m_ui.CheckUpdate(true);
    }
    EXPECT_THAT(boxes(), ElementsAre("required", "您已经在使用我们的最新版本了。"));
    EXPECT_FALSE(m_ui.isUpdateOptional());
}

TEST_F(UpdateChecker, FollowsTheDownloadOfTheFullPackage) {
    // Just 42 is shown as a percentage; the other indexes close the bars.
    report(999, {42, 101, 102, -1});
    EXPECT_THAT(boxes(), ElementsAre("42%", "bar off", "bar off", "bar off", "sub bar off"));
}

TEST_F(UpdateChecker, InstallsAChainVersionByVersion) {
    m_java.setAnswer("GetSubUpdateInfo", 0, "7|0|50");
    m_ui.CheckUpdate(false);
    // Takes the chain just offered: 100 for version 6 from the history plus 50 for version 7.
    m_ui.DownloadSubUpdate();
    report(990, {30, 101, 103});
    EXPECT_THAT(boxes(), ElementsAre("offer 0 150 false", "sub 30%"));
    // The names join the package number, counted from 1, and the version. Version 6 is unpacked
    // without a box, and version 7 follows by itself.
    EXPECT_THAT(installs(), ElementsAre(JavaCall{"InstallSo", {"1_6"}}, JavaCall{"InstallZip", {0}},
                                        JavaCall{"InstallSo", {"1_7"}}));
    // Stored after each step, so the chain's progress is on record before version 7 is in.
    EXPECT_EQ(m_java.stored("SUB_VER_SO_0"), "6");

    // For the last version the install box comes up and InstallZip is not called. Another
    // DownloadSubUpdate() then starts nothing new.
    report(990, {101, 103});
    m_ui.DownloadSubUpdate();
    EXPECT_THAT(boxes(), ElementsAre("sub bar off", "install", "loading off", "restart"));
    EXPECT_THAT(installs(), IsEmpty());
    EXPECT_EQ(m_java.stored("SUB_VER_SO_0"), "7");
}

TEST_F(UpdateChecker, ADeclinedChainIsNotTakenForTheNextPackages) {
    m_java.setAnswer("GetSubUpdateInfo", 0, "7|0|50");
    m_java.setAnswer("GetSubUpdateInfo", 1, "3|1|20");
    m_ui.CheckUpdate(false);
    // Replaces the chain offered for package 0, which was not accepted. The download that follows
    // must use this offer alone.
    m_ui.CheckSubUpdate(1);
    m_ui.DownloadSubUpdate();
    report(990, {103});
    EXPECT_THAT(boxes(), ElementsAre("offer 0 150 false", "offer 1 20 true", "loading off"));
    // A plan with a single step carries no version in its name, just the package number counted
    // from 1.
    EXPECT_THAT(installs(), ElementsAre(JavaCall{"InstallSo", {"2"}}));
    EXPECT_EQ(m_java.stored("SUB_VER_SO_1"), "3");
}

TEST_F(UpdateChecker, GoesOnToTheResourcesUnlessTheLibrariesNeedAttention) {
    m_java.setAnswer("GetSubUpdateInfo", 1, "3|0|20");
    // With no answer, or with the installed version 5, there is nothing to do for package 0 and
    // package 1 is offered. 9|1 is newer but has no size, and the check stops there without a box.
    for (const auto& [libraries, offers] : {std::pair{"", 1u}, {"5|1|50", 1u}, {"9|1", 0u}}) {
        m_java.setAnswer("GetSubUpdateInfo", 0, libraries);
        m_ui.CheckSubUpdate(0);
        EXPECT_EQ(boxes(), std::vector<std::string>(offers, "offer 1 20 false")) << libraries;
    }
}

// The result is the same either way; the argument decides whether the player is told.
TEST_F(UpdateChecker, SaysThatThereIsNoNetworkOnlyWhenAskedTo) {
    EXPECT_TRUE(m_ui.CheckConnection(true));
    m_java.setNetwork(false);
    EXPECT_FALSE(m_ui.CheckConnection(false));
    EXPECT_FALSE(m_ui.CheckConnection(true));
    EXPECT_THAT(boxes(), ElementsAre("请检查您的网络连接是否可用。"));
}

}  // namespace

/*
 * Runs the task panel for two games and decides whether the lobby's task button carries its mark.
 * Opening the page asks the user centre for the counters and at once draws the sign-in and share
 * rows, while the games' rows follow when OnRespUserGetTaskInfo brings the reply. Replies for
 * sign-ins and awards pass through here first, so that the rows they affect are updated in the
 * right order. The mark is worked out apart from the rows: at construction, at login and when the
 * player goes back home.
 */
#include "lobby/tasks/TaskPage.h"

#include <algorithm>

#include "lobby/shell/Tabs.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/session/GameKinds.h"
#include "runtime/util/CBaseFunc.h"

namespace {

// The letter completes widget names: "btn_dotask" with "T" gives the button "btn_dotaskT" that
// addRoutes registers. A letter that the layout does not use would leave the row without its
// buttons.
constexpr GameTasks::Game kThree{kKindThree,
                                 "3",
                                 "T",
                                 kAwardFirstDailyThree,
                                 kAwardFirstSystemThree,
                                 "在三人拱房间对战%d局",
                                 "在三人拱房间打赢%d局"};
constexpr GameTasks::Game kFour{
    kKindMain, "4", "F", kAwardFirstDailyFour, kAwardFirstSystemFour, "在霁沣打拱对战%d局", "在霁沣打拱房间赢%d局"};

/// A daily task at this step or below keeps the mark on.
constexpr int kLastMarkedStep = 3;

}  // namespace

// m_games is built from m_panel, so the panel has to stay declared before it in the class. The
// other pages are held by reference and must outlive this one.
TaskPage::TaskPage(LobbyContext& context, RoomsPage& rooms, AwardPage& awards, SignInPage& signIn, SharePage& sharing)
    : LobbyPage(context),
      m_rooms(rooms),
      m_awards(awards),
      m_signIn(signIn),
      m_sharing(sharing),
      m_panel(node("taskNode/taskPanel")),
      m_games{{{kThree, m_panel}, {kFour, m_panel}}} {
    // Reads the steps of both games, so it can run only once the members are built.
    RefreshTaskStatusTip();
}

void TaskPage::addRoutes(ClickRouter& router) {
    router.on("btn_task", [this] { open(); }).needsNetwork().needsLogin("您需要先登录才能做此任务哦。");
    router.on("btn_back_task", [this] {
        // What was done on the page may have settled the mark, so it is worked out again before
        // home comes into view.
        RefreshTaskStatusTip();
        m_context.showHome();
    });
    router.on("OnDayTask", [this] { showTab(false); });
    router.on("OnSysTask", [this] { showTab(true); });
    for (const GameTasks& tasks : m_games) addRoutes(router, tasks);
}

// The handlers keep a reference to an element of m_games, so this page must stay where it is in
// memory as long as the router can call them.
void TaskPage::addRoutes(ClickRouter& router, const GameTasks& tasks) {
    const std::string letter(tasks.game().letter);
    for (const char* name : {"btn_dotask", "btn_dotasksys"}) {
        router.on(name + letter, [this, &tasks] { m_rooms.chooseKind(tasks.game().kind); })
            .needsServerList()
            .needsNetwork();
    }
    // The award id is asked for at the click, not when the route is made, so it follows the step
    // that the game has reached by then.
    router.on("btn_dotask_finish" + letter, [this, &tasks] { m_awards.claim(tasks.dailyAwardId()); }).asks();
    router.on("btn_dotask_finishsys" + letter, [this, &tasks] { m_awards.claim(tasks.systemAwardId()); }).asks();
}

// The diary is kept by user id and the system rows depend on whether the player is a guest, so
// both are redone for the new user.
void TaskPage::onLoggedIn() {
    RefreshTaskStatusTip();
    RefresSysTaskPanel();
}

void TaskPage::onConfig(std::string_view key, const std::string& value) {
    for (GameTasks& tasks : m_games) tasks.onConfig(key, value);
}

void TaskPage::open() {
    // The flags are cleared before the request goes out, so that what the reply sets is not wiped.
    for (GameTasks& tasks : m_games) tasks.clearDoneFlags();
    CUserCenter::sharedCUserCenter()->ToGetUserTaskInfo(LobbyContext::userId());
    m_context.showAlone(node("taskNode"));
    showTab(false);
    // Boxes left standing from an earlier visit are put away.
    m_signIn.ShowCheckInBox(false);
    m_awards.ShowTaskGetAwardOKResultBox(false);
    RefreshTaskStatus();
}

void TaskPage::showTab(bool system) {
    m_panel.get("SysTaskPanel").setVisible(system);
    m_panel.get("ScrollView").setVisible(!system);
    showHelpBtns(system ? "Button_Sys_Task" : "Button_Day_Task", m_panel);
    if (system) RefresSysTaskPanel();
}

void TaskPage::OnRespSignIn(const st_SignIn& reply) {
    m_signIn.OnRespSignIn(reply);
    // Comes after the sign-in page has written today's date; before that the row would still offer
    // the button.
    RefreshTaskStatus();
}

void TaskPage::OnRespGetAward(const st_GetAward& reply) {
    // The share page hears of the award only when the award page has accepted the reply.
    if (m_awards.OnRespGetAward(reply)) m_sharing.onAwardTaken(reply.awardId);
}

void TaskPage::OnRespUserGetTaskInfo(std::string_view counters) {
    // The counters are all stored before anything is drawn, as the steps of both games are judged
    // together below.
    for (const auto& [key, value] : CBaseFunc::entries(counters)) {
        for (GameTasks& tasks : m_games) tasks.setCounter(key, CBaseFunc::ston(value));
    }
    // One game without its steps holds back the scene of both, while the progress bars are drawn
    // in either case.
    const bool areStepsKnown = std::ranges::all_of(m_games, &GameTasks::hasAllDailySteps);
    for (GameTasks& tasks : m_games) {
        if (areStepsKnown) tasks.RefresTaskScene();
        tasks.RefresDayProgressBar();
    }
    RefresSysTaskPanel();
}

void TaskPage::RefreshTaskStatus() {
    m_signIn.refreshRow();
    m_sharing.refreshRows();
}

void TaskPage::RefreshTaskStatusTip() {
    m_sharing.SetShowTaskShareItems();
    const auto isMarked = [](const GameTasks& tasks) { return tasks.dailyStep() <= kLastMarkedStep; };
    // One open item is enough for the mark. With the sign-in and the share done and the games at
    // steps 4 and 3, the second still keeps it on, since 3 <= 3.
    node("lobbyPanel/img_tag_task")
        .setVisible(!SignInPage::IsTodaySignin() || std::ranges::any_of(m_games, isMarked) ||
                    !SharePage::hasSharedOnWeChatToday());
}

void TaskPage::RefresSysTaskPanel() {
    const engine::Node& rows = m_panel.get("SysTaskPanel");
    const bool guest = m_context.player().isGuest();
    rows.get("img_update_task").setVisible(guest);
    rows.get<engine::Text>("sys_update").setText(m_context.player().m_strBindBonus);
    // A guest has an extra row at the top, so the two game rows stand at places 2 and 3; for
    // others they move up to 1 and 2.
    rows.get("img_bg_sysT").setPosition(rows.get(guest ? "pt_sys_node2" : "pt_sys_node1").position());
    rows.get("img_bg_sysF").setPosition(rows.get(guest ? "pt_sys_node3" : "pt_sys_node2").position());
    for (GameTasks& tasks : m_games) tasks.RefresSysTaskPanel();
}

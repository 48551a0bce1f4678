/*
 * Sends the player's sign-in to the exchange service and shows the result on two nodes, a row of
 * the task panel and a box with five days. A good reply is written to the user's diary, and the
 * row and its button are later drawn from that diary, not from the reply. So the diary has to be
 * written before refreshRow runs, an order that TaskPage::OnRespSignIn keeps.
 */
#include "lobby/tasks/SignInPage.h"

#include "engine/widgets/LoadingBar.h"
#include "lobby/tasks/GameTasks.h"
#include "lobby/tasks/UserDiary.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/services/CExchange.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr int kCycleDays = 5;
constexpr char kComingAward[] = "text_day_%d";
constexpr char kTakenAward[] = "text_day_gray_%d";

// Days 0 to 5 stay as they are, and later ones wrap round to 1 to 5: 6 gives (6 - 1) % 5 + 1 = 1,
// and 10 gives 9 % 5 + 1 = 5.
int dayOfCycle(int daysInARow) {
    return daysInARow > kCycleDays ? (daysInARow - 1) % kCycleDays + 1 : daysInARow;
}

}  // namespace

SignInPage::SignInPage(LobbyContext& context, AwardPage& awards)
    : LobbyPage(context),
      m_awards(awards),
      m_row(node("taskPanel/img_bg_singin")),
      m_box(node("taskPanel/signInPanel")) {}

void SignInPage::addRoutes(ClickRouter& router) {
    router.on("btn_dotask_signIn", [] { OnBtnSignIn(); })
        .needsNetwork()
        .needsUserId("您需要先登录才能签到哦。")
        .reports("QX_L_MTQD")
        .asks();
    router.on("btn_ok_signIn", [this] { ShowCheckInBox(false); }).needsNetwork();
}

void SignInPage::onConfig(std::string_view key, const std::string& value) {
    if (key != "qd") return;
    const std::vector<std::string> awards = CBaseFunc::stovs(value, ",");
    // A list shorter than five leaves the labels of the later days as they were, and entries past
    // the fifth are ignored. Both labels of a day get the same text, because ShowCheckInBox shows
    // one or the other.
    for (int day = 1; day <= kCycleDays && day <= std::ssize(awards); ++day) {
        for (const char* label : {kComingAward, kTakenAward}) {
            m_box.get<engine::BitmapText>(GetFormatString(label, day)).setText(awards[day - 1]);
        }
    }
}

void SignInPage::OnBtnSignIn() {
    CExchange::sharedCExchange()->SignIn();
}

void SignInPage::OnRespSignIn(const st_SignIn& reply) {
    // A failed reply leaves the diary alone, so the button stays usable for another try.
    if (!reply.success) return m_context.ShowMessageBox(true, "签到失败，请稍后再试。");
    m_awards.PlayCoinAnimation();
    const int day = dayOfCycle(reply.days);
    user_diary::writeToday(stored::kLastSignIn);
    // Kept in the form "3/5", which refreshRow shows as it is and also splits at the slash for the
    // bar.
    user_diary::write(stored::kSignIn, GetFormatString("%d/%d", day, kCycleDays));
    m_context.setBalance(reply.beans);
    ShowCheckInBox(true, day);
}

bool SignInPage::IsTodaySignin() {
    return user_diary::IsToday(stored::kLastSignIn);
}

void SignInPage::refreshRow() {
    m_row.get<engine::Widget>("btn_dotask_signIn").setUsable(!IsTodaySignin());

    const std::string progress = user_diary::read(stored::kSignIn);
    m_row.get<engine::Text>("signIn_jindu").setText(progress.empty() ? "0/5" : progress);
    const std::vector<int> days = CBaseFunc::stovn(progress, "/");
    // Text that does not split into exactly two numbers, such as that of a user with no entry yet,
    // leaves the bar at 0.
    m_row.get<engine::LoadingBar>("LoadingBar_singin").setPercent(days.size() == 2 ? percentOf(days[0], days[1]) : 0);
}

// With day 3, days 1 to 3 show their grey label and 4 and 5 their bright one. The default day 0
// leaves all five still to come.
void SignInPage::ShowCheckInBox(bool show, int day) {
    m_box.setVisible(show);
    m_box.get<engine::Text>("text_lianxuqiandao").setText(GetFormatString("您已经连续签到：%d天", day));
    for (int each = 1; each <= kCycleDays; ++each) {
        const bool isToCome = day < each;
        m_box.get<engine::Widget>(GetFormatString("day_%d", each)).setBright(isToCome);
        m_box.get(GetFormatString(kComingAward, each)).setVisible(isToCome);
        m_box.get(GetFormatString(kTakenAward, each)).setVisible(!isToCome);
    }
}

/*
 * Shows the day's first pop notice with the one button that fits its action, and turns a press on
 * that button into a click on one of the lobby's own buttons. OnRespUserGetPopNoticeInfo stores
 * the action in m_iPopAction, and act() later looks it up again in kOffers to find the target.
 * Closing resets the action, so the dialog and m_iPopAction go together.
 */
#include "lobby/news/PopNoticePage.h"

#include <algorithm>

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/platform/WebInvoke.h"
#include "runtime/services/WireText.h"

namespace {

constexpr std::string_view kKnowButton = "btn_actioniknow_popnotice";
constexpr std::string_view kSeeButton = "btn_actionsee_popnotice";
constexpr std::string_view kGameButton = "btn_actiongame_popnotice";

/// The button that an action shows, and the lobby's button and then the tab that it stands for.
struct Offer {
    PopAction action;
    std::string_view button;
    std::string_view target;
    std::string_view tab;
};

constexpr Offer kOffers[] = {
    {PopAction::kAcknowledge, kKnowButton},
    {PopAction::kExchange, kSeeButton, "btn_exchange"},
    {PopAction::kActivities, kSeeButton, "btn_activity"},
    {PopAction::kDayTasks, kSeeButton, "btn_task"},
    {PopAction::kSystemTasks, kSeeButton, "btn_task", "OnSysTask"},
    {PopAction::kInvitation, kSeeButton, "btn_invite"},
    {PopAction::kUserCentre, kSeeButton, "btn_userFace"},
    {PopAction::kHelp, kSeeButton, "btn_help"},
    {PopAction::kThreePlayerGame, kGameButton, "btn_game_dg3"},
    {PopAction::kMainGame, kGameButton, "btn_game_dg4"},
    {PopAction::kWebPage, kSeeButton},
};

// An action without an entry gives an empty Offer, whose button name matches none of the three, so
// the notice shows without them.
Offer offerOf(PopAction action) {
    const auto* offer = std::ranges::find(kOffers, action, &Offer::action);
    return offer != std::end(kOffers) ? *offer : Offer{};
}

// Packs the date into one number that differs for each day: month 3 and day 7 add 307 to the year
// times 10000.
int today() {
    const CalendarTime now = SysFunc::GetCurCalendar();
    return now.year * 10000 + now.month * 100 + now.day;
}

}  // namespace

PopNoticePage::PopNoticePage(LobbyContext& context, const SharePage& sharing)
    : LobbyPage(context), m_sharing(sharing), m_dialog(node("popNoticeNode")) {}

void PopNoticePage::addRoutes(ClickRouter& router) {
    router.on(kKnowButton, [this] { close(); }).needsNetwork();
    router.on(kSeeButton, [this] { act(); });
    router.on(kGameButton, [this] { act(); });
    router.on("btn_close_popnotice", [this] { close(); });
}

void PopNoticePage::OnRespUserGetPopNoticeInfo(const CMD_GP_UserBbsPopResult& notice) {
    const int date = today();
    if (date == SysFunc::LoadIntData(stored::kPopNoticeDate)) return;
    // Stored before anything is shown, so a second notice on the same day is dropped even after a
    // restart.
    SysFunc::SaveIntData(stored::kPopNoticeDate, date);

    m_iPopAction = notice.action;
    for (const std::string_view button : {kKnowButton, kSeeButton, kGameButton}) {
        m_dialog.get(button).setVisible(button == offerOf(m_iPopAction).button);
    }
    m_dialog.get<engine::Text>("Text_Notice").setText(fromWire(notice.text));
    m_dialog.setVisible(true);
}

// When one of the target's gates refuses, the notice stays for another try.
void PopNoticePage::act() {
    // The web page has no target in kOffers, so it must branch off before the click; the notice
    // stays open behind it.
    if (m_iPopAction == PopAction::kWebPage) return openWebPage();
    const Offer offer = offerOf(m_iPopAction);
    if (!m_context.router().click(offer.target)) return;
    // Only kSystemTasks names a tab, which can be clicked once its page has been opened by the
    // target.
    m_context.router().click(offer.tab);
    close();
}

void PopNoticePage::openWebPage() const {
    SysFunc::UMengOnEvent("VM_MAHJIONG_WEB_SEE");
    if (!m_sharing.webUrl().empty()) WebInvoke::requestOpenUrl(m_sharing.webUrl());
}

void PopNoticePage::close() {
    m_iPopAction = PopAction::kNone;
    m_dialog.setVisible(false);
}

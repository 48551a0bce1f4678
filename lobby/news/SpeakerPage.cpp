/*
 * Lets the player write a speaker line, has the server check it, sends it once accepted, and lists
 * the lines already played. The configuration entry supplies the cost and timings and starts the
 * band, so nothing is played before a valid entry has come. Received lines go into the session's
 * queue, from which the band takes them; the band then calls RefreshHistoryList. Sending passes
 * through check(), the server's answer and send(), and the cost shows up only in the balance that
 * the final reply brings.
 */
#include "lobby/news/SpeakerPage.h"

#include <algorithm>

#include "engine/widgets/ListView.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/session/GameRecords.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

namespace {

/// The numbers of the configuration entry "lb".
enum Setting { kShowSeconds, kRepeatCount, kCost, kCoolSeconds, kSettingCount };

constexpr std::size_t kLongestHistory = 50;
constexpr float kRowPadding = 10;
constexpr Color kUserColor{178, 236, 255};
constexpr Color kSystemColor{254, 232, 0};

void fillRow(Node& row, const sMsgHistory& line) {
    const bool fromUser = line.type == kSpeakerUser;
    auto& type = row.get<Text>("text_type");
    type.setText(fromUser ? "[用户]" : "[系统]");
    type.setTextColor(fromUser ? kUserColor : kSystemColor);

    auto& text = row.get<Text>("text_info");
    text.setText(line.text);
    // The height follows the text just set, so a long line gets a taller row.
    row.setSize({row.size().width, text.size().height + kRowPadding});
}

}  // namespace

SpeakerPage::SpeakerPage(LobbyContext& context, TextChecks& checks)
    : LobbyPage(context),
      m_checks(checks),
      m_dialog(node("theLabaNode")),
      m_input(m_dialog.get<EditBox>("Image_input_bg")),
      m_line(checks, m_input),
      m_band(node("lobbyPanel/btn_labaEnter"), [this] { RefreshHistoryList(); }) {}

void SpeakerPage::addRoutes(ClickRouter& router) {
    router.on("btn_laba", [this] { open(); });
    router.on("btn_labaEnter", [this] { open(); });
    router.hides("btn_close_laba", m_dialog);
    router
        .on("btn_send_laba",
            [this] {
                if (m_line.state() == CheckedText::State::kUnchecked) check();  // its check was lost, or never asked
                m_line.whenChecked([this] { send(); });
            })
        .asks();
    router.onEdited("Image_input_bg", [this](EditBox&) { check(); });
}

void SpeakerPage::onConfig(std::string_view key, const std::string& value) {
    if (key != "lb") return;
    const std::vector<int> settings = CBaseFunc::stovn(value, "/");
    // An entry with other than four numbers is ignored whole and the earlier settings stay.
    // "5/3/1000/10" means 5 seconds a line, hurrying at each third tick, a cost of 1000 and a
    // pause of 10 seconds.
    if (settings.size() != kSettingCount) return;

    GameDataCache::sharedCache()->m_iSpeakerShowSeconds = settings[kShowSeconds];
    GameDataCache::sharedCache()->m_iSpeakerRepeatCount = settings[kRepeatCount];
    m_iLabaCost = settings[kCost];
    m_iLabaCoolSec = settings[kCoolSeconds];
    m_dialog.get<Text>("text_expend_score").setText(GetFormatString("%d欢乐豆", m_iLabaCost));
    m_band.start();
}

void SpeakerPage::onRespGetUserSpeakMsgResult(std::uint16_t type, const std::string& text) {
    if (!text.empty()) GameDataCache::sharedCache()->queueSpeakerLine(type, text);
}

void SpeakerPage::open() {
    m_dialog.setVisible(true);
    RefreshHistoryList();
}

void SpeakerPage::RefreshHistoryList() {
    // A hidden dialog is not rebuilt when the band plays a line, so open() has to show it before
    // refreshing.
    if (!m_dialog.isVisible()) return;
    const std::vector<sMsgHistory>& history = GameDataCache::sharedCache()->m_vSpeakerHistory;
    m_dialog.get("noHistory").setVisible(history.empty());

    auto& list = m_dialog.get<ListView>("ListView_History");
    list.clear();
    const Node& pattern = m_dialog.get("History_panel");
    // Walks from the newest line back, at most 50 rows; of 60 lines the oldest 10 are left out of
    // the list but stay in the session.
    std::for_each_n(history.rbegin(), std::min(history.size(), kLongestHistory),
                    [&](const sMsgHistory& line) { fillRow(addClone(list, pattern), line); });
    list.refresh();
}

void SpeakerPage::check() {
    const std::string line = m_input.text();
    // Leaving the box with the text already asked about sends no second request.
    if (CBaseFunc::isBlackspace(line) || line == m_line.askedText()) return;
    CUserCenter::sharedCUserCenter()->ToGetUserCheckLabaReq(line);
    m_line.asked();
}

// The server answers with the line as it would have it, which the box takes, accepted or not.
void SpeakerPage::onRespGetUserCheckLabaResult(int result, const std::string& text) {
    CheckedText* line = m_checks.answer();
    if (!line) return;
    // The box takes the server's wording before the verdict is settled on that same text, so that
    // both agree from then on.
    m_input.setText(text);
    line->settle(result == 0, text);
}

// The last answer must have been yes, even for the tips; the line sent must be the one that it was about.
void SpeakerPage::send() {
    const bool unanswered =
        m_line.state() == CheckedText::State::kUnchecked && !CBaseFunc::isBlackspace(m_input.text());
    if (unanswered) return m_context.showFadeOutTip(kNoAnswerText);
    if (m_line.state() != CheckedText::State::kAccepted) return;
    // The balance must cover the cost twice: at a cost of 1000, 1999 is refused and 2000 passes.
    // Doubling in 64 bits cannot overflow.
    if (LobbyContext::balance() < std::int64_t{2} * m_iLabaCost) {
        return m_context.showFadeOutTip("老板再发您就破产了，可以充个值先~");
    }
    if (!m_bLabaReady) {
        return m_context.showFadeOutTip(GetFormatString("土豪你太任性啦，喇叭%d秒内只允许发一次哟。", m_iLabaCoolSec));
    }
    if (CBaseFunc::isBlackspace(m_input.text()) || !m_line.isAccepted()) return;

    // Others see the line with the nickname in front, as the request carries the two joined by a
    // colon.
    const std::string line = m_context.player().login.nickname + ':' + m_input.text();
    CUserCenter::sharedCUserCenter()->ToGetUserSendLabaReq(LobbyContext::userId(), line);
    m_dialog.setVisible(false);
}

void SpeakerPage::onRespGetUserSendLabaResult(const CMD_GP_UserSendLabaRep& reply) {
    // A refusal keeps the text in the box and starts no pause, so the player can open the dialog
    // and send again.
    if (reply.result != 0) return;
    m_context.showFadeOutTip("发送成功!");
    m_input.setText({});
    m_context.setBalance(reply.beans);
    if (m_iLabaCoolSec <= 0) return;
    // The pause begins with the server's success, not with the press; a configured pause of zero
    // or less never blocks.
    m_bLabaReady = false;
    m_context.startTimeOut(OVERTIMER_LABA, m_iLabaCoolSec, [this] { m_bLabaReady = true; });
}

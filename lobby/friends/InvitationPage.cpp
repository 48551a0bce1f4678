/*
 * Shows what a player has earned by inviting friends, and lets a player enter the code of whoever
 * invited them. open() sends two questions: whether this user may still enter a code, and whom
 * they have invited. The answers decide which panels appear. The code is a user id, so enterCode
 * can tell a player's own code without asking the server. Replies are compared with the present
 * user id first, as the account may have changed since the request.
 */
#include "lobby/friends/InvitationPage.h"

#include <algorithm>
#include <limits>

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

using engine::Text;

constexpr std::string_view kWrongCode = "您输入的兑换码不对哦，请重新输入！";
constexpr float kGapBeforeButton = 50;
constexpr float kGapAfterName = 5;

/// Both nodes are anchored at their left edge.
void placeAfter(const engine::Node& previous, engine::Node& next, float gap = 0) {
    // Only x changes. With the previous node at x 100, 80 wide, and a gap of 5, the next one
    // starts at 185.
    next.setPosition({previous.position().x + previous.size().width + gap, next.position().y});
}

}  // namespace

InvitationPage::InvitationPage(LobbyContext& context)
    : LobbyPage(context),
      m_page(node("expandeNode")),
      m_codePanel(m_page.get("exchangePanel")),
      m_sharePanel(m_page.get("extendPanel")) {
    // Gives the summary line its texts and layout before any reply has come.
    showSummary(0, 0);
}

void InvitationPage::addRoutes(ClickRouter& router) {
    router.on("btn_invite", [this] { open(); }).needsNetwork().needsLogin("您需要先登录才能邀请哦。");
    router.on("btn_exchange2_expand", [this] { enterCode(); })
        .needsUserId("您需要先登录才能兑换哦。")
        .reports("QX_L_TGDH")
        .asks();
    router.shows("btn_invite_expand", m_sharePanel);
    router.shows("btn_invite2_expand", m_sharePanel);
    router.hides("btn_close_extend", m_sharePanel);
    router.on("btn_back_expand", [this] { m_context.showHome(); });
}

void InvitationPage::onConfig(std::string_view key, const std::string& value) {
    if (key == "fx") m_page.get<Text>("Text_coinpreperson").setText(GetFormatString("%d金豆", CBaseFunc::ston(value)));
}

void InvitationPage::open() {
    m_context.showAlone(m_page);
    m_sharePanel.setVisible(false);
    m_codePanel.setVisible(false);  // the last visit may have been another account's
    // This is the number that friends type in as their code.
    m_page.get<Text>("Text_telcharge").setText(std::to_string(m_context.userId()));
    CUserCenter::sharedCUserCenter()->ToGetUserCanGetSpread(m_context.userId());
    CUserCenter::sharedCUserCenter()->ToGetUserSpreadInfo(m_context.userId());
}

void InvitationPage::enterCode() {
    const std::string typed = m_codePanel.get<engine::EditBox>("Image_12").text();
    if (const auto error = CUserCenter::CheckShareChargeNumberError(typed))
        return m_context.ShowMessageBox(true, *error);

    // Ten digits may be more than the field holds, and must not wrap round to somebody's id.
    constexpr std::int64_t kLargestCode = std::numeric_limits<std::uint32_t>::max();
    // 9999999999 becomes 4294967295, the largest id the field holds. A plain cast would have made
    // it 1410065407, which could be a real user's.
    const auto code = static_cast<std::uint32_t>(std::min(CBaseFunc::ston<std::int64_t>(typed), kLargestCode));
    if (code == m_context.userId()) return m_context.showFadeOutTip(kWrongCode);
    CUserCenter::sharedCUserCenter()->ToGetUserSpreadAward(m_context.userId(), code);
}

// The code panel was hidden by open() and stays so unless the server answers 0. A reply that comes
// after the page was left is ignored.
void InvitationPage::OnRespUserCanSpread(const CMD_GP_UserCanSpreadRep& reply) {
    if (reply.userId == m_context.userId() && reply.result == 0 && m_page.isVisible()) m_codePanel.setVisible(true);
}

// Success hides the code panel. For a wrong code the player sees the same text as for their own
// code, and for other refusals the server's message; in both cases the panel stays for another
// try.
void InvitationPage::OnRespUserGetSpread(const CMD_GP_UserGetSpreadRep& reply) {
    if (reply.userId != m_context.userId()) return;
    if (reply.result == 0) {
        m_codePanel.setVisible(false);
        m_context.showFadeOutTip("兑换成功！您已获得话费奖励，请去兑换中心兑换。");
    } else if (reply.result == CMD_GP_UserGetSpreadRep::kWrongCode) {
        m_context.showFadeOutTip(kWrongCode);
    } else {
        m_context.ShowMessageBox(true, fromWire(reply.message));
    }
}

// Without friends the invitation panel takes the place of the records, and both totals show 0
// whatever the reply says.
void InvitationPage::OnRespUserGetSpreaderInfo(const st_SpreaderInfo& info) {
    if (info.userId != m_context.userId()) return;
    const bool anybody = !info.friends.empty();
    m_page.get("invitePanel").setVisible(!anybody);
    showSummary(anybody ? info.totalFriends : 0, anybody ? info.totalReward : 0);

    engine::Node& records = m_page.get("inviterecordPanel");
    records.setVisible(anybody);
    // All rows are hidden first, because the last reply may have filled more of them than this one
    // does.
    for (engine::Node* row : records.children()) row->setVisible(false);
    for (std::size_t row = 0; row < info.friends.size(); ++row) showFriend(row, info.friends[row]);
}

// The line is a chain of captions and numbers, each starting where the one before it ends. The
// texts are set first since they decide the widths, and the names are listed from left to right
// because each step uses the position just given to its neighbour.
void InvitationPage::showSummary(std::uint32_t friends, std::uint32_t reward) {
    m_page.get<Text>("Text_friendnum").setText(std::to_string(friends));
    m_page.get<Text>("Text_coinnum").setText(std::to_string(reward));

    const engine::Node* previous = &m_page.get("Image_48");
    for (const std::string_view name : {"Text_friendnum", "Image_49", "Text_coinnum", "Image_50"}) {
        engine::Node& piece = m_page.get(name);
        placeAfter(*previous, piece);
        previous = &piece;
    }
    placeAfter(*previous, m_page.get("btn_exchange_expand"), kGapBeforeButton);
}

// Rows count from 0, and the number is part of each widget's name, so friend 2 goes into
// recordPanel_2, Text_name_2 and Text_coin_2. The layout needs such a set for each friend in the
// reply.
void InvitationPage::showFriend(std::size_t row, const st_SpreaderInfo::Friend& invited) {
    engine::Node& panel = m_page.get(GetFormatString("recordPanel_%d", row));
    panel.setVisible(true);
    auto& name = panel.get<Text>(GetFormatString("Text_name_%d", row));
    name.setText(invited.name);
    panel.get<Text>(GetFormatString("Text_coin_%d", row)).setText(std::to_string(invited.reward));
    // Comes after setText, because the picture's place depends on how wide the name has become.
    placeAfter(name, panel.get(GetFormatString("Image_%d", row)), kGapAfterName);
}

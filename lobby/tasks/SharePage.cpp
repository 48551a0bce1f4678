#include "lobby/tasks/SharePage.h"

#include <utility>

#include "engine/widgets/ScrollView.h"
#include "lobby/tasks/UserDiary.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/Awards.h"
#include "runtime/util/CBaseFunc.h"

struct ShareTask {
    AwardId awardId;
    std::string_view stateKey;
    std::string_view dateKey;
    std::string_view configKey;  ///< gives the text of `awardLabel`
    std::string_view row;
    std::string_view awardLabel;
    std::string_view shareButton;
    std::string_view awardButton;
    std::string_view awardCallback;
};

namespace {

constexpr ShareTask kMoments{
    kAwardShareMoments, stored::kShareMoments, stored::kLastShareMoments, "wx", "img_bg_share", "share_reward",
    "btn_dotask_share", "btn_getaward_share",  "btn_getaward_share"};
constexpr ShareTask kWeChatFriend{kAwardInviteFriend,
                                  stored::kShareWeChatFriend,
                                  stored::kLastShareWeChatFriend,
                                  "wy",
                                  "img_bg_invite",
                                  "invate_reward",
                                  "btn_dotask_invate",
                                  "btn_getaward_invite",
                                  "btn_getaward_invite"};
constexpr ShareTask kQQFriend{
    kAwardShareQQFriend,    stored::kShareQQFriend, stored::kLastShareQQFriend, "qqy",
    "img_share_qqy",        "share_reward_qqy",     "btn_dotask_share_qqy",     "btn_getaward_share_qqy",
    "btn_getaward_shareQQy"};
constexpr ShareTask kQQZone{
    kAwardShareQQZone,      stored::kShareQQZone, stored::kLastShareQQZone, "qqz",
    "img_share_qqz",        "invate_reward_qqz",  "btn_dotask_invate_qqz",  "btn_getaward_invite_qqz",
    "btn_getaward_shareQQz"};
constexpr const ShareTask* kTasks[] = {&kMoments, &kWeChatFriend, &kQQFriend, &kQQZone};

/// A task's stored state, which counts only on the day of its last share.
constexpr std::string_view kShared = "1";
constexpr std::string_view kAwardTaken = "2";

/// The Java side's numbers for where a share goes.
enum ShareKind {
    kToWeChatFriend = 1,
    kToMoments,
    kToQQFriend,
    kToQQZone,
    kToWeibo,
    kBySms,
    kInviteMoments,
    kInviteWeChat
};

struct ShareButton {
    std::string_view callback;
    ShareKind kind;
    std::string_view event;
    const ShareTask* task = nullptr;
    bool needsLogin = true;
};

constexpr ShareButton kButtons[] = {
    {"btn_dotask_invate", kToWeChatFriend, "QX_L_FX1", &kWeChatFriend},
    {"btn_invate_weixin", kToWeChatFriend, "QX_L_FX1", &kWeChatFriend},
    {"btn_dotask_share", kToMoments, "QX_L_FX2", &kMoments},
    {"btn_invate_pengyouquan", kToMoments, "QX_L_FX2", &kMoments},
    {"btn_dotask_shareQQy", kToQQFriend, "QX_L_FX1", &kQQFriend},
    {"btn_dotask_invateQQz", kToQQZone, "QX_L_FX1", &kQQZone},
    {"btn_pengyou_extend", kInviteMoments, "QX_L_MTWXQ"},
    {"btn_weixin_extend", kInviteWeChat, "QX_L_MTWXY"},
    {.callback = "btn_qq_extend", .kind = kToQQFriend, .event = "QX_L_FX3", .needsLogin = false},
    {.callback = "btn_qqkongjian_extend", .kind = kToQQZone, .event = "QX_L_FX4", .needsLogin = false},
    {.callback = "btn_weibo_extend", .kind = kToWeibo, .event = "QX_L_FX5", .needsLogin = false},
    {.callback = "btn_duanxin_extend", .kind = kBySms, .event = "QX_L_FX6", .needsLogin = false},
};

struct MissingApp {
    int notifyId;
    int index;
    std::string_view message;
};

constexpr MissingApp kMissingApps[] = {
    {QX_NOTIFY_ID_NO_WECHAT, kIndexNoWeChat, "您还未安装微信程序"},
    {QX_NOTIFY_ID_NO_QQ, kIndexNoQQ, "您还未安装QQ程序"},
    {QX_NOTIFY_ID_NO_WEIBO, kIndexNoWeibo, "您还未安装微博程序"},
};

constexpr std::size_t kShareTasksSwitch = 1;

std::string stateToday(const ShareTask& task) {
    return user_diary::IsToday(task.dateKey) ? user_diary::read(task.stateKey) : "";
}

}  // namespace

SharePage::SharePage(LobbyContext& context, AwardPage& awards)
    : LobbyPage(context), m_awards(awards), m_panel(node("taskPanel")) {}

void SharePage::addRoutes(ClickRouter& router) {
    for (const ShareButton& button : kButtons) {
        const auto share = [this, &button] {
            if (button.task) m_pCurWx = button.task;
            SendShare(button.kind);
        };
        ClickRouter::Route& route = router.on(button.callback, share).needsNetwork().reports(button.event);
        if (button.needsLogin) route.needsLogin("您需要先登录才能做此任务哦。");
    }
    for (const ShareTask* task : kTasks) {
        router.on(task->awardCallback, [this, task] { m_awards.claim(task->awardId); }).needsNetwork().asks();
    }
}

void SharePage::onRespGetUserQueryConfigResult(std::uint32_t userId, const std::string& setting) {
    if (userId != LobbyContext::userId()) return m_context.showFadeOutTip("账号信息不匹配，请重新登陆！");
    const std::vector<std::string> parts = CBaseFunc::stovs(setting, "|");
    if (parts.size() != 2) return;

    const std::pair<std::string_view, std::string&> settings[] = {
        {"wx_t", m_strShareTitle}, {"wx_c", m_strShareText},  {"wx_a", m_strShareUrl},
        {"wx_p", m_strSharePicWx}, {"qq_p", m_strSharePicQq}, {"web_url", m_strWebUrl},
    };
    for (const auto& [key, value] : settings) {
        if (key == parts[0]) value = parts[1];
    }
}

void SharePage::onConfig(std::string_view key, const std::string& value) {
    if (key == "wx_task" && (value == "0" || value == "1")) m_bShareTaskOn = value == "1";
    for (const ShareTask* task : kTasks) {
        if (key == task->configKey) m_panel.get<engine::Text>(task->awardLabel).setText(value);
    }
}

void SharePage::SendShare(int kind) const {
    std::string_view picture;
    if (kind == kToWeChatFriend || kind == kToMoments) picture = m_strSharePicWx;
    if (kind == kToQQFriend || kind == kToQQZone) picture = m_strSharePicQq;
    SysFunc::SendShare(m_strShareTitle, m_strShareText, m_strShareUrl, picture, kind);
}

void SharePage::onNotify(int notifyId, int index) {
    if (notifyId == QX_NOTIFY_ID_WX) {
        if (const ShareTask* task = std::exchange(m_pCurWx, nullptr)) OnTaskFinish(*task);
        SysFunc::PrintLog("m_iCurWx = 0");
    }
    for (const MissingApp& app : kMissingApps) {
        if (notifyId == app.notifyId && index == app.index) m_context.ShowMessageBox(true, app.message);
    }
}

void SharePage::OnTaskFinish(const ShareTask& task) {
    SysFunc::PrintLog("OnTaskFinish");
    SetShowTaskShareItems();
    if (stateToday(task) == kAwardTaken) return;
    user_diary::writeToday(task.dateKey);
    user_diary::write(task.stateKey, kShared);
    showButtons(task, kShared);
}

void SharePage::onAwardTaken(std::uint32_t awardId) {
    for (const ShareTask* task : kTasks) {
        if (awardId != static_cast<std::uint32_t>(task->awardId)) continue;
        user_diary::write(task->stateKey, kAwardTaken);
        m_panel.get<engine::Widget>(task->awardButton).setUsable(false);
    }
}

bool SharePage::hasSharedOnWeChatToday() {
    return user_diary::IsToday(kMoments.dateKey) && user_diary::IsToday(kWeChatFriend.dateKey);
}

void SharePage::SetShowTaskShareItems() {
    const bool isOn = m_context.IsFunctionActive(kShareTasksSwitch) && m_bShareTaskOn;
    auto& rows = m_panel.get<engine::ScrollView>("ScrollView");
    for (const ShareTask* task : kTasks) rows.get(task->row).setVisible(isOn);
    rows.get("img_bg_fight3").setPosition(rows.get(isOn ? "pt_fight3_node" : "pt_share_node").position());
    rows.get("img_bg_fight4").setPosition(rows.get(isOn ? "pt_fight4_node" : "pt_invite_node").position());
    rows.setTouchEnabled(isOn);
    if (!isOn) rows.scrollTo({0, 0});
}

void SharePage::refreshRows() {
    SetShowTaskShareItems();
    for (const ShareTask* task : kTasks) showButtons(*task, stateToday(*task));
}

void SharePage::showButtons(const ShareTask& task, std::string_view state) {
    const bool isDone = state == kShared || state == kAwardTaken;
    m_panel.get(task.shareButton).setVisible(!isDone);
    auto& award = m_panel.get<engine::Widget>(task.awardButton);
    award.setVisible(isDone);
    award.setUsable(state != kAwardTaken);
}

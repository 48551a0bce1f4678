/*
 * Carries out the displays and the shared state that the lobby's pages have in common, by finding
 * nodes by name under the root and changing them in place. The player's id, gender and balance
 * come from the session cache. A message box steps out of the web view first, which may end in a
 * return to the home panel.
 */
#include "lobby/shell/LobbyContext.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/SpriteFrame.h"
#include "framework/ui/jishiqi.h"
#include "lobby/shell/LobbyPage.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/GameRecords.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/CBaseFunc.h"

namespace {

constexpr int kTipZOrder = 10000;
constexpr std::uint8_t kOpaque = 255;
constexpr float kTipFadeSeconds = 1.5f;
constexpr float kLoadingFrameSeconds = 0.5f;
constexpr int kMostStepsOutOfWebPage = 2;
constexpr std::string_view kPageNotOpened = "未能打开网页";
constexpr std::string_view kUpdateBoxes[] = {"UpdateMessageBoxNode", "UpdateProgressBoxNode", "subUpdateNode"};

}  // namespace

std::uint32_t LobbyContext::userId() {
    return GameDataCache::sharedCache()->m_dwUserId;
}

bool LobbyContext::isFemale() {
    return GameDataCache::sharedCache()->m_iGender == kGenderFemale;
}

// Only neighbours are compared, so kinds 3, 3, 5, 3 make three groups. Without g_lpLobby the count
// is 0.
int LobbyContext::GetServerGroupCount() {
    if (!g_lpLobby) return 0;
    int groups = 0;
    int previousKind = 0;
    for (const tagGameServer& server : g_lpLobby->GetServerList()) {
        if (server.kindId != previousKind) ++groups;
        previousKind = server.kindId;
    }
    return groups;
}

void LobbyContext::showAlone(engine::Node& page) {
    // Noted before the call that hides them, since afterwards an open box could not be told from a
    // closed one.
    std::vector<engine::Node*> openBoxes;
    for (const std::string_view name : kUpdateBoxes) {
        if (engine::Node& box = m_root.get(name); box.isVisible()) openBoxes.push_back(&box);
    }
    uiRoot::showTheNode(&page, uiRoot::SHOW_ALONE);
    for (engine::Node* box : openBoxes) box->setVisible(true);
}

void LobbyContext::showHome() {
    showAlone(m_root.get("lobbyPanel"));
}

void LobbyContext::webPageNotOpened() {
    // The page count is cleared first, so a message box that a page shows on this report finds no
    // web view to step out of.
    m_web.forgetPages();
    for (LobbyPage* page : m_vPages) page->onNotify(QX_NOTIFY_ID_WEB_PAGE, kIndexFailed);
    showFadeOutTip(kPageNotOpened);
}

void LobbyContext::ShowMessageBox(bool show, std::string_view text) {
    for (int step = 0; step < kMostStepsOutOfWebPage && m_web.isShown(); ++step) {
        // False means that the last page has closed. Going home hides the root's other children,
        // msgBoxNode among them, so the box is shown only after this loop.
        if (!m_web.WebViewGoBack()) showHome();
    }
    engine::Node& box = m_root.get("msgBoxNode");
    box.setVisible(show);
    box.get<engine::Text>("msgBoxPanel/lbl_msg").setText(std::string(text));
}

void LobbyContext::showFadeOutTip(std::string_view text) {
    using namespace engine;
    Node& tip = m_root.get("FadeOutTipsNode");
    tip.setZOrder(kTipZOrder);
    tip.setVisible(true);

    Node& panel = tip.get("fadeOutTipsPanel");
    panel.get<Text>("lbl_tips").setText(std::string(text));
    // An earlier tip may still be fading, and would go on lowering the opacity restored below.
    panel.stopAllActions();
    panel.setOpacity(kOpaque);
    // Slow at first, so that there is time to read it.
    const auto fade = [](Node& node, float done) {
        // At done = 0.5 this gives 255 * 0.75, cut to 191, and at 1 it gives 0.
        node.setOpacity(static_cast<std::uint8_t>(kOpaque * (1 - done * done)));
    };
    panel.run(tween(kTipFadeSeconds, fade, Ease::In));
}

void LobbyContext::showLoading(bool show, bool closable) {
    engine::Node& mark = m_root.get("loadingNode");
    mark.setVisible(show);
    mark.get("loadingPanel/img_loading_bg/btn_close_loading").setVisible(closable);
    mark.get("loadingShade").setVisible(closable);

    engine::Node& sprite = mark.get("loadingSprite");
    // Stopped when showing as well, so that a second call does not run two spins at once.
    sprite.stopAllActions();
    if (!show) return;
    engine::SpriteFrameCache::shared().addSheet("sheet/loading.plist");
    if (auto spin = uiRoot::getAnimationFromPlistItem("loading_", "%02d.png", 1, kLoadingFrameSeconds)) {
        sprite.run(engine::repeatForever(*spin));
    }
}

void LobbyContext::startTimeOut(OverTimerKind kind, int seconds, std::function<void()> expired) {
    cancelTimeOut(kind);
    m_overTimers[kind] = jishiqi::once(m_root, seconds, std::move(expired));
}

void LobbyContext::cancelTimeOut(OverTimerKind kind) {
    if (const engine::NodeRef<>& timer = m_overTimers[kind]) timer->removeFromParent();
}

std::uint32_t LobbyContext::balance() {
    return GameDataCache::sharedCache()->m_dwBeans;
}

void LobbyContext::setBalance(std::uint32_t beans) {
    GameDataCache::sharedCache()->m_dwBeans = beans;
    // Stored before the labels are filled, since ReadScoreFromLocal prefers the stored text to the
    // cached number.
    SysFunc::SaveStringData(stored::kBalance, std::to_string(beans));
    ReadScoreFromLocal();
}

void LobbyContext::ReadScoreFromLocal() {
    const std::string beans = SysFunc::LoadStringData(stored::kBalance, std::to_string(balance()));
    for (const auto& label : m_vBalanceLabels) {
        if (label) label->setText(beans);
    }
}

bool LobbyContext::IsFunctionActive(std::size_t number) const {
    const std::vector<std::string> switches = CBaseFunc::stovs(m_strFunction, "/");
    // With "1/0/1" numbers 1 and 3 are on. Zero is refused before the subtraction can wrap round,
    // and a number past the list counts as off.
    return number >= 1 && number <= switches.size() && switches[number - 1] == "1";
}

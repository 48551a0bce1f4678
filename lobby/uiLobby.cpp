/*
 * Builds the lobby's pages and drives them: it loads the layout, lets the pages add their click
 * routes, and passes frame updates, notices and server settings on to them. OnCreate has to
 * succeed before the rest, since the pages and the router exist only from then on. While the lobby
 * is entered it is the listener of three services. The back key is handled as a ladder, from an
 * open web page through boxes and pages down to the exit box.
 */
#include "lobby/uiLobby.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CExchange.h"
#include "runtime/services/CLoginServerDataMgr.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

/// The pages that cover the screen, and from which the back key leads home.
constexpr std::string_view kFullScreenPages[] = {
    "settingNode", "userCenterNode", "helpNode",     "activityNode",    "noticeNode",  "taskNode",
    "expandeNode", "exchangeNode",   "rechargeNode", "rankinglistNode", "privateNode",
};

/// A box that may stand over any page, and the button that closes it.
struct BoxExit {
    std::string_view box;
    std::string_view close;
};

/// The update boxes are not among them, for an update that is required is not put off so easily; nor is the loading
/// mark, over which the key leaves the page that waits, as it would without the mark.
constexpr BoxExit kBoxExits[] = {
    {"msgBoxNode", "btn_msg_confirm"},
    {"quitGameNode", "btn_continue_game"},
    {"quitGameNodeV2", "btn_close_quiteGame"},
    {"taskGetAwardPanel", "btn_task_ok_getaward"},
    {"msgBoxDibao", "btn_dibao_ok"},
    {"popNoticeNode", "btn_close_popnotice"},
    {"sendLabaPanel", "btn_close_laba"},
    {"bankchestPanel", "btn_close_bank"},
    {"enterRoomFailedPanel", "btn_enterfailed_close"},
    {"notEnoughBeansPanel", "btn_notenoughbeans_close"},
    {"AccountLoginPanel", "btn_login_close"},
    {"PhoneLoginPanel", "btn_login_phone_close"},
    {"PhoneRegisterPanel", "btn_reg_phone_close"},
    {"FindPwdPanel", "btn_findpwd_close"},
    {"UpdateAccountPanel", "btn_update_close"},
    {"realnameauthentic", "btn_real_name_close"},
};

/// The button that closes the box in front, of those that stand; none when no box stands.
std::optional<std::string_view> frontBoxExit(const engine::Node& root) {
    const std::vector<engine::Node*> layers = root.children();  // from back to front
    // Finds the direct child of the root that holds the box, for boxes may lie deeper and only the
    // order of the root's children tells which is in front.
    const auto layerOf = [&layers](const engine::Node& box) {
        return std::ranges::find_if(layers, [&box](const engine::Node* layer) { return layer->contains(box); });
    };
    std::optional<std::string_view> close;
    auto front = layers.begin();
    for (const BoxExit& exit : kBoxExits) {
        const engine::Node* box = root.findIf(exit.box, &engine::Node::isShown);
        // A later entry wins only from a layer strictly further forward. If msgBoxNode stands on
        // layer 7, a bankchestPanel on layer 4 does not replace it, and of two boxes on the same
        // layer the one listed first is kept.
        if (!box || (close && layerOf(*box) <= front)) continue;
        front = layerOf(*box);
        close = exit.close;
    }
    return close;
}

}  // namespace

// The services outlive this object, so their pointers to it are cleared; the login manager's is
// cleared in onExit.
uiLobby::~uiLobby() {
    CUserCenter::sharedCUserCenter()->SetListener(nullptr);
    CExchange::sharedCExchange()->SetListener(nullptr);
}

bool uiLobby::OnCreate() {
    if (!loadLayout("LobbySceneReader", "LobbyScene.csb") || !uiBase::OnCreate()) return false;
    g_lpLobby = ILobby::CreateLobby();

    // The pages look up their nodes while they are built, so the layout has to be loaded by now.
    m_pages = std::make_unique<LobbyPages>(*this);
    for (LobbyPage* page : m_pages->context.pages()) page->addRoutes(m_pages->context.router());
    // The router knows the names of the edit boxes only after the pages have added their routes.
    for (const std::string& name : router().editBoxNames()) get<engine::EditBox>(name).setDelegate(this);

    CheckUpdate(false);
    return true;
}

void uiLobby::onEnter() {
    SysFunc::SaveIntData(stored::kHaveMusic, 0);
    CUserCenter::sharedCUserCenter()->SetListener(this);
    CExchange::sharedCExchange()->SetListener(this);
    CLoginServerDataMgr::sharedCLoginServerDataMgr()->SetListener(this);
    for (LobbyPage* page : m_pages->context.pages()) page->onEnter();
    m_pages->context.ReadScoreFromLocal();

    // Taking the message empties it in the cache, so it is shown once and not again on the next
    // entry.
    const std::string partingMessage = std::exchange(GameDataCache::sharedCache()->m_strPartingMessage, {});
    if (!partingMessage.empty()) ShowMessageBox(true, partingMessage);
}

void uiLobby::onExit() {
    // Login replies stop reaching the lobby before the base class takes its own leave.
    CLoginServerDataMgr::sharedCLoginServerDataMgr()->SetListener(nullptr);
    uiBase::onExit();
}

void uiLobby::OnUpdate(float seconds) {
    g_lpLobby->OnUpdate(seconds);
    m_pages->context.router().update();
    for (LobbyPage* page : m_pages->context.pages()) page->onUpdate();
    uiBase::OnUpdate(seconds);
}

void uiLobby::RegisterListener() {
    SysFunc::PrintLog("uiLobby::RegisterListener ");
    MsgBoxInvoke::AttachListener(this, QX_NOTIFY_ID_SEND_CODE);
    MsgBoxInvoke::AttachListener(this, QX_NOTIFY_ID_CHECK_CODE);
    uiBase::RegisterListener();
}

void uiLobby::ReleaseListener() {
    SysFunc::PrintLog("uiLobby::ReleaseListener ");
    uiBase::ReleaseListener();
}

// At most one of the first three branches takes a notice, and only what they leave goes to the
// pages. The base class gets it in any case.
void uiLobby::DoOnMessageBoxNotify(int notifyId, int index) {
    SysFunc::PrintLog(GetFormatString("uiLobby::DoOnMessageBoxNotify==>nNotifyID=%d,nIndex=%d", notifyId, index));
    if (notifyId == QX_NOTIFY_ID_BACK_KEY) {
        onBackKey();
    } else if (WebPages::isNotOpened(notifyId, index)) {
        m_pages->context.webPageNotOpened();
    } else if (notifyId == QX_NOTIFY_ID_WEB_PAGE) {
        m_pages->context.web().pushPage();
    } else {
        for (LobbyPage* page : m_pages->context.pages()) page->onNotify(notifyId, index);
    }
    uiBase::DoOnMessageBoxNotify(notifyId, index);
}

void uiLobby::onBackKey() {
    LobbyContext& context = m_pages->context;
    // A web page that has no earlier page to go back to lets the key fall through to the steps
    // below.
    if (context.web().isShown() && context.web().WebViewGoBack()) return;
    // The key closes a box as its own button does, and does no more.
    if (const auto close = frontBoxExit(*this)) {
        // Going through the router runs the same route as a tap on that button, with whatever
        // conditions the route carries.
        router().click(*close);
        return;
    }
    // Stops at the first page that reports the key as handled, so the order of the pages decides
    // who is asked first.
    if (std::ranges::any_of(context.pages(), &LobbyPage::onBackKey)) return;

    const auto isOpen = [this](std::string_view name) {
        const Node* page = childByName(name);
        return page && page->isVisible();
    };
    if (std::ranges::any_of(kFullScreenPages, isOpen)) return context.showHome();
    // The exit box comes up only when the rooms page had no step back to the kinds of game.
    if (!m_pages->rooms.backToKinds()) m_pages->home.ShowExit();
}

void uiLobby::OnRespServerConfig(int code, const std::string& config) {
    // A failed reply is dropped whole, and the pages keep the settings they had.
    if (code != kSessionOk) return;
    for (const auto& [key, wireValue] : CBaseFunc::entries(config)) {
        // Decoded once here, so pages receive text that is ready for use. Each pair goes to every
        // page, and a page passes over keys it does not know, as SignInPage does with anything but
        // "qd".
        const std::string value = fromWire(wireValue);
        for (LobbyPage* page : m_pages->context.pages()) page->onConfig(key, value);
    }
}

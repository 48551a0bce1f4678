/*
 * Fills in the form for a private room, sends the request, and enters the room when the server
 * confirms it in time. The options live in the shared PrivateTerms, and m_iDizhuIndex says which
 * one is chosen; the minimum that the player types is written into that option itself. submit()
 * reads it from there and starts a wait of five seconds in m_created, which either the reply or
 * the timeout ends. On success the room's data goes into the session cache before the scene
 * changes.
 */
#include "lobby/private/CreateRoomPage.h"

#include <random>

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr std::size_t kOptionBoxes = 4;
constexpr int kCreateWaitSeconds = 5;
constexpr std::string_view kAskForName = "给自己的房间取个闪亮的名字吧！";

std::string boxName(std::size_t index) {
    // The nodes count from 1, so index 0 is "CheckBox_1".
    return GetFormatString("CheckBox_%d", index + 1);
}

// The range starts at 100000, so there are six digits without a leading zero. The seed is the tick
// count, so two calls within the same tick give the same number.
std::string sixRandomDigits() {
    std::mt19937 generator(GetTickCount());
    return std::to_string(std::uniform_int_distribution(100'000, 999'999)(generator));
}

}  // namespace

CreateRoomPage::CreateRoomPage(LobbyContext& context, PrivateTerms& terms)
    : LobbyPage(context),
      m_terms(terms),
      m_layer(node("privateNode/privatePlaceLayer")),
      m_form(m_layer.get("crateRoom")),
      m_gameName(m_form.get<engine::Text>("text_game_name")),
      m_nameBox(m_form.get<engine::EditBox>("img_edit_room")),
      m_passwordBox(m_form.get<engine::EditBox>("img_password")),
      m_minimumBox(m_form.get<engine::EditBox>("img_limit")) {}

void CreateRoomPage::addRoutes(ClickRouter& router) {
    router.on("btn_new_room", [this] { RefreshPrivateRoom(); });
    router.hides("btn_newroom_close", m_form);
    router.on("btn_game_select", [this] { toggleGameNames(); });
    router.on("btn_room_Ok", [this] { submit(); }).asks();
    for (std::size_t index = 0; index < kOptionBoxes; ++index) {
        router.onEvent(boxName(index),
                       [this, index](engine::Widget&, engine::WidgetEvent) { OnEventCheckBoxDizhu(index); });
    }
    router.onEdited("img_limit", [this](engine::EditBox&) { takeMinimum(); });
    router.onEdited("img_edit_room", [this](engine::EditBox& box) {
        // submit() relies on this flag and does not look at the box again, so whatever fills the
        // name by code must set the flag too, as RefreshPrivateRoom does.
        m_bRoomNameOk = !box.text().empty();
        if (!m_bRoomNameOk) m_context.showFadeOutTip(kAskForName);
    });
}

bool CreateRoomPage::onBackKey() {
    m_form.setVisible(false);
    return false;
}

// Resets the form on each opening: a new random name, no password, and the waiting state cleared.
// The chosen option and the typed minimum survive from the last time if they still fit the terms.
void CreateRoomPage::RefreshPrivateRoom() {
    setWaiting(false);
    m_layer.get("text_loading_list").setVisible(false);
    m_form.setVisible(true);

    const auto server = privateServer();
    m_gameName.setText(server ? fromWire(server->name) : "");
    m_nameBox.setText(sixRandomDigits());
    m_bRoomNameOk = true;
    m_passwordBox.setText("");

    const std::vector<DizhuOption>& options = m_terms.m_vDizhuOptions;
    for (std::size_t index = 0; index < kOptionBoxes; ++index) {
        auto& label = m_form.get<engine::Text>(GetFormatString("text_dizhu_num_%d", index + 1));
        // Visibility is set first because the lines below read it back to decide on the text and
        // the box. With two options, the third and fourth places are emptied and hidden.
        label.setVisible(index < options.size());
        label.setText(label.isVisible() ? options[index].name : "");
        m_form.get(boxName(index)).setVisible(label.isVisible());
    }

    // The terms may have been read anew since the form was last filled in.
    if (!chosenOption()) m_iDizhuIndex = 0;
    tickChosenOption();
    // A minimum left from an earlier opening is held against the option's present lowest value
    // again; an empty box is left empty.
    if (!m_minimumBox.text().empty()) takeMinimum();
}

void CreateRoomPage::toggleGameNames() {
    engine::Node& panel = m_form.get("Xiala_Panel");
    panel.setVisible(!panel.isVisible());
    if (!panel.isVisible()) return;
    m_context.root().rigistNodeToClickToHide(panel, false);

    auto& list = panel.get<engine::ListView>("ListView_1");
    list.clear();
    const auto server = privateServer();
    // Without a server the panel opens with an empty list.
    if (!server) return;
    const std::string name = fromWire(server->name);
    auto& item = list.appendClone(panel.get<engine::Widget>("itemPattern/Panel_item"));
    item.get<engine::Text>("Text_xiala1").setText(name);
    // The name is captured by value because the callback runs after this method has returned; the
    // panel belongs to the form and can be captured by reference.
    item.setClickCallback([this, &panel, name](engine::Widget&) {
        m_gameName.setText(name);
        panel.setVisible(false);
    });
}

void CreateRoomPage::OnEventCheckBoxDizhu(std::size_t index) {
    m_iDizhuIndex = index;
    tickChosenOption();
    // The value shown is the option's own, including a minimum that the player entered for it
    // before.
    if (const DizhuOption* option = chosenOption()) m_minimumBox.setText(std::to_string(option->value));
}

void CreateRoomPage::tickChosenOption() {
    for (std::size_t index = 0; index < kOptionBoxes; ++index) {
        m_form.get<engine::CheckBox>(boxName(index)).setSelected(index == m_iDizhuIndex);
    }
}

void CreateRoomPage::takeMinimum() {
    DizhuOption* option = chosenOption();
    if (!option) return;
    const int entered = CBaseFunc::ston(m_minimumBox.text());
    // Never below the option's lowest: with a lowest of 1000, an entry of 300 becomes 1000 and the
    // box is rewritten, while 1500 stands. The change is made in the shared terms, not in a copy.
    option->value = std::max(entered, option->lowest);
    if (option->value != entered) m_minimumBox.setText(std::to_string(option->value));
}

void CreateRoomPage::submit() {
    const DizhuOption* option = chosenOption();
    if (!m_bRoomNameOk) return m_context.showFadeOutTip(kAskForName);
    if (!option) return m_context.showFadeOutTip("暂时无法创建房间，请稍后再试。");
    // The owner must meet the minimum set for the room, so raising it can make the player's own
    // balance too small.
    if (std::int64_t{LobbyContext::balance()} < option->value) return m_context.showFadeOutTip("入场欢乐豆不足！");

    setWaiting(true);
    CUserCenter::sharedCUserCenter()->ToGetCreatePriRoom(
        privateServerId(), m_nameBox.text(), m_passwordBox.text(),
        GetFormatString("a:%s,m:%d,u:%d", option->name, option->value, LobbyContext::userId()));
    m_created.asked(kCreateWaitSeconds, [this] {
        setWaiting(false);
        m_context.showFadeOutTip("创建房间失败，请检查您的网络或重新提交创建请求。");
    });
}

// The button is unusable while a request is under way, so a second press cannot ask for another
// room.
void CreateRoomPage::setWaiting(bool waiting) {
    m_layer.get("loadingCreatSelf").setVisible(waiting);
    m_form.get<engine::Widget>("btn_room_Ok").setUsable(!waiting);
}

// A room whose creation was given up is not entered when the answer comes after all: the player was told it failed.
void CreateRoomPage::OnCreateSelfCallBack(const CMD_GP_CreateSelfRep& reply) {
    if (!m_created.take()) return;
    setWaiting(false);
    m_form.setVisible(false);
    // The form is already closed here, so after a refusal the player has to open it again, which
    // gives a new name.
    if (reply.result != 0) return m_context.showFadeOutTip(GetFormatString("创建房间失败,错误码%d", reply.result));

    GameDataCache& session = *GameDataCache::sharedCache();
    session.m_iKindId = g_lpLobby->GetKindIdByServerId(reply.serverId).kind;
    session.set_roomId(fromWire(reply.roomId));
    session.m_iPrivateTable = tableOf(reply).value_or(GameDataCache::kNone);
    // Taken from the box at the time of the reply; closing the form does not clear it.
    session.set_gamePsd(m_passwordBox.text());
    m_context.showLoading(true, true);
    ISceneFlow::goScene(SCENE_BASE, SCENE_DOUNIU);
}

DizhuOption* CreateRoomPage::chosenOption() {
    std::vector<DizhuOption>& options = m_terms.m_vDizhuOptions;
    // The index is tested on each call because the terms can be read anew with fewer options:
    // index 2 of two options gives null. The pointer leads into the vector, so it must not be kept
    // across a change of the terms.
    return m_iDizhuIndex < options.size() ? &options[m_iDizhuIndex] : nullptr;
}

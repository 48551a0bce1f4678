/*
 * Leads a player from the page of game kinds to a room of one kind, and opens that room after a
 * short wait. A position in m_vGameKinds ties together the kind, its page and its refresh, while
 * m_iCurGameKind is the kind whose rooms can be tapped. A server list rebuilds the room buttons,
 * and each button carries its index as its name, which a tap reads back. A tap that passes the
 * balance check only leaves a pending room, which onUpdate takes later to enter the game.
 */
#include "lobby/home/RoomsPage.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/scene/GameEntry.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/WireText.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

struct KindWidgets {
    int kind;
    std::string_view button;
    std::string_view tag;
    std::string_view onlineLabel;
};

constexpr KindWidgets kKinds[] = {
    {kKindMain, "btn_game_dg4", "img_tag_dg4", "lbl_online_dg4"},
    {kKindThree, "btn_game_dg3", "img_tag_dg3", "lbl_online_dg3"},
    {kKindBull, "btn_game_douniu", "img_tag_ox", "lbl_online_ox"},
    {kKindSY, "btn_game_dg4SY", "img_tag_dg_cy", "lbl_online_dg_sy"},
    {kKindTS, "btn_game_dg4TS", "img_tag_dg_ts", "lbl_online_dg_ts"},
};

constexpr engine::Vec2 kRoomSlots[] = {{380, 370}, {900, 370}, {380, 140}, {900, 140}};
constexpr std::uint32_t kEntryDelayMs = 500;
constexpr float kPageTurnSeconds = 0.5f;

// The kind must have a row in kKinds, as the result of the search is dereferenced unchecked. A
// kind added to m_vGameKinds therefore needs a row there too, or RefreshRoomList cannot find its
// online label.
const KindWidgets& widgetsOf(int kind) {
    return *std::ranges::find(kKinds, kind, &KindWidgets::kind);
}

/// The balance that a player must exceed, as the server wrote it. A room without one cannot be entered.
std::optional<std::string> minimumOf(const tagGameServer& server) {
    // The minimum is the first field of the rule, so "1000|5" gives "1000".
    std::vector<std::string> fields = CBaseFunc::stovs(server.rule.view(), "|");
    if (fields.empty()) return std::nullopt;
    return std::move(fields.front());
}

}  // namespace

RoomsPage::RoomsPage(LobbyContext& context)
    : LobbyPage(context),
      m_kindPanel(node("lobbyPanel/selectGamePanel")),
      m_roomPanel(node("lobbyPanel/selectRoomPanel")),
      m_vRoomConfig(CBaseFunc::stovn(SysFunc::GetRoomConfig(), "|")) {
    initLobby();
}

void RoomsPage::initLobby() {
    const auto& pattern = node<engine::ScrollView>("lobbyPanel/selectRoom_Layout");
    // Pages are made in the order of m_vGameKinds, so that one position indexes both vectors.
    for (std::size_t position = 0; position < m_vGameKinds.size(); ++position) {
        m_vRoomPages.push_back(&engine::addClone(m_roomPanel, pattern));
    }
    hideRoomPages();
}

void RoomsPage::addRoutes(ClickRouter& router) {
    for (const KindWidgets& widgets : kKinds) {
        // The reference to widgets outlives the loop, because kKinds has static storage.
        router.on(widgets.button, [this, &widgets] { chooseKind(widgets.kind); }).needsServerList().needsNetwork();
    }
    router.on("btn_next_game", [this] { turnKindPage(true); });
    router.on("btn_previous_game", [this] { turnKindPage(false); });
    router.on("btn_back_room", [this] {
        // backToKinds alone keeps the chosen kind. This button drops it as well, so a later
        // onEnter refreshes nothing.
        m_iCurGameKind = 0;
        backToKinds();
        hideRoomPages();
    });
    router.on("btn_dgRoom", [this](engine::Node& button) { tapRoom(CBaseFunc::ston(button.name())); }).needsNetwork();

    router.on("btn_enterfailed_close", [this] { ShowNoScore(false); }).needsNetwork();
    router.on("btn_notenoughbeans_close", [this] { ShowNoScore(false); });
    // The refusal is closed first, because tapRoom(0) may open it again, then with
    // notEnoughBeansPanel.
    const auto tryFirstRoom = [this] {
        ShowNoScore(false);
        tapRoom(0);
    };
    router.on("btn_quick_start", tryFirstRoom).needsNetwork().reports("QX_L_KK2");
}

void RoomsPage::onEnter() {
    if (m_iCurGameKind == 0) return;
    m_context.showLoading(false);
    // A chosen kind without a position, as choosePrivateRooms sets it, has no page here to
    // rebuild, so just its count is refreshed.
    if (const auto position = offeredPosition(m_iCurGameKind)) return RefreshRoomList(*position);
    refreshPrivateCount();
}

void RoomsPage::onUpdate() {
    // The wait must be exceeded: after a tap at tick 1000 the room opens at the first update from
    // tick 1501 on. The exchange empties m_iPendingRoom before StartGame runs, so that one tap
    // enters one room.
    if (m_iPendingRoom && GetTickCount() - m_iRoomClickTick > kEntryDelayMs)
        StartGame(*std::exchange(m_iPendingRoom, {}));
}

void RoomsPage::chooseKind(int kind) {
    m_context.showHome();
    m_kindPanel.setVisible(false);
    m_roomPanel.setVisible(true);
    for (const KindWidgets& widgets : kKinds) m_roomPanel.get(widgets.tag).setVisible(widgets.kind == kind);
    FindGameRoom(kind);
}

void RoomsPage::choosePrivateRooms() {
    m_iCurGameKind = kKindBullPrivate;
}

std::optional<std::size_t> RoomsPage::offeredPosition(int kind) const {
    const auto found = std::ranges::find(m_vGameKinds, kind);
    if (found == m_vGameKinds.end()) return std::nullopt;
    return found - m_vGameKinds.begin();
}

void RoomsPage::FindGameRoom(int kind) {
    const auto position = offeredPosition(kind);
    if (position) m_iCurGameKind = kind;
    node("lobbyPanel/btn_userFace").setVisible(false);
    hideRoomPages();
    m_vRoomPages[position.value_or(0)]->setVisible(true);
}

// The visibility of m_roomPanel tells which of the two levels is shown. The face button that
// FindGameRoom hid comes back here.
bool RoomsPage::backToKinds() {
    if (!m_roomPanel.isVisible()) return false;
    m_roomPanel.setVisible(false);
    m_kindPanel.setVisible(true);
    node("lobbyPanel/btn_userFace").setVisible(true);
    return true;
}

void RoomsPage::hideRoomPages() {
    for (engine::Node* page : m_vRoomPages) page->setVisible(false);
}

// The view rests at one of its two ends, and the arrow that leads to the other end is the one left
// visible.
void RoomsPage::turnKindPage(bool forwards) {
    m_kindPanel.get<engine::ScrollView>("scroll_gameView")
        .scrollToPercentHorizontal(forwards ? 100 : 0, kPageTurnSeconds);
    m_kindPanel.get("btn_next_game").setVisible(!forwards);
    m_kindPanel.get("btn_previous_game").setVisible(forwards);
}

void RoomsPage::OnRespServerList() {
    // Hidden pages are refreshed too, since the same call sets the kind's online count on the kind
    // panel.
    for (std::size_t position = 0; position < m_vGameKinds.size(); ++position) RefreshRoomList(position);
    refreshPrivateCount();
}

void RoomsPage::RefreshRoomList(std::size_t position) {
    const std::vector<tagGameServer> servers = g_lpLobby->GetServerListByKindid(m_vGameKinds[position]);
    // An empty list leaves the buttons and the count of the last refresh in place.
    if (servers.empty()) return;
    // The setting may still have been empty at construction, so it is read again until it holds
    // values.
    if (m_vRoomConfig.empty()) m_vRoomConfig = CBaseFunc::stovn(SysFunc::GetRoomConfig(), "|");

    engine::Node& page = *m_vRoomPages[position];
    page.removeAllChildren();
    engine::Node& panel = engine::addClone(page, m_roomPanel.get("roomPanel"));
    std::int64_t total = 0;
    // Rooms past the fourth have no slot. Of six servers, four get a button, and the total counts
    // those four alone.
    for (std::size_t index = 0; index < std::min(servers.size(), std::size(kRoomSlots)); ++index) {
        const std::int64_t online = std::int64_t{servers[index].onlineCount} + GetRoomConfig(position + index);
        addRoomButton(panel, index, servers[index], online);
        total += online;
    }
    m_kindPanel.get<engine::Text>(widgetsOf(m_vGameKinds[position]).onlineLabel)
        .setText(GetFormatString("%d在线", total));
}

void RoomsPage::refreshPrivateCount() {
    const auto server = g_lpLobby->GetServerIndexInfo(kKindBullPrivate, 0);
    m_kindPanel.get<engine::Text>("lbl_online_private")
        .setText(GetFormatString("%d在线", server ? server->onlineCount : 0));
}

void RoomsPage::addRoomButton(engine::Node& panel, std::size_t index, const tagGameServer& server,
                              std::int64_t online) {
    auto& button = engine::addClone(panel, node<engine::Button>("lobbyPanel/btn_room"));
    // The btn_dgRoom route turns this name back into the index that tapRoom looks up, so it must
    // stay the room's place in the server list.
    button.setName(std::to_string(index));
    // Only y follows the vertical scale, and a button shrinks but never grows. At a scale of 0.8
    // the slot {380, 370} lands at y 296 with the button at 0.8; at 1.25 it lands at y 462.5 with
    // the button at 1.
    button.setPlacement([slot = kRoomSlots[index]](engine::Node& placed) {
        placed.setPosition({slot.x, slot.y * uiRoot::verticalScale()});
        placed.setScale(std::min(1.0f, uiRoot::verticalScale()));
    });
    button.get<engine::Widget>("Image_cat").setImage(GetFormatString("m%d.png", index + 1));
    button.get<engine::Widget>("Image_room").setImage(GetFormatString("room%d.png", index + 1));
    button.get<engine::Text>("roomName").setText(fromWire(server.name));
    button.get<engine::Text>("onlineNum").setText(GetFormatString("%d人在线", online));
    if (const auto minimum = minimumOf(server)) {
        button.get<engine::Text>("lbl_need_beans").setText(GetFormatString("最少%s欢乐豆", *minimum));
    }
}

// An index past the end of the setting adds nothing to the online count.
int RoomsPage::GetRoomConfig(std::size_t index) const {
    return index < m_vRoomConfig.size() ? m_vRoomConfig[index] : 0;
}

// Nothing happens when the chosen kind is not offered here, or when the room is not found or has
// no minimum. With a minimum of 1000, a balance of 1000 is refused and 1001 goes on. A second
// accepted tap during the wait replaces the pending room and starts the wait afresh.
void RoomsPage::tapRoom(int index) {
    if (!offeredPosition(m_iCurGameKind)) return;
    const auto server = g_lpLobby->GetServerIndexInfo(m_iCurGameKind, index);
    const auto minimum = server ? minimumOf(*server) : std::nullopt;
    if (!minimum) return;
    if (std::int64_t{LobbyContext::balance()} <= CBaseFunc::ston(*minimum)) return ShowNoScore(true, index);
    m_context.showLoading(true);
    m_iPendingRoom = PendingRoom{m_iCurGameKind, index};
    m_iRoomClickTick = GetTickCount();
}

void RoomsPage::ShowNoScore(bool show, int roomIndex) {
    engine::Node& refusal = node("enterRoomFailedNode");
    refusal.setVisible(show);
    // A player who cannot afford even the first room is sent to the shop, any other to the first room.
    refusal.get("notEnoughBeansPanel").setVisible(show && roomIndex == 0);
    refusal.get("enterRoomFailedPanel").setVisible(show && roomIndex != 0);
}

void RoomsPage::StartGame(PendingRoom room) {
    enterPublicRoom(room.kind, room.index);
}

/*
 * Lists the private rooms page by page and asks the server to let the player into the one touched.
 * Requests for pages go through m_paging, which calls askForPage, and replies are added to
 * m_vSelfRooms, from which RefreshSelfList makes the missing rows. A search, a refresh by hand and
 * the timer all start again at page 0 through startList. Joining stores the room's id, sends the
 * password, possibly empty, and waits in m_join; the server's reply then changes the scene or
 * tells the player why not.
 */
#include "lobby/private/PrivateRoomsPage.h"

#include <algorithm>

#include "framework/scene/SceneFlow.h"
#include "framework/ui/jishiqi.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/GameKinds.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

// A page with this many rooms is taken as a sign that more follow, so the number has to agree with
// the size of the server's pages.
constexpr int kRoomsPerPage = 5;
constexpr int kRefreshSeconds = 120;
constexpr std::uint32_t kManualRefreshGapMs = 3000;
constexpr int kPasswordWaitSeconds = 3;
constexpr int kJoinWaitSeconds = 10;

}  // namespace

PrivateRoomsPage::PrivateRoomsPage(LobbyContext& context, RoomsPage& rooms, PrivateTerms& terms)
    : LobbyPage(context),
      m_rooms(rooms),
      m_terms(terms),
      m_layer(node("privateNode/privatePlaceLayer")),
      m_list(m_layer.get<engine::ListView>("ListRoom")),
      m_loadingText(m_layer.get("text_loading_list")),
      m_searchBox(m_layer.get<engine::EditBox>("img_edit")),
      m_passwordDialog(m_layer.get("inputPassword")),
      m_passwordBox(m_passwordDialog.get<engine::EditBox>("Image_text_password")),
      m_paging(
          context, OVERTIMER_ROOM_PAGE, [this](int page) { askForPage(page); },
          [this] { m_loadingText.setVisible(false); }),
      m_join(context, OVERTIMER_CHECK_PSD) {
    m_list.setEventCallback([this](engine::Widget&, engine::WidgetEvent event) { onListEvent(event); });
}

void PrivateRoomsPage::addRoutes(ClickRouter& router) {
    router.on("btn_private_game", [this] { open(); }).needsServerList().needsNetwork().needsLoginServer();
    router.on("btn_back_private_room", [this] {
        close();
        m_context.showHome();
    });
    router.on("btn_refresh_roomList", [this] { refreshByHand(); });
    router.onEdited("img_edit", [this](engine::EditBox&) { search(); });
    router.on("btn_inputpsw_ok", [this] { submitPassword(); }).asks();
    router.hides("btn_close_InputPsd", m_passwordDialog);
}

bool PrivateRoomsPage::onBackKey() {
    // Called also when the list is not showing, in which case there is nothing to close.
    if (m_layer.isVisible()) close();
    return false;
}

void PrivateRoomsPage::open() {
    node("privateNode").setVisible(true);
    node("lobbyPanel").setVisible(false);
    m_layer.setVisible(true);
    m_searchBox.setText("");
    restartRefreshTimer();

    m_rooms.choosePrivateRooms();
    GameDataCache::sharedCache()->m_iKindId = kKindBullPrivate;
    // The rows show the player limit held in m_terms, so the terms are read before the rooms are
    // asked for.
    m_terms.AnalyzeRule();
    startList("");
}

// Stops the refresh timer and empties the rows. m_vSelfRooms keeps its rooms until the next first
// page replaces them.
void PrivateRoomsPage::close() {
    m_iSelfPage = 0;
    m_paging.restart();
    if (m_pRefreshTimer) m_pRefreshTimer->removeFromParent();
    m_layer.setVisible(false);
    m_passwordDialog.setVisible(false);
    m_list.clear();
}

void PrivateRoomsPage::startList(std::string search) {
    // Must be set before ask(), which leads to askForPage, where the text is read; later pages
    // then carry the same search.
    m_strSearch = std::move(search);
    m_paging.restart();
    m_paging.ask(0);
}

void PrivateRoomsPage::askForPage(int page) const {
    // The text goes in twice, since a room may match by its id or by its name.
    CUserCenter::sharedCUserCenter()->ToGetQuerySelfList(privateServerId(), static_cast<std::uint16_t>(page),
                                                         m_strSearch, m_strSearch, "");
}

void PrivateRoomsPage::search() {
    m_loadingText.setVisible(true);
    startList(m_searchBox.text());
}

void PrivateRoomsPage::refreshByHand() {
    // Nothing is stored before the first press, so that one always passes. A refused press does
    // not move the tick, so the three seconds run from the last refresh that was carried out.
    if (m_iLastRefreshTick && GetTickCount() - *m_iLastRefreshTick < kManualRefreshGapMs) {
        return m_context.showFadeOutTip("刷新频率太快啦，休息一下吧！");
    }
    m_iLastRefreshTick = GetTickCount();
    search();
    // Puts the automatic refresh off by a full 120 seconds, so it does not follow right after this
    // one.
    restartRefreshTimer();
}

void PrivateRoomsPage::restartRefreshTimer() {
    // The old timer goes first, so that two never run side by side.
    if (m_pRefreshTimer) m_pRefreshTimer->removeFromParent();
    m_pRefreshTimer = jishiqi::once(m_context.root(), kRefreshSeconds, [this] { RefrshListTimer(); });
}

void PrivateRoomsPage::RefrshListTimer() {
    // A hidden page ends the chain here; open() starts it again.
    if (!m_layer.isVisible()) return;
    restartRefreshTimer();
    startList("");
}

/// The next page is fetched when a room near the end is touched, or when a mouse wheel, which touches nothing, gets
/// to the end.
void PrivateRoomsPage::onListEvent(engine::WidgetEvent event) {
    const auto listed = std::ssize(m_vSelfRooms);
    const bool nearTheEnd =
        event == engine::WidgetEvent::BounceBottom ||
        (event == engine::WidgetEvent::ItemTouchBegan && m_list.touchedIndex() + kRoomsPerPage > listed);
    if (!nearTheEnd || !m_bSelfMore || listed < kRoomsPerPage) return;
    // The loading text appears only if the request was taken up.
    if (m_paging.ask(m_iSelfPage + 1)) m_loadingText.setVisible(true);
}

// A reply that is not the answer to the page asked for, or that answers it with another page, changes nothing.
void PrivateRoomsPage::OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply) {
    const std::optional<int> page = m_paging.takeEnd();
    if (!page) return;
    m_loadingText.setVisible(false);
    // A failed reply is let through only for an empty first page, which then clears the list and
    // shows that there are no rooms. Failure on a later page leaves the rows alone.
    if (reply.page != *page || (reply.result != 0 && (reply.count != 0 || reply.page != 0))) return;
    if (reply.page == 0) {
        m_vSelfRooms.clear();
        m_list.clear();
    }
    m_iSelfPage = reply.page;
    // Five rooms mean that a further page may exist; three end the list.
    m_bSelfMore = reply.result == 0 && reply.count == kRoomsPerPage;
    std::ranges::move(roomsOf(reply), std::back_inserter(m_vSelfRooms));
    RefreshSelfList();
}

/// Rows that are there already stay, so that a new page disturbs neither the scrolling nor a finger on one of them.
void PrivateRoomsPage::RefreshSelfList() {
    // Starts at the number of rows present: with 5 rows and 8 rooms, it adds those at 5, 6 and 7.
    // This needs rows and rooms in the same order, which is why a first page clears both.
    for (std::size_t index = m_list.children().size(); index < m_vSelfRooms.size(); ++index) {
        const sRoomList& room = m_vSelfRooms[index];
        auto& row = m_list.appendClone(m_layer.get<engine::Widget>("rowPattern/Panel_Room_list"));
        // Captures the index, not the room, because appending further pages can move the vector's
        // elements.
        row.setClickCallback([this, index](engine::Widget&) { onTouchComing(index); });
        row.get("Image_lock").setVisible(room.k);
        row.get<engine::Text>("text_Name").setText(room.name);
        row.get<engine::Text>("Text_ID").setText(room.id);
        row.get<engine::Text>("Text_DiZhu").setText(room.a);
        row.get<engine::Text>("Text_Score").setText(room.m);
        row.get<engine::Text>("Text_Count").setText(GetFormatString("牛牛(%d/%s)", m_terms.m_iMaxPlayers, room.c));
    }
    m_layer.get("noRooms").setVisible(m_vSelfRooms.empty());
    m_layer.get("moreRooms").setVisible(m_bSelfMore);
}

// Turns the player away from a full room or one whose minimum is too high before anything is sent.
// Equal counts as full: 5 players at a limit of 5 is refused.
void PrivateRoomsPage::onTouchComing(std::size_t index) {
    const sRoomList& room = m_vSelfRooms[index];
    if (CBaseFunc::ston(room.c) >= m_terms.m_iMaxPlayers) return m_context.showFadeOutTip("您选择的房间已满");
    if (std::int64_t{LobbyContext::balance()} < CBaseFunc::ston(room.m)) {
        return m_context.showFadeOutTip("您的欢乐豆没有达到房主设置的最低限制!");
    }
    // askToJoin reads this id, now or when the password has been typed, so it is set before either
    // way is taken.
    m_strSelRoomId = room.id;
    cacheChosenRoom(room);
    m_passwordDialog.setVisible(room.k);
    m_passwordBox.setText("");
    // With the password dialog open the request is left to submitPassword; otherwise an empty
    // password goes out at once.
    if (room.k) return;
    m_context.showLoading(true, true);
    askToJoin("");
    m_join.asked(kJoinWaitSeconds, [this] {
        m_context.showLoading(false);
        m_context.showFadeOutTip(kNoAnswerText);
    });
}

void PrivateRoomsPage::submitPassword() {
    engine::Node& waiting = m_layer.get("loadingInfo");
    waiting.setVisible(true);
    m_passwordDialog.setVisible(false);
    askToJoin(m_passwordBox.text());
    // The timeout hides what this method has shown, and a later answer then finds no wait to take.
    m_join.asked(kPasswordWaitSeconds, [this, &waiting] {
        waiting.setVisible(false);
        m_context.showFadeOutTip(kNoAnswerText);
    });
}

void PrivateRoomsPage::askToJoin(const std::string& password) {
    // The password is stored with the request because the successful reply goes straight to the
    // scene without setting it.
    GameDataCache::sharedCache()->set_gamePsd(password);
    CUserCenter::sharedCUserCenter()->ToGetCheckPwdSelf(privateServerId(), m_strSelRoomId, password);
}

// Only the answer to the last request to join counts: one that was given up would take the player into a room after
// the lobby said that it could not.
void PrivateRoomsPage::OnCheckSelPsdCallBack(const CMD_GP_CheckPwdSelfRep& reply) {
    if (!m_join.take()) return;
    m_layer.get("loadingInfo").setVisible(false);
    if (reply.result == 0) {
        // Acceptance for a server other than the current private one does not lead into the scene.
        if (reply.serverId != privateServerId()) return m_context.showFadeOutTip("进入游戏失败！");
        m_context.showLoading(true, true);
        ISceneFlow::goScene(SCENE_BASE, SCENE_DOUNIU);
        return;
    }
    // The message depends on the room's own record, looked up by the id in the reply. A refresh
    // may have dropped that room since, and then no message is shown.
    const auto room = std::ranges::find(m_vSelfRooms, fromWire(reply.roomId), &sRoomList::id);
    if (room == m_vSelfRooms.end()) return;
    if (room->k) return m_context.showFadeOutTip("密码错啦，您是手抖输错还是走错房间了！");
    m_context.showLoading(false);
    m_context.showFadeOutTip("该房间不存在，请刷新重试！");
}

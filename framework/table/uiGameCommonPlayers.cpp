// Players come, sit down, get ready and go.

#include "framework/table/uiGameCommon.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/GameDataCache.h"

// The record is stored first, because drawing looks players up in m_players. Another player's
// arrival touches one seat; the own record can change where everybody sits, so it redraws the
// whole table.
void uiGameCommon::OnRespUserCome(const tagUserInfoHead& user) {
    m_players.put(user);
    if (user.userId != Players::ownUserId()) {
        ShowPlayerInfo(true, user);
        ShowPlayerReady(user.status == UserStatus::kReady, user.chair);
        return showBalance(user);
    }

    // The own chair is saved, in the cache and in the stored data, only when the player comes into
    // a hand that is already being played.
    if (user.status == UserStatus::kPlaying) {
        GameDataCache::sharedCache()->m_iChairId = user.chair;
        SysFunc::SaveIntData(stored::kChairId, user.chair);
    }
    showAllPlayers(false);
    // Also when a hand has ended while the player was away, and its result is not told again.
    showBalance(user);
}

void uiGameCommon::OnRespUserStatus(const CMD_GR_UserStatus& change) {
    // Updated before the branches, since showAllPlayers reads the status from the records. A user
    // without a record changes nothing here, but the branch for the status still runs.
    if (tagUserInfoHead* known = m_players.byUserId(change.userId)) known->status = change.status;
    const bool isOwn = change.userId == Players::ownUserId();

    switch (change.status) {
        case UserStatus::kLeft: return onUserLeft(change.userId);
        case UserStatus::kSeated: return onUserSeated(change);
        case UserStatus::kReady:
            if (isOwn) {
                readyButton().setVisible(false);
                // Enabled again while hidden, so that it can be pressed when it is next shown.
                readyButton().setEnabled(true);
                // Otherwise the clock could run out and readyWaitIsOver take a player who is ready
                // for one who has gone.
                stopOwnClock();
            }
            return ShowPlayerReady(true, change.chair);
        case UserStatus::kPlaying:
            if (isOwn) readyButton().setVisible(false);
            return ShowPlayerReady(false, change.chair);
        case UserStatus::kOffline: return onPlayerOffline(m_players.locationOf(change.userId));
        case UserStatus::kNone: return;
    }
}

void uiGameCommon::OnRespUserFromGame(std::uint16_t sub, Payload payload) {
    if (GameUserSub{sub} == GameUserSub::kChat) {
        if (const auto chat = payload.read<tagUserChat>()) onChat(*chat);
    } else if (GameUserSub{sub} == GameUserSub::kScore) {
        const auto update = payload.read<CMD_GR_UserScore>();
        tagUserInfoHead* player = update ? m_players.byUserId(update->userId) : nullptr;
        // An unreadable payload and a user without a record both end here.
        if (!player) return;
        player->score = update->score;
        showBalance(*player);
    }
}

void uiGameCommon::onUserLeft(std::uint32_t userId) {
    // When the player's own seat is given up, the others at that table are forgotten as well.
    if (userId == Players::ownUserId()) {
        hideAllPlayers();
        return m_players.clear();
    }

    // Looked up before the removal, because the location is found through the record.
    const int location = m_players.locationOf(userId);
    m_players.remove(userId);
    if (location == kNowhere) return;
    showPlayerTag(location, TAG_ALL);
    m_seats.seat(location).setVisible(false);
    onPlayerLeft(location);
}

void uiGameCommon::onUserSeated(const CMD_GR_UserStatus& change) {
    tagUserInfoHead* known = m_players.byUserId(change.userId);
    // Locations are counted from the own chair, so nobody is placed until that is a real one: 0 to
    // 3 at a table of four. Until then the record keeps its former chair too.
    if (known && Players::givenOwnChair() < GetMaxPlayer()) {
        known->chair = change.chair;
        ShowPlayerInfo(true, *known);
    }
    if (change.userId != Players::ownUserId()) return;
    // The own seat is the answer askForAnotherTable waits for, so another table may be asked for
    // again.
    m_bTableAsked = false;
    readyButton().setVisible(mayGetReady());
    // A player whose status is kPlaying gets the ready mark here, but not in the redraw from
    // OnRespUserCome, which passes false.
    showAllPlayers(true);
}

/// Every seat is drawn anew, since all of them move round the screen with the own chair.
void uiGameCommon::showAllPlayers(bool playingCountsAsReady) {
    hideAllPlayers();
    for (const auto& [userId, player] : m_players.all()) {
        const bool playing = player.status == UserStatus::kPlaying;
        ShowPlayerInfo(true, player);
        ShowPlayerReady(player.status == UserStatus::kReady || (playing && playingCountsAsReady), player.chair);
    }
}

void uiGameCommon::hideAllPlayers() {
    m_seats.hideAll();
    for (int location = 0; location < GetMaxPlayer(); ++location) showPlayerTag(location, TAG_READY, SHOW_OFF);
}

// Returns a reference, so a layout is expected to have this button, unlike the parts looked up
// with find.
engine::Widget& uiGameCommon::readyButton() const {
    return get<engine::Widget>("btn_ready");
}

void uiGameCommon::ShowPlayerInfo(bool show, const tagUserInfoHead& player) {
    m_seats.show(ChairToLocation(player.chair), show, player);
}

void uiGameCommon::ShowPlayerReady(bool ready, int chair) {
    showPlayerTag(ChairToLocation(chair), TAG_READY, ready ? SHOW_ALONE : SHOW_OFF);
}

// A tap on a seat without a player opens nothing.
void uiGameCommon::showPlayerInfoDlg(int location) {
    const tagUserInfoHead* player = getPlayerByLocalChair(location);
    if (player) m_infoCard.show(*player, m_seats.part(location, "playInfoNode_"));
}

bool uiGameCommon::UpdatePlayerInfo(std::uint32_t userId) {
    const tagUserInfoHead* player = GetPlayerData(userId);
    if (player) m_infoCard.showScore(player->score);
    return player != nullptr;
}

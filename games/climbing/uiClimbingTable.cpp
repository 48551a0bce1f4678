// Building the table, clearing it, and restoring a hand on it.

#include "games/climbing/uiClimbingTable.h"

#include "games/climbing/Shows.h"

namespace climbing {
namespace {

TableSetup withShows(TableSetup setup) {
    setup.showPictures = showPictures();
    return setup;
}

}  // namespace

uiClimbingTable::uiClimbingTable(TableStyle style, const Presentation& presentation, const RulesEngine& rules)
    : uiGameCommon(withShows(style.setup)),
      m_style(std::move(style)),
      m_rules(rules),
      m_effects(*this, presentation, [this](int chair) { return players().byChair(chair); }),
      m_endPanel(*this, presentation.endPanel),
      m_vTotals(GetMaxPlayer()) {}

bool uiClimbingTable::OnCreate() {
    if (!uiGameCommon::OnCreate()) return false;

    m_hand.build(get("handCardPanel"), m_style.dealtCards);
    m_seatCards.build(GetMaxPlayer(), m_style.smallCardInterval);
    m_clocks.build(*this);
    m_actions.build();
    m_figures.build();
    m_endPanel.hide();
    return true;
}

/// "btn_ready" is as on a new table: a player who kept the seat is not told again to have sat down.
void uiClimbingTable::ResetToReconnect() {
    m_play.trick.hasPlay = false;
    m_hand.restartSorting();
    m_actions.UpdateButtonStatus(STEP_NONE);
    m_actions.offerReady(true);
    ClearUIBeginGame();
    ClearUI_GameEnd();
    for (int location = 0; location < GetMaxPlayer(); ++location) ClearUI_PlayerLeave(location);
}

/// A hand may have ended while the connection was down: nothing of it must reach into the next.
void uiClimbingTable::onWaitingForReady() {
    m_play = {};
    m_actions.UpdateButtonStatus(STEP_READY);
    m_actions.offerTableChange(true);
}

void uiClimbingTable::ClearUIBeginGame() {
    hideHandFigures();
    m_figures.setTrickPoints(0);
    for (int location = 0; location < GetMaxPlayer(); ++location) {
        m_seatCards.clear(location);
        m_effects.SetAlarm(location, false);
        m_figures.showAtSeat(location, false);
        m_figures.setCardCount(location, 0);
        m_figures.setCapturedPoints(location, 0);
    }
}

void uiClimbingTable::ClearUI_PlayerLeave(int location) {
    m_clocks.StopTimerCount(location);
    showPlayerTag(location, TAG_ALL);
    m_seatCards.clearPlay(location);
    if (location == kOwnLocation) m_hand.clear();
}

/// The own cards are not restored here: the server deals them again afterwards, and then gives the turn. The hand that
/// ended before it is over for good: nothing of its end, neither its follow-ups nor the ready clock, acts on this one.
void uiClimbingTable::restore(const Snapshot& snapshot) {
    followUps().callOff();
    m_clocks.stopAll();
    seats().hideAllTags();
    showSeatFigures();
    m_play.phase = snapshot.phase;
    m_play.turn = snapshot.turn;
    restoreTrick(snapshot);

    const bool playing = snapshot.phase == Phase::kPlay;
    if (snapshot.phase == Phase::kRoar || (playing && snapshot.seconds != 0 && !isOwn(snapshot.turn))) {
        m_clocks.StartTimerCount(locationOf(snapshot.turn), snapshot.seconds);
    }
    if (playing) showTag(snapshot.banker, TAG_BANKER);
    for (int chair = 0; chair < GetMaxPlayer(); ++chair) restoreSeat(chair, snapshot.seats[chair]);
}

void uiClimbingTable::restoreTrick(const Snapshot& snapshot) {
    Trick& trick = m_play.trick;
    trick.hasPlay = snapshot.lastPlayer.has_value();
    trick.declaredType = snapshot.lastType;
    if (!trick.hasPlay) {
        trick.cards.clear();
    } else if (!isOwn(snapshot.lastPlayer)) {
        trick.cards = snapshot.seats[*snapshot.lastPlayer].played;
    }
}

void uiClimbingTable::restoreSeat(int chair, const Snapshot::Seat& seat) {
    m_vTotals[chair] = seat.total;
    m_figures.setCapturedPoints(ChairToLocation(chair), seat.points);
    if (seat.offline) showTag(chair, TAG_OFFLINE);
    if (seat.passed) showTag(chair, TAG_PASS);
    if (seat.trusted) showTag(chair, TAG_TRUST);
    if (seat.trusted && isOwn(chair)) SetTrust(true);

    if (m_play.phase != Phase::kPlay) return;
    Cards played = seat.played;
    SortByIndex(played, true);
    m_seatCards.layPlay(ChairToLocation(chair), played);
}

void uiClimbingTable::showTag(std::optional<int> chair, FACE_TAG tag, SHOW_TYPE how) const {
    showPlayerTag(locationOf(chair), tag, how);
}

void uiClimbingTable::hideTagEverywhere(FACE_TAG tag) const {
    for (int location = 0; location < GetMaxPlayer(); ++location) showPlayerTag(location, tag, SHOW_OFF);
}

}  // namespace climbing

/*
 * Runs a hand of a climbing game from the deal through the roar and the tricks to the settlement.
 * giveTurn() starts each turn, and awaitMove() sets m_nextStep for an automatic move; a message
 * from the player can come first. Either way the move reaches roar() or play(), which pass the
 * turn on, close the trick or finish the hand. m_hand holds the state, and m_pDialect reports each
 * change after it is made.
 */
#include "tools/practice/climbing/ClimbingGame.h"

#include <utility>

#include "tools/practice/climbing/Tactics.h"
#include "tools/practice/room/Table.h"

namespace practice {
namespace {

using climbing::AlertKind;

constexpr int kDecks = 2;

constexpr int kRoarSeconds = 15;
constexpr int kPlaySeconds = 25;
constexpr int kSecondsAfterTrust = 17;
constexpr int kGraceMs = 1000;

constexpr int kQuickestThoughtMs = 700;
constexpr int kSlowestThoughtMs = 1500;
constexpr int kAfterDealMs = 3000;
constexpr int kAfterBankerMs = 1200;
constexpr int kAfterTrickMs = 800;
constexpr int kAfterLastPlayMs = 1500;

}  // namespace

GameType ClimbingGame::of(const Variant& variant) {
    // The variant is copied into the factory, so the caller's own need not outlive this call.
    return {variant.seats, [variant](Table& table) { return std::make_unique<ClimbingGame>(table, variant); }};
}

ClimbingGame::ClimbingGame(Table& table, const Variant& variant)
    : m_table(table),
      m_nextStep(table.nextStep()),
      m_variant(variant),
      m_pDialect(variant.makeDialect(table, m_hand)) {}

void ClimbingGame::describe() {
    m_pDialect->settings();
    if (!m_table.isHandRunning()) return;
    m_pDialect->snapshot(m_hand.turn ? turnSeconds() : 0, m_bTrusted);
    if (m_hand.finishedCount() > 0) m_pDialect->finishingOrder();
    showAllysCards();
    if (!m_task.winner) m_pDialect->taskSet(m_task);
    // Giving the same turn again restarts its clock in full, in step with the seconds in the
    // snapshot. Between turns the timer already running is left alone.
    if (m_hand.turn) giveTurn(*m_hand.turn);
}

void ClimbingGame::start() {
    Deal deal = m_rigged ? *std::exchange(m_rigged, std::nullopt) : shuffledDeal();
    // A deal counts hands from the player's. With four seats and the player on chair 1, hands 0 1
    // 2 3 become 3 0 1 2, so hand 0 lies at chair 1. The first chair is shifted the same way.
    std::rotate(deal.hands.begin(), deal.hands.end() - player(), deal.hands.end());
    m_hand = Hand(deal.hands, deal.bottom, (player() + deal.first) % m_variant.seats);
    m_task = {.number = m_table.dice().between(1, Task::kCount), .prize = m_table.stakes().baseScore};

    m_pDialect->dealt();
    m_pDialect->taskSet(m_task);
    m_nextStep.start(kAfterDealMs, [this] { giveTurn(m_hand.first); });
}

void ClimbingGame::onMessage(std::uint16_t sub, Payload payload) {
    const auto request = m_pDialect->read(sub, payload);
    if (!request) return;
    if (request->kind == Request::kTrust) return setTrust(request->yes && m_table.isHandRunning());

    // The client has put its buttons away by now: a move that is refused needs the turn again.
    if (m_hand.turn == player() && !tryPlayersMove(*request)) {
        // Tells the time that is really left, without the grace: 12600 ms on the timer give 11
        // seconds. It never goes below 1.
        m_pDialect->turn(std::max(1, static_cast<int>((m_nextStep.remainingMs() - kGraceMs) / 1000)));
    }
}

void ClimbingGame::onPlayerFled() {
    finish(scoreFlight(m_variant.seats, player(), m_table.stakes().baseScore));
}

ClimbingGame::Deal ClimbingGame::shuffledDeal() {
    Cards deck;
    for (Card card = 1; card <= PokerDef::kBigJoker; ++card) deck.insert(deck.end(), kDecks, card);
    m_table.dice().shuffle(deck);

    Deal deal{std::vector<Cards>(m_variant.seats), m_table.dice().below(m_variant.seats)};
    // The first bottomCards cards go to the bottom and the rest go round the hands, whose sizes
    // therefore differ by one card at most.
    for (int at = 0; at < std::ssize(deck); ++at) {
        (at < m_variant.bottomCards ? deal.bottom : deal.hands[at % m_variant.seats]).push_back(deck[at]);
    }
    return deal;
}

void ClimbingGame::announceSpecials() {
    for (int chair = 0; chair < m_variant.seats; ++chair) {
        const Specials held(m_hand.seats[chair].dealt);
        if (held.kingBomb) m_pDialect->alert(AlertKind::kKingBomb, chair);
        if (held.eights) m_pDialect->alert(AlertKind::kEightOfAKind, chair);
        if (held.sevens) m_pDialect->alert(AlertKind::kSevenOfAKind, chair);
    }
}

void ClimbingGame::giveTurn(int chair) {
    m_hand.giveTurn(chair);
    m_pDialect->turn(turnSeconds());
    awaitMove(turnSeconds());
}

void ClimbingGame::awaitMove(int seconds) {
    if (m_hand.turn == player() && !m_bTrusted) {
        m_nextStep.start(seconds * 1000 + kGraceMs, [this] {
            // As it is the player's turn, setTrust() starts a short wait for an automatic move.
            // The next call moves at once and sets m_nextStep anew for whatever follows.
            setTrust(true);
            moveAutomatically();
        });
    } else {
        const int thoughtMs = m_table.dice().between(kQuickestThoughtMs, kSlowestThoughtMs);
        m_nextStep.start(thoughtMs, [this] { moveAutomatically(); });
    }
}

void ClimbingGame::moveAutomatically() {
    const int chair = *m_hand.turn;
    if (m_hand.phase == Phase::kRoar) return roar(chair, chair != player() && wouldRoar(m_hand.seats[chair].cards));
    const Cards cards = choosePlay(m_hand, chair, m_variant.rules);
    play(chair, cards, m_variant.rules.CanOut(m_hand.cardsToBeat(), cards, m_hand.lastType));
}

bool ClimbingGame::tryPlayersMove(const Request& request) {
    if ((request.kind == Request::kRoar) != (m_hand.phase == Phase::kRoar)) return false;
    if (request.kind == Request::kRoar) {
        roar(player(), request.yes);
        return true;
    }
    const int type = m_variant.rules.CanOut(m_hand.cardsToBeat(), request.cards, m_hand.lastType);
    // Without cards the request is a pass, which needs an earlier play to pass on. Cards must both
    // beat that play and be in the player's hand.
    const bool legal = request.cards.empty() ? m_hand.lastPlayer.has_value()
                                             : type != CARDTYPE_NONE && m_hand.holds(player(), request.cards);
    if (legal) play(player(), request.cards, type);
    return legal;
}

void ClimbingGame::setTrust(bool on) {
    const bool changed = std::exchange(m_bTrusted, on) != on;
    m_pDialect->trust(player(), on);
    // The answer is sent even when nothing changes, but the clock is touched only on a change in
    // the player's own turn. Switching trust off gives 17 seconds; switching it on leads to a
    // bot's thinking time instead.
    if (!changed || m_hand.turn != player()) return;
    if (!on) m_pDialect->clockRestarted(kSecondsAfterTrust);
    awaitMove(kSecondsAfterTrust);
}

void ClimbingGame::roar(int chair, bool yes) {
    m_hand.seats[chair].declinedRoar = !yes;
    m_pDialect->roar(chair, yes);
    if (yes) return beginPlay(chair, true);
    const int next = m_hand.chairAfter(chair);
    // The first chair to say yes becomes banker at once. When the question is back at the chair
    // that was asked first, all have declined, and that chair is banker without a roar.
    if (next == m_hand.first) return beginPlay(next, false);
    giveTurn(next);
}

void ClimbingGame::beginPlay(int banker, bool byRoar) {
    m_hand.chooseBanker(banker, byRoar);
    m_pDialect->bankerChosen();
    if (m_variant.bonuses) announceSpecials();
    m_nextStep.start(kAfterBankerMs, [this, banker] { giveTurn(banker); });
}

void ClimbingGame::play(int chair, const Cards& cards, int type) {
    if (cards.empty()) {
        m_hand.pass(chair);
        m_pDialect->played(chair);
        return moveOnFrom(chair);
    }

    const bool wasRevealed = m_hand.partnerRevealed;
    m_hand.play(chair, cards, type);
    m_pDialect->played(chair);
    if (m_hand.partnerRevealed != wasRevealed) m_pDialect->partnerRevealed();
    if (!m_task.winner && m_task.isMetBy(m_variant.rules.GetType(cards))) {
        // Only the first play that meets the task wins it. The winner is set before taskMet(),
        // which reads it.
        m_task.winner = chair;
        m_pDialect->taskMet(m_task);
    }
    if (m_hand.seats[chair].place) m_pDialect->finishingOrder();
    if (m_hand.isDecided(m_variant)) {
        return m_nextStep.start(kAfterLastPlayMs, [this] {
            // The last trick is still open when the hand is decided, so it is closed before the
            // scores are counted.
            m_hand.closeTrick();
            finish(scoreHand(m_hand, m_variant, m_table.stakes().baseScore));
        });
    }
    if (chair == player() && m_hand.seats[chair].place && m_hand.openAllyOf(chair)) {
        m_pDialect->alert(AlertKind::kChadi, chair);
    }
    showAllysCards();
    moveOnFrom(chair);
}

/// A player who is out may look over an ally's shoulder.
void ClimbingGame::showAllysCards() {
    if (!m_hand.seats[player()].place) return;
    if (const auto ally = m_hand.openAllyOf(player())) m_pDialect->showCards(*ally);
}

void ClimbingGame::moveOnFrom(int chair) {
    if (const auto next = m_hand.nextInTrick(chair)) return giveTurn(*next);
    m_nextStep.start(kAfterTrickMs, [this] { closeTrick(); });
}

void ClimbingGame::closeTrick() {
    // Read before closeTrick() changes the hand. The leader can be another chair than the taker,
    // and an ally who leads instead is announced.
    const int taker = *m_hand.lastPlayer;
    const int leader = m_hand.closeTrick();
    m_pDialect->trickClosed();
    if (leader != taker && leader == m_hand.openAllyOf(taker)) m_pDialect->allyTakesOver(taker);
    giveTurn(leader);
}

void ClimbingGame::finish(Outcome outcome) {
    // The turn is cleared first, so that setTrust(false) below does not start the clock again.
    m_hand.turn.reset();
    m_hand.phase = Phase::kNone;
    if (m_bTrusted) setTrust(false);
    // The prize is added before settling, so the settled scores include it. A hand that ends in
    // flight pays none.
    if (m_task.winner && !outcome.fled) outcome.scores[*m_task.winner] += m_task.prize;
    outcome.scores = m_table.settle(outcome.scores);
    m_pDialect->ended(outcome);
}

int ClimbingGame::player() const {
    return m_table.playerChair();
}

int ClimbingGame::turnSeconds() const {
    return m_hand.phase == Phase::kRoar ? kRoarSeconds : kPlaySeconds;
}

}  // namespace practice

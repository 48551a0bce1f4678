/*
 * Deals a bull round and takes it through bidding, the choice of a banker, betting and showing to
 * the settlement. All waiting goes through the one timer m_nextStep: awaitDecisions() sets it for
 * the next chair to decide or, when no chair is left, for closeStep(), which opens the following
 * step or settles. Messages from the player and choices of the bots both end in decide(), which
 * changes m_round before m_announcer tells of it. hurryUntil() runs the same steps without
 * waiting.
 */
#include "tools/practice/bull/BullGame.h"

#include <numeric>
#include <utility>

#include "framework/ui/PokerDef.h"
#include "tools/practice/room/Table.h"

namespace practice {
namespace {

using namespace DouNiu;

constexpr int kStepSeconds = 10;
constexpr int kGraceMs = 500;

constexpr int kQuickestThoughtMs = 500;
constexpr int kSlowestThoughtMs = 1000;
constexpr int kAfterDealMs = 1600;
constexpr int kAfterStepMs = 800;
constexpr int kDrawMs = 2000;
/// The client shows the result and clears it away for six seconds.
constexpr int kResultMs = 6200;

constexpr int kUsualStake = 40;

/// One table in so many is in the middle of a round when the player arrives, but none at the lowest stakes.
constexpr int kUnderWayOdds = 4;
constexpr int kLowestBaseScore = 10;

/// A bot raises its bid or bet by one for so much promise, give or take one.
constexpr double kPromisePerRaise = 0.55;

}  // namespace

GameType BullGame::of(BullRigging& rigging) {
    return {.seats = kSeats,
            .create = [&rigging](Table& table) { return std::make_unique<BullGame>(table, rigging); },
            .usualStake = kUsualStake,
            .resultMs = kResultMs};
}

BullGame::BullGame(Table& table, BullRigging& rigging)
    : m_table(table), m_nextStep(table.nextStep()), m_nextRigging(rigging) {}

void BullGame::onPlayerSeated() {
    const bool underWay = m_table.stakes().baseScore > kLowestBaseScore && m_table.dice().oneIn(kUnderWayOdds);
    const Step arrival = std::exchange(m_nextRigging.arrival, std::nullopt).value_or(underWay ? kBetting : kNoStep);
    if (arrival == kNoStep) return;
    m_table.startHand();
    hurryUntil(arrival);
}

void BullGame::describe() {
    m_announcer.stakes(fee());
    if (!m_table.isHandRunning()) return;
    m_announcer.snapshot(kStepSeconds);
    if (!m_round.awaits(player())) return;
    // The snapshot has just announced a full step, so the player's clock starts over to match it.
    m_iStepMsLeft = kStepSeconds * 1000;
    awaitDecisions();
}

void BullGame::start() {
    m_rigging = std::exchange(m_nextRigging, {});
    m_round = {};
    deal();
    m_announcer.dealt();
    m_nextStep.start(kAfterDealMs, [this] { closeStep(); });
}

void BullGame::onMessage(std::uint16_t sub, Payload payload) {
    // This drops a second choice in the same step, a bet from the banker and anything sent while
    // no step is running.
    if (!m_round.awaits(player())) return;
    const auto choice = payload.read<ChairMultiple>();
    const bool fitsStep = (ClientSub{sub} == ClientSub::kRobBank && m_round.step == kBidding && choice) ||
                          (ClientSub{sub} == ClientSub::kBet && m_round.step == kBetting && choice) ||
                          (ClientSub{sub} == ClientSub::kPinyipin && m_round.step == kShowing);
    if (!fitsStep) return;
    decide(player(), choice ? choice->multiple : 0);
    awaitDecisions();
}

void BullGame::onPlayerFled() {
    // Settling needs a banker and all the bets. hurryUntil() sees to both, with the lowest choices
    // for a player who had not decided.
    hurryUntil(kShowing);
    finish();
}

void BullGame::deal() {
    std::vector<PokerDef::Card> deck(PokerDef::kSuitCount * PokerDef::kCardsPerSuit);
    std::iota(deck.begin(), deck.end(), 1);
    m_table.dice().shuffle(deck);
    auto top = deck.begin();
    for (const Hand& hand : m_rigging.hands) {
        for (const PokerDef::Card card : hand) {
            // The cards before top are already fixed. Each rigged card is swapped into place, so
            // the deck stays complete, and a card named twice is not found again.
            if (const auto found = std::find(top, deck.end(), card); found != deck.end()) std::iter_swap(top++, found);
        }
    }

    for (int seat = 0; seat < kSeats; ++seat) {
        const tagUserInfoHead& user = m_table.user(chairOfSeat(seat));
        bull::Round::Seat& dealt = m_round.seats[user.chair];
        // The fee is set aside first, so losses cannot eat into it: with 1000 beans at a base
        // score of 10 the chair can lose 990, and finish() takes the other 10.
        dealt = {.playing = user.status == UserStatus::kPlaying, .beans = user.score.beans - fee()};
        std::copy_n(deck.begin() + seat * kHandSize, kHandSize, dealt.cards.begin());
    }
}

void BullGame::begin(Step step) {
    m_round.step = step;
    m_iStepMsLeft = kStepSeconds * 1000;
    m_announcer.stepBegins(kStepSeconds);
    awaitDecisions();
}

/// The bots decide one after another while the player's clock runs. They open their hands only after the player,
/// because any opened hand takes the player's button away.
void BullGame::awaitDecisions() {
    std::vector<int> chairs = m_round.awaited();
    if (chairs.empty()) return m_nextStep.start(kAfterStepMs, [this] { closeStep(); });

    const bool playerFirst = std::erase(chairs, player()) > 0 && m_round.step == kShowing;
    // Bids and bets come from a random bot, but hands open in the order of awaited(), the banker
    // last. If only the player is left, the index is not used.
    const int anyBot = m_round.step == kShowing || chairs.empty() ? 0 : m_table.dice().below(std::ssize(chairs));
    const int chair = playerFirst || chairs.empty() ? player() : chairs[anyBot];
    // The bots' thoughts use up the player's time: two of 700 and 900 ms leave 8400 of the 10000
    // ms, and the timer then runs for 8900.
    const int waitMs =
        chair == player() ? m_iStepMsLeft + kGraceMs : m_table.dice().between(kQuickestThoughtMs, kSlowestThoughtMs);
    m_nextStep.start(waitMs, [this, chair, waitMs] {
        m_iStepMsLeft -= waitMs;
        decideFor(chair);
        awaitDecisions();
    });
}

void BullGame::closeStep() {
    if (m_round.step == kShowing) return finish();
    // Bidding is closed twice. The first call chooses the banker and sets the timer for the
    // second, which finds the banker set and begins the betting.
    if (m_round.step == kBidding && !m_round.banker) return chooseBanker();
    begin(static_cast<Step>(m_round.step + 1));
}

void BullGame::hurryUntil(Step step) {
    // Getting past the bidding takes two turns of the loop, and in the second nobody is awaited
    // any more. The comparison needs the steps numbered in playing order, as closeStep() does.
    while (m_round.step < step) {
        for (const int chair : m_round.awaited()) decideFor(chair);
        closeStep();
    }
}

void BullGame::chooseBanker() {
    const std::vector<int> bidders = m_round.highestBidders();
    const bool rigged = m_rigging.draw && std::ranges::count(bidders, chairOfSeat(*m_rigging.draw)) > 0;
    m_round.banker = rigged ? chairOfSeat(*m_rigging.draw) : m_table.dice().anyOf(bidders);
    m_announcer.banker();
    m_nextStep.start(bidders.size() > 1 ? kDrawMs : kAfterStepMs, [this] { closeStep(); });
}

void BullGame::finish() {
    std::vector<int> scores = m_round.scores(m_table.stakes().baseScore);
    for (int chair = 0; chair < kSeats; ++chair) {
        if (m_round.seats[chair].playing) scores[chair] -= fee();
    }
    m_round.step = kNoStep;
    m_announcer.ended(m_table.settle(scores));
    m_table.announceSeated();
}

/// A bid that the chair cannot afford is cut down, and a bet that is none of the five is the lowest.
void BullGame::decide(int chair, std::uint32_t multiple) {
    bull::Round::Seat& seat = m_round.seats[chair];
    if (m_round.step == kBidding) {
        const int highest = bull::highestBidFor(m_table.user(chair).score.beans, m_table.stakes().baseScore);
        seat.bid = std::min<std::uint32_t>(multiple, highest);
        m_announcer.bid(chair);
    } else if (m_round.step == kBetting) {
        seat.bet = std::ranges::count(kBets, multiple) > 0 ? multiple : kBets.front();
        m_announcer.bet(chair);
    } else {
        seat.opened = true;
        m_announcer.opened(chair);
    }
}

void BullGame::decideFor(int chair) {
    decide(chair, chair == player() ? 0 : botsMultiple(chair));
}

std::uint32_t BullGame::botsMultiple(int chair) {
    if (m_round.step == kBidding && m_rigging.botBids) {
        // Counts from the player's chair: with the player on chair 3, chair 1 is seat 3 and takes
        // the third bid. The player's own chair would give -1, but decideFor() never asks for it.
        return (*m_rigging.botBids)[(chair - player() + kSeats) % kSeats - 1];
    }
    // The chair's fifth card plays no part in the promise. A promise of 1.38 gives a boldness of
    // 2, which the dice turn into 1 to 3 raises: the bid itself, or an index into kBets.
    const int boldness = static_cast<int>(bull::promiseOf(m_round.seats[chair].cards) / kPromisePerRaise);
    const std::uint32_t raises = std::clamp<int>(boldness + m_table.dice().between(-1, 1), 0, kHighestBid);
    return m_round.step == kBidding ? raises : kBets[raises];
}

int BullGame::player() const {
    return m_table.playerChair();
}

int BullGame::chairOfSeat(int seat) const {
    return (player() + seat) % kSeats;
}

int BullGame::fee() const {
    return m_table.stakes().baseScore;
}

}  // namespace practice

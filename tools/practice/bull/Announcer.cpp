/*
 * Translates the state of a round into messages for the table's player. Nothing goes out until
 * stakes has been called; after that, a snapshot brings a client up to date, and the other methods
 * report single events as they happen. The round is only read here, so it must be changed before
 * the matching method is called. What is sent depends on whether the player's seat is in the round
 * or only looks on.
 */
#include "tools/practice/bull/Announcer.h"

#include "tools/practice/room/Table.h"

namespace practice::bull {
namespace {

using namespace DouNiu;

/// Longer than any round among bots: a spectator's client leaves the table when its clock runs out.
constexpr std::uint16_t kSpectatorsSeconds = 25;

// Keeps the low eight bits, so chairs and multiples passed here must stay below 256.
std::uint8_t byte(int number) {
    return static_cast<std::uint8_t>(number);
}

ChairMultiple chairMultiple(int chair, int multiple) {
    return {byte(chair), static_cast<std::uint32_t>(multiple)};
}

}  // namespace

void Announcer::send(ServerSub sub, const auto& record) {
    // Events before the player has got the stakes are dropped, not queued; the snapshot makes up
    // for them.
    if (m_bListening) m_table.send(sub, record);
}

template <class Snapshot>
Snapshot Announcer::snapshotAs() const {
    Snapshot record;
    record.step = m_round.step;
    // The cast follows the field's own type, so that one template can fill both kinds of snapshot.
    record.baseScore = static_cast<decltype(record.baseScore)>(m_table.stakes().baseScore);
    record.banker = byte(m_round.banker.value_or(kNoBanker));
    record.status = statuses();
    for (int chair = 0; chair < kSeats; ++chair) {
        // Without a banker the comparison is false for every chair. A chair that has not bet yet
        // shows 0.
        record.multiple[chair] =
            byte(chair == m_round.banker ? m_round.bankersMultiple() : m_round.seats[chair].bet.value_or(0));
    }
    return record;
}

void Announcer::stakes(int fee) {
    // Opens the gate in send, so it has to come before the first message.
    m_bListening = true;
    send(ServerSub::kRoomInfo, CMD_S_RoomInfo_OX{m_table.stakes().baseScore, m_table.stakes().minimum, fee});
}

void Announcer::snapshot(int stepSeconds) {
    if (playersSeat().playing) {
        // One who plays gets the cards and the running step again; in the showing step, stepBegins
        // adds the last card. A spectator gets only the state and a clock.
        send(ServerSub::kReLink, snapshotAs<CMD_S_ReLink_OX>());
        firstCards();
        stepBegins(stepSeconds);
    } else {
        send(ServerSub::kWatch, snapshotAs<CMD_S_Watch_OX>());
        send(ServerSub::kClock, CMD_S_Clock_OX{true, kSpectatorsSeconds});
    }

    // The snapshots have no room for what has been done within the step.
    for (int chair = 0; chair < kSeats; ++chair) {
        const Round::Seat& seat = m_round.seats[chair];
        // The checks are needed because bid and bet read their optional values without asking.
        // Bids and bets are repeated only in their own step, opened hands in any.
        if (m_round.step == kBidding && seat.bid) bid(chair);
        if (m_round.step == kBetting && seat.bet) bet(chair);
        if (seat.opened) opened(chair);
    }
    if (m_round.step == kBidding && m_round.banker) banker();
}

void Announcer::dealt() {
    // A spectator has no cards to be dealt.
    if (!playersSeat().playing) return;
    send(ServerSub::kGameStart, CMD_S_GameStart_OX{});
    firstCards();
}

void Announcer::stepBegins(int seconds) {
    if (!playersSeat().playing || m_round.step == kNoStep) return;
    const int player = m_table.playerChair();
    if (m_round.step == kShowing) {
        // The last card is held back until now; firstCards sends only those before it.
        send(ServerSub::kSendFifth, CMD_S_SendFifth_OX{byte(player), playersSeat().cards.back()});
    }
    // A step that names another chair starts the clock and offers no buttons, which suits one who has decided.
    const bool decided = m_round.step == kBidding ? playersSeat().bid.has_value() : playersSeat().bet.has_value();
    // Showing is still to be done by everyone, although the bet made earlier is set, so it never
    // counts as decided.
    const bool clockOnly = decided && m_round.step != kShowing;
    // The next chair stands for "not you": the last chair wraps round to 0.
    send(ServerSub::kPower, CMD_S_Power_OX{clockOnly ? byte((player + 1) % kSeats) : CMD_S_Power_OX::kEverybody,
                                           static_cast<std::uint32_t>(seconds), m_round.step});
}

void Announcer::bid(int chair) {
    // The chair must have bid already.
    send(ServerSub::kRobBank, chairMultiple(chair, *m_round.seats[chair].bid));
}

void Announcer::banker() {
    // Needs both a banker and that chair's bid to be set.
    send(ServerSub::kBanker, chairMultiple(*m_round.banker, *m_round.seats[*m_round.banker].bid));
}

void Announcer::bet(int chair) {
    // The chair must have bet already.
    send(ServerSub::kBet, chairMultiple(chair, *m_round.seats[chair].bet));
}

void Announcer::opened(int chair) {
    const Hand& cards = m_round.seats[chair].cards;
    send(ServerSub::kNiuType, CMD_S_NiuType_OX{byte(chair), typeOf(cards)});
    send(ServerSub::kOpenCard, CMD_S_OpenCard_OX{byte(chair), typeOf(cards), arranged(cards)});
}

void Announcer::ended(const std::vector<int>& scores) {
    CMD_S_GameEnd_OX record{.status = statuses()};
    for (int chair = 0; chair < kSeats; ++chair) {
        if (!m_round.seats[chair].playing) continue;
        record.cards[chair] = arranged(m_round.seats[chair].cards);
        // The scores are indexed by chair. Only a score above 0 is a win: 120 gives kWon, while 0
        // and -120 give 0. Seats outside the round are skipped and keep their empty entries.
        record.result[chair] = scores[chair] > 0 ? kWon : 0;
        record.score[chair] = scores[chair];
    }
    send(ServerSub::kGameEnd, record);
}

void Announcer::backOnline(int chair) {
    send(ServerSub::kClearTags, CMD_S_ClearTags_OX{byte(chair)});
}

PerChair<std::uint8_t> Announcer::statuses() const {
    // Seats outside the round get 0.
    PerChair<std::uint8_t> result{};
    std::ranges::transform(m_round.seats, result.begin(),
                           [](const Round::Seat& seat) { return seat.playing ? kInRound : byte(0); });
    return result;
}

void Announcer::firstCards() {
    CMD_S_SendCard_OX record{byte(m_table.playerChair()), kFirstCards};
    // The hand must already hold at least kFirstCards cards.
    std::copy_n(playersSeat().cards.begin(), kFirstCards, record.cards.begin());
    send(ServerSub::kSendCard, record);
}

const Round::Seat& Announcer::playersSeat() const {
    return m_round.seats[m_table.playerChair()];
}

}  // namespace practice::bull

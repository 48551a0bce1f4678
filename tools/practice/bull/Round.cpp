/*
 * Answers from the seats' state alone who still has to decide, who bid highest and what each chair
 * wins or loses. An empty bid or bet means not yet decided, which differs from a bid of 0.
 */
#include "tools/practice/bull/Round.h"

namespace practice::bull {

using DouNiu::kSeats;

std::vector<int> Round::awaited() const {
    std::vector<int> chairs;
    for (int offset = 1; offset <= kSeats; ++offset) {
        // Starts after the banker and comes to the banker at the last offset: with banker 3 the
        // order is 4, 0, 1, 2, 3. Without a banker it starts at chair 1.
        if (const int chair = (banker.value_or(0) + offset) % kSeats; awaits(chair)) chairs.push_back(chair);
    }
    return chairs;
}

bool Round::awaits(int chair) const {
    const Seat& seat = seats[chair];
    if (!seat.playing) return false;
    switch (step) {
        case DouNiu::kBidding: return !seat.bid;
        case DouNiu::kBetting: return !seat.bet && chair != banker;
        case DouNiu::kShowing: return !seat.opened;
        default: return false;
    }
}

std::vector<int> Round::highestBidders() const {
    // An empty optional is less than any value, so a chair without a bid is left out as soon as
    // one chair has bid, even if only 0.
    const std::optional<int> highest = std::ranges::max(seats, {}, &Seat::bid).bid;
    std::vector<int> chairs;
    for (int chair = 0; chair < kSeats; ++chair) {
        if (seats[chair].bid == highest) chairs.push_back(chair);
    }
    return chairs;
}

int Round::bankersMultiple() const {
    return std::max(1, *seats[*banker].bid);
}

std::vector<int> Round::scores(int baseScore) const {
    const Seat& bank = seats[*banker];
    PerChair<std::int64_t> claims{};
    std::int64_t allClaims = 0;
    std::int64_t funds = bank.beans;
    for (int chair = 0; chair < kSeats; ++chair) {
        const Seat& seat = seats[chair];
        if (!seat.bet) continue;
        const bool wins = beats(seat.cards, bank.cards);
        const std::int64_t stake =
            std::int64_t{baseScore} * bankersMultiple() * *seat.bet * payoutOf(typeOf((wins ? seat : bank).cards));
        claims[chair] = wins ? stake : -std::min<std::int64_t>(stake, seat.beans);
        (wins ? allClaims : funds) += std::abs(claims[chair]);
    }

    std::vector<int> result(kSeats);
    for (int chair = 0; chair < kSeats; ++chair) {
        // If the banker has 100 beans and a loser pays 50, funds are 150. Claims of 200 and 100
        // are then halved to 100 and 50, and the banker loses exactly 100. The division rounds
        // down, so the payments never exceed the funds.
        const bool cutDown = claims[chair] > 0 && allClaims > funds;
        const int score = static_cast<int>(cutDown ? claims[chair] * funds / allClaims : claims[chair]);
        result[chair] += score;
        result[*banker] -= score;
    }
    return result;
}

int highestBidFor(int beans, int baseScore) {
    constexpr int kBaseScoresPerBid = 200;
    return std::clamp<int>(beans / baseScore / kBaseScoresPerBid, 1, DouNiu::kHighestBid);
}

}  // namespace practice::bull

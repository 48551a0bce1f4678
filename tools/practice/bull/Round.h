#pragma once

#include <optional>
#include <vector>

#include "tools/practice/bull/Bulls.h"

namespace practice::bull {

using DouNiu::PerChair;
using DouNiu::Step;

/// One round of the bull game: who holds, bid and bet what. It knows neither time nor messages.
struct Round {
    struct Seat {
        bool playing = false;
        int beans = 0;  ///< what the chair can lose
        Hand cards{};
        std::optional<int> bid;
        std::optional<int> bet;
        bool opened = false;
    };

    /// The chairs that have yet to bid, to bet or to open their hands in the present step, the banker last.
    std::vector<int> awaited() const;
    bool awaits(int chair) const;
    std::vector<int> highestBidders() const;
    /// The banker's bid, which is 1 when nobody has bid.
    int bankersMultiple() const;

    /// Each chair settles with the banker. Nobody pays more than they have, so a banker who cannot pay everybody
    /// pays each the same share.
    std::vector<int> scores(int baseScore) const;

    PerChair<Seat> seats;
    Step step = DouNiu::kNoStep;
    std::optional<int> banker;
};

/// Bids of 2, 3 and 4 need 400, 600 and 800 base scores.
int highestBidFor(int beans, int baseScore);

}  // namespace practice::bull

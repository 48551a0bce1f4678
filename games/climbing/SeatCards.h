#pragma once

#include <memory>
#include <vector>

#include "framework/table/Seats.h"
#include "framework/ui/uiCardList.h"
#include "games/climbing/OwnHand.h"

namespace climbing {

/// The cards that lie face up at each location: its play in this trick, and its hand in small cards when that is
/// shown. The rows are named "playedCards_" and "shownCards_" with the location; kNowhere has none.
class SeatCards {
public:
    SeatCards(engine::Node& table, const Seats& seats) : m_table(table), m_seats(seats) {}

    void build(int locations, int smallCardInterval);

    /// The cards fly to the location's place on the table, in place of those that lay there.
    void throwPlay(int location, CardSpan cards, OwnHand& ownHand);
    /// They lie there at once.
    void layPlay(int location, CardSpan cards);
    void showHand(int location, CardSpan cards);

    void clearPlay(int location);
    void clear(int location);

private:
    struct Rows {
        engine::NodeRef<uiCardList> played;
        uiCardList* small = nullptr;
    };

    bool has(int location) const { return location >= 0 && location < std::ssize(m_vRows); }
    engine::Node& playPlace(int location) const;
    void keepPlay(int location, std::unique_ptr<uiCardList> row, engine::Node& parent);

    engine::Node& m_table;
    const Seats& m_seats;
    std::vector<Rows> m_vRows;
};

}  // namespace climbing

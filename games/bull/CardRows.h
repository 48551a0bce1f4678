#pragma once

#include <array>

#include "framework/ui/uiCardList.h"
#include "games/bull/Messages.h"

namespace DouNiu {

/// The cards on the table: the own hand, the small row in which it is laid open, and a row at every other seat. What
/// is done to the row of a location that has none has no effect.
class CardRows {
public:
    explicit CardRows(const engine::Node& table);

    /// Four cards get a fifth, face down.
    void dealOwn(uiCardList::CardSpan cards);
    /// Nothing before the deal.
    void turnUpFifth(uiCardList::Card card);
    void openOwn() const;
    /// The own cards outlast their row, since a table that is rebuilt after a lost connection is not told of them.
    std::size_t ownCount() const { return m_vOwnCards.size(); }
    void forgetOwn() { m_vOwnCards.clear(); }

    void dealBacks(int location, std::size_t count, float delay = 0) const;
    void open(int location, const Hand& cards) const;

    void clear(int location) const;
    void clearAll() const;

private:
    uiCardList* rowAt(int location) const;

    uiCardList* m_pHandCards;
    uiCardList* m_pShowCards;
    std::array<uiCardList*, kSeats - 1> m_pSeatCards{};
    uiCardList::Cards m_vOwnCards;
    bool m_bFifthKnown = false;
};

}  // namespace DouNiu

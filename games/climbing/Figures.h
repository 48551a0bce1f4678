#pragma once

#include "engine/widgets/Text.h"
#include "framework/table/Seats.h"
#include "games/climbing/TableStyle.h"

namespace climbing {

/// The numbers of a hand: in the title bar the base score and the points in this trick, and at each seat the cards in
/// hand and the points captured.
class Figures {
public:
    Figures(engine::Node& table, const Seats& seats, const FigureNames& names)
        : m_table(table), m_seats(seats), m_names(names) {}

    void build() const;

    /// The part of the title bar that holds them.
    engine::Node& panel() const { return m_table.get(m_names.panel); }

    int baseScore() const { return m_iBaseScore; }
    void setBaseScore(int score);
    void showBaseScore(bool shown) const;

    void setTrickPoints(int points) const;
    void showTrickPoints(bool shown) const;

    void setCardCount(int location, int count) const;
    void setCapturedPoints(int location, int points) const;
    void showAtSeat(int location, bool shown) const;

private:
    engine::Node& m_table;
    const Seats& m_seats;
    const FigureNames& m_names;
    int m_iBaseScore = 0;
};

}  // namespace climbing

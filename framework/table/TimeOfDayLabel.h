#pragma once

#include "engine/text/Label.h"

/// The time of day near the top of a table, named "timeOfDay". It is read anew once a minute.
class TimeOfDayLabel final : public engine::Label {
public:
    /// `belowTopLeft` is the centre's distance from the left and from the top of the table.
    TimeOfDayLabel(engine::Vec2 belowTopLeft, engine::Color color);

private:
    void update(float seconds) override;
    void refresh();

    std::uint32_t m_dwRefreshed = 0;
};

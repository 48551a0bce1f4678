/*
 * Shows the hour and minute, read once on construction and again from the frame update when the
 * last reading is over a minute old.
 */
#include "framework/table/TimeOfDayLabel.h"

#include "runtime/platform/SysFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr std::uint32_t kRefreshMs = 60'000;

}  // namespace

TimeOfDayLabel::TimeOfDayLabel(engine::Vec2 belowTopLeft, engine::Color color) {
    setName("timeOfDay");
    setTextColor(color);
    setPlacement([belowTopLeft](Node& label) {
        label.setPosition({belowTopLeft.x, label.parent()->size().height - belowTopLeft.y});
    });
    refresh();
    scheduleUpdate();
}

void TimeOfDayLabel::update(float /*seconds*/) {
    // Readings are not aligned to the minute: one taken at 9:05:50 shows 9:05 until about 9:06:50.
    if (GetTickCount() - m_dwRefreshed > kRefreshMs) refresh();
}

void TimeOfDayLabel::refresh() {
    const CalendarTime now = SysFunc::GetCurCalendar();
    setText(GetFormatString("%d:%02d", now.hour, now.minute));
    m_dwRefreshed = GetTickCount();
}

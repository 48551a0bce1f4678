#include "framework/table/TimeOfDayLabel.h"

#include "runtime/platform/SysFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr float kBelowTop = 45;
constexpr std::uint32_t kRefreshMs = 60'000;

}  // namespace

TimeOfDayLabel::TimeOfDayLabel(float x, engine::Color color) {
    setName("timeOfDay");
    setTextColor(color);
    setPlacement([x](Node& label) { label.setPosition({x, label.parent()->size().height - kBelowTop}); });
    refresh();
    scheduleUpdate();
}

void TimeOfDayLabel::update(float /*seconds*/) {
    if (GetTickCount() - m_dwRefreshed > kRefreshMs) refresh();
}

void TimeOfDayLabel::refresh() {
    const CalendarTime now = SysFunc::GetCurCalendar();
    setText(GetFormatString("%d:%02d", now.hour, now.minute));
    m_dwRefreshed = GetTickCount();
}

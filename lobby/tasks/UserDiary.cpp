/*
 * Keeps small strings on the device under keys joined with the current user's id, and tells
 * whether a stored date is today's.
 */
#include "lobby/tasks/UserDiary.h"

#include "lobby/shell/LobbyContext.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/GetFormatString.h"

namespace user_diary {
namespace {

std::string today() {
    const CalendarTime now = SysFunc::GetCurCalendar();
    return GetFormatString("%d/%d/%d", now.year, now.month, now.day);
}

}  // namespace

std::string read(std::string_view key) {
    return SysFunc::LoadStringData(stored::ofUser(key, LobbyContext::userId()));
}

void write(std::string_view key, std::string_view value) {
    SysFunc::SaveStringData(stored::ofUser(key, LobbyContext::userId()), value);
}

void writeToday(std::string_view key) {
    write(key, today());
}

bool IsToday(std::string_view key) {
    // Compares whole strings, which works because both sides come from today(); a change to its
    // format makes dates already stored count as not today.
    return read(key) == today();
}

}  // namespace user_diary

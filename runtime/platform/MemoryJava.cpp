#include "runtime/platform/MemoryJava.h"

#include <ctime>

#include "engine/base/Log.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/TextTable.h"

namespace {

constexpr int kFirstYear = 1900;
constexpr int kMsPerSecond = 1000;

JavaCall describe(const JavaMethod& method, std::span<const JavaArgument> arguments) {
    JavaCall call{method.name};
    for (const JavaArgument& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) {
            call.arguments.emplace_back(*number);
        } else if (const auto* text = std::get_if<std::string_view>(&argument)) {
            call.arguments.emplace_back(std::string(*text));
        } else {
            call.arguments.emplace_back(std::string(std::get<JavaBytes>(argument).bytes));
        }
    }
    return call;
}

}  // namespace

MemoryJava::MemoryJava(std::string storeFile) : m_strStoreFile(std::move(storeFile)) {
    if (!m_strStoreFile.empty()) m_values = readTextTable(m_strStoreFile);
    setCalendar(kFirstDate);
    setAnswer("GetChannel", "desktop");
    setAnswer("GetLobbyVersion", "1|6");
    setAnswer("GetInfoFormJava", "5eed0c4a7d1e4b6f8a2c9d3e7f10b5a6");
    useJavaPort(this);
}

MemoryJava::~MemoryJava() {
    useJavaPort(nullptr);
}

JavaResult MemoryJava::call(const JavaMethod& method, std::span<const JavaArgument> arguments) {
    if (m_calls.size() == kMostCalls) m_calls.pop_front();
    return answer(m_calls.emplace_back(describe(method, arguments)), method.signature);
}

JavaResult MemoryJava::answer(const JavaCall& call, std::string_view signature) {
    const auto text = [&](std::size_t at) -> const std::string& { return std::get<std::string>(call.arguments[at]); };
    const auto number = [&](std::size_t at) { return std::get<int>(call.arguments[at]); };

    if (call.method == "LoadStringData") return stored(text(0));
    if (call.method == "LoadIntData") return CBaseFunc::ston(stored(text(0)));
    if (call.method == "GetCurNet") return std::vector{m_bConnected ? 1 : 0, 0, 0};
    if (call.method == "GetCurCalendar") return calendar();
    if (signature.ends_with(";")) return m_answers[{call.method, call.arguments.empty() ? 0 : number(0)}];
    if (signature.ends_with("I")) return 0;

    if (call.method == "SaveStringData") store(text(0), text(1));
    if (call.method == "SaveIntData") store(text(0), std::to_string(number(1)));
    if (call.method == "RemoveData" && m_values.erase(text(0)) > 0) save();
    return {};
}

std::vector<JavaCall> MemoryJava::takeCalls() {
    std::vector<JavaCall> calls(std::make_move_iterator(m_calls.begin()), std::make_move_iterator(m_calls.end()));
    m_calls.clear();
    return calls;
}

std::string MemoryJava::stored(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::string() : entry->second;
}

void MemoryJava::store(std::string_view key, std::string_view value) {
    std::string& kept = m_values[std::string(key)];
    if (kept == value) return;
    kept = value;
    save();
}

void MemoryJava::setCalendar(const CalendarTime& now) {
    std::tm parts{.tm_sec = now.second,
                  .tm_min = now.minute,
                  .tm_hour = now.hour,
                  .tm_mday = now.day,
                  .tm_mon = now.month - 1,
                  .tm_year = now.year - kFirstYear};
    m_iCalendarStart = ::timegm(&parts);
    m_dwCalendarTick = GetTickCount();
}

std::vector<int> MemoryJava::calendar() const {
    const std::time_t now = m_iCalendarStart + (GetTickCount() - m_dwCalendarTick) / kMsPerSecond;
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    return {parts.tm_year + kFirstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void MemoryJava::setAnswer(std::string_view method, std::string_view text) {
    setAnswer(method, 0, text);
}

void MemoryJava::setAnswer(std::string_view method, int index, std::string_view text) {
    m_answers[{std::string(method), index}] = text;
}

void MemoryJava::save() const {
    if (m_strStoreFile.empty()) return;
    if (!writeTextTable(m_strStoreFile, m_values)) engine::log("Cannot write {}", m_strStoreFile);
}

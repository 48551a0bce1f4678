#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/platform/JavaPort.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/TextTable.h"

/// One call that reached the Java side.
struct JavaCall {
    std::string method;
    std::vector<std::variant<int, std::string>> arguments;

    bool operator==(const JavaCall&) const = default;
};

/// The Java side without a JVM, for running headless. It is the process's port for as long as it lives. It keeps
/// stored values, answers questions and records every call; reports go in through `MsgBoxInvoke`.
class MemoryJava final : public JavaPort {
public:
    static constexpr std::size_t kMostCalls = 8192;
    static constexpr CalendarTime kFirstDate{2024, 5, 20, 12, 0, 0};

    /// With a file, the stored values are read from it and written back on each change. Install the process's clock
    /// first: the calendar runs with it, from `kFirstDate`.
    explicit MemoryJava(std::string storeFile = {});
    ~MemoryJava() override;
    MemoryJava(const MemoryJava&) = delete;
    MemoryJava& operator=(const MemoryJava&) = delete;

    JavaResult call(const JavaMethod& method, std::span<const JavaArgument> arguments) override;

    /// The calls since this was last asked, oldest first; only the newest `kMostCalls` are kept.
    std::vector<JavaCall> takeCalls();

    /// Integers are kept as decimal text. An absent key gives "".
    std::string stored(std::string_view key) const;
    void store(std::string_view key, std::string_view value);

    void setNetwork(bool connected) { m_bConnected = connected; }
    void setCalendar(const CalendarTime& now);

    /// What a Java method that returns a string answers, such as "GetLoginIP". The channel, the version (no update
    /// is due) and the device id ("GetInfoFormJava", 0) have answers from the start; the others give "".
    void setAnswer(std::string_view method, std::string_view text);
    void setAnswer(std::string_view method, int index, std::string_view text);

private:
    JavaResult answer(const JavaCall& call, std::string_view signature);
    std::vector<int> calendar() const;
    void save() const;

    std::string m_strStoreFile;
    TextTable m_values;
    std::map<std::pair<std::string, int>, std::string> m_answers;
    std::deque<JavaCall> m_calls;
    bool m_bConnected = true;
    std::int64_t m_iCalendarStart = 0;  ///< seconds since 1970 at `m_dwCalendarTick`
    std::uint32_t m_dwCalendarTick = 0;
};

#pragma once

#include <mutex>
#include <optional>
#include <utility>

/// Carries one value from the Java side's thread to the engine's. A value that was not taken in time gives way to the
/// next.
template <class T>
class Handover {
public:
    void put(T value) {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

    std::optional<T> take() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_value, std::nullopt);
    }

private:
    std::mutex m_mutex;
    std::optional<T> m_value;
};

/// A message-box or notification result.
struct Notification {
    int id;
    int index;
};

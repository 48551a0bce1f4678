#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/scene/Node.h"

enum jishiqi_type { JISHIQI_START, JISHIQI_TICK, JISHIQI_END };

/// What a countdown is for, in its owner's terms.
using TimerValue = std::variant<int, std::string>;

/// A countdown in whole seconds. It ends one second after it has reached 0:00. It stands still until it is resumed or
/// enters the running scene, and whenever its scene is left.
class jishiqi : public engine::Node {
public:
    /// May restart or remove the countdown.
    using Callback = std::function<void(jishiqi&, jishiqi_type, const TimerValue&)>;

    static constexpr int kKeepTime = -1;

    /// Reports JISHIQI_START before it returns.
    static std::unique_ptr<jishiqi> create(Callback callback, int minutes, int seconds, TimerValue value = {});

    /// Adds a countdown of `seconds` to `owner`, which at its end removes itself and calls `done`. Keep a NodeRef to
    /// it: removing it calls it off.
    static jishiqi& once(engine::Node& owner, int seconds, std::function<void()> done);

    /// The process's one countdown that belongs to no scene, and reports its end every second until it is restarted.
    /// Asking again replaces its callback and restarts it, unless both parts of the time are `kKeepTime`.
    static jishiqi& createForverJishiqi(Callback callback, int minutes, int seconds, TimerValue value = {});
    static void destroyInstance();

    /// Starts over, standing still, and reports JISHIQI_START.
    void resetTime(int minutes, int seconds, TimerValue value = {});

    /// From a start until it has reported its end; the forever timer always.
    bool isCounting() const;
    const TimerValue& value() const { return m_value; }

    int getFen() const { return m_iFen; }
    void setFen(int minutes) { m_iFen = minutes; }
    int getMiao() const { return m_iMiao; }
    void setMiao(int seconds) { m_iMiao = seconds; }

private:
    void initJishiqi(Callback callback, int minutes, int seconds, TimerValue value);
    void firstTimeUpdate() { report(JISHIQI_START); }
    void timeUpdate();
    void report(jishiqi_type type);

    static inline engine::NodeRef<jishiqi> instance;

    int m_iFen = 0;
    int m_iMiao = 0;
    TimerValue m_value;
    std::shared_ptr<Callback> m_pCallback;
    bool m_bForever = false;
};

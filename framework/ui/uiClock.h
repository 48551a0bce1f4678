#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/ui/jishiqi.h"

/// The turn clock of a seat: a dial with the seconds on it, centred on the node's position. It hides while it is set
/// to zero. The dial is named "clockDial" and the digits "clockDigits".
class uiClock : public engine::Node {
public:
    /// With `playAction` it is an alarm clock that shakes and ticks in the last seconds; without, a plain dial. Null
    /// when the alarm clock's picture is missing.
    static std::unique_ptr<uiClock> createClock(jishiqi::Callback callback, int minutes, int seconds, TimerValue value,
                                                bool playAction);

    /// Starts over. A clock set to zero still reports its end a second later, with this value.
    void resetClock(int totalSeconds, TimerValue value = {});
    void resetClock(int minutes, int seconds, TimerValue value);

    /// Whether it counts, or has yet to report its end, for that value.
    bool isCounting(const TimerValue& value) const { return m_pTimer->isCounting() && m_pTimer->value() == value; }

    /// Stops the shaking.
    void clearRender();

    const std::string& getEffectName() const { return m_strEffectName; }
    void setEffectName(std::string name) { m_strEffectName = std::move(name); }
    const std::string& getClockFntName() const { return m_strClockFntName; }
    void setClockFntName(std::string file) { m_strClockFntName = std::move(file); }
    int getWaringTime() const { return m_iWaringTime; }
    void setWaringTime(int seconds) { m_iWaringTime = seconds; }

private:
    void inlineCallback(jishiqi& timer, jishiqi_type type, const TimerValue& value);
    void showSeconds(int seconds);
    void warn();

    jishiqi::Callback m_callback;
    jishiqi* m_pTimer = nullptr;
    engine::Sprite* m_pDial = nullptr;
    engine::BitmapLabel* m_pDigits = nullptr;
    std::string m_strEffectName = "game.snd_clock";
    std::string m_strClockFntName;
    int m_iWaringTime = 5;
    bool m_bPlayAction = false;
};

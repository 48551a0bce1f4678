#pragma once

#include <memory>

#include "engine/widgets/Button.h"

/// Makes an on/off switch of an ordinary button by swapping its picture. Whoever handles the button's clicks keeps the
/// switch and throws it.
class switchBtn {
public:
    /// It counts as on; the picture stays as it is until the switch is first set.
    static std::unique_ptr<switchBtn> createWitchBtn(engine::Button& button) {
        return std::make_unique<switchBtn>(button);
    }
    explicit switchBtn(engine::Button& button) : m_pButton(button) {}

    void setSwitchOn() { set(true); }
    void setSwitchOff() { set(false); }
    bool getIsSwitchOn() const { return m_bIsSwitchOn; }

private:
    void set(bool on) {
        m_bIsSwitchOn = on;
        if (m_pButton) m_pButton->setImage(on ? "switch_on.png" : "switch_off.png");
    }

    engine::NodeRef<engine::Button> m_pButton;
    bool m_bIsSwitchOn = true;
};

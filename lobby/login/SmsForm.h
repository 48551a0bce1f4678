#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/EditBox.h"
#include "engine/widgets/Text.h"
#include "framework/ui/jishiqi.h"
#include "lobby/login/SmsVerifier.h"

/// A form that takes a phone number and the code sent to it. For a minute after a code was asked for, a countdown
/// stands in the place of the button that asks.
class SmsForm {
public:
    struct Names {
        std::string_view phoneBox;
        std::string_view codeBox;
        std::string_view getCodeButton;
        std::string_view resendButton;
        std::string_view secondsLabel;
    };

    SmsForm(engine::Node& panel, const Names& names, SmsVerifier& verifier);

    engine::Node& panel() const { return m_panel; }
    const engine::EditBox& phoneBox() const { return m_phoneBox; }
    std::string phone() const { return m_phoneBox.text(); }
    std::string code() const { return m_codeBox.text(); }
    bool isVerified() const { return m_verifier.isVerified(phone()); }

    void sendCode();
    /// Calls `next` if the code is right and the form is still open.
    void checkCode(std::function<void()> next);

    void clearCode() { m_codeBox.setText(""); }
    void clear();

private:
    void jishiqiCallback(const jishiqi& countdown, jishiqi_type event);
    void stopCountdown();

    SmsVerifier& m_verifier;
    engine::Node& m_panel;
    engine::EditBox& m_phoneBox;
    engine::EditBox& m_codeBox;
    engine::Node& m_getCodeButton;
    engine::Node& m_resendButton;
    engine::Text& m_secondsLabel;
    engine::NodeRef<jishiqi> m_pCountdown;
};

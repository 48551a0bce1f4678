#pragma once

#include <functional>
#include <map>
#include <string>

#include "lobby/shell/LobbyPage.h"

/// Proves that the player holds a phone, with a code that the Java side sends to it and later checks. The Java side's
/// reports name no number, so only one is pending at a time.
class SmsVerifier : public LobbyPage {
public:
    using LobbyPage::LobbyPage;

    void addRoutes(ClickRouter&) override {}
    void onNotify(int notifyId, int index) override;

    void SendValidCode(const std::string& phone);
    /// Calls `verified` if the code turns out right. Refuses, with false, while a report is still awaited.
    bool CheckPhoneCode(const std::string& phone, const std::string& code, std::function<void()> verified);

    bool isVerified(const std::string& phone) const { return isIn(State::kVerified, phone); }

private:
    enum class State { kRequested, kSent, kUnderTest, kVerified };

    bool isIn(State state, const std::string& phone) const;
    void onCodeSent(bool succeeded);
    void onCodeChecked(bool succeeded);

    std::map<std::string, State> m_states;
    std::string m_strPendingPhone;
    std::function<void()> m_onVerified;
};

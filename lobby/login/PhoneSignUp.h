#pragma once

#include "lobby/login/Availability.h"
#include "lobby/login/SexChoice.h"
#include "lobby/login/SmsForm.h"

/// The two steps that give an account a phone, be it a new account or a guest's: a form that verifies a number which
/// is still free, then one for the nickname, the password and the sex. The page that holds it submits the result.
class PhoneSignUp {
public:
    struct Names {
        Applicant applicant;
        std::string_view phonePanel;
        SmsForm::Names sms;
        std::string_view getCodeEvent;
        std::string_view closePhone;
        std::string_view infoPanel;
        std::string_view nicknameBox;
        std::string_view passwordBox;
        std::string_view manBox;
        std::string_view womanBox;
        std::string_view closeInfo;
    };

    /// The names must outlive it.
    PhoneSignUp(LobbyContext& context, const Names& names, SmsVerifier& verifier, Availability& availability);

    void addRoutes(ClickRouter& router);

    SmsForm& phoneForm() { return m_phoneForm; }
    engine::Node& infoPanel() const { return m_infoPanel; }
    std::string phone() const { return m_phoneForm.phone(); }
    std::string nickname() const { return m_nicknameBox.text(); }
    std::string password() const { return m_passwordBox.text(); }
    std::string gender() const { return m_sex.gender(); }

    bool isPhoneAccepted() const { return m_phone.isAccepted(); }
    /// A tap that needs the phone, or the nickname, to be free waits for the server to say whether it is.
    void whenPhoneChecked(std::function<void()> tap) { m_phone.whenChecked(std::move(tap)); }
    void whenNicknameChecked(std::function<void()> tap) { m_nickname.whenChecked(std::move(tap)); }
    /// Has the code checked, and goes on to the second form when it is right.
    void checkCode();
    /// Whether the phone and the nickname may be submitted. If not, the message box says why.
    bool admit() const;
    /// Empties the phone, the code and the nickname.
    void clear();

private:
    void sendCode();

    LobbyContext& m_context;
    const Names& m_names;
    Availability& m_availability;
    SmsForm m_phoneForm;
    engine::Node& m_infoPanel;
    engine::EditBox& m_nicknameBox;
    engine::EditBox& m_passwordBox;
    SexChoice m_sex;
    CheckedText m_phone;
    CheckedText m_nickname;
};

/*
 * Takes a legal name and an ID number, checks their form locally and sends them to the user
 * centre. Each edit stores its field only when it is valid, so submit merely has to see that both
 * are there. At login the page asks whether the user is already verified, and the replies set the
 * button in the account centre through showVerified.
 */
#include "lobby/account/RealNamePage.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/cCheckIdCard.h"

namespace {

constexpr int kLeastAge = 6;
constexpr char kBadName[] = "姓名格式错误，请重新输入2-5位中文字符。";

/// Two to five Chinese characters, which take three bytes each and share none with ASCII.
bool isChineseName(std::string_view name) {
    constexpr std::size_t kCharacterBytes = 3;
    constexpr unsigned char kFirstBeyondAscii = 0x80;
    // The bounds come to 6 and 15 bytes. The bytes are taken as unsigned because a plain char may
    // be signed, and one from 0x80 up would then be negative and fail the comparison.
    return name.size() >= 2 * kCharacterBytes && name.size() <= 5 * kCharacterBytes &&
           std::ranges::all_of(name, [](unsigned char byte) { return byte >= kFirstBeyondAscii; });
}

}  // namespace

RealNamePage::RealNamePage(LobbyContext& context, AccountForms& forms)
    : LobbyPage(context), m_forms(forms), m_form(node("realnameauthentic")) {}

void RealNamePage::addRoutes(ClickRouter& router) {
    router.on("btn_realname_authentication", [this] { m_forms.open(m_form); });
    router.hides("btn_real_name_close", m_form);
    router.on("btn_authentication", [this] { submit(); }).asks();
    router.onEdited("img_bg_real_name", [this](engine::EditBox& box) { takeName(box.text()); });
    router.onEdited("img_bg_real_idcard", [this](engine::EditBox& box) { takeIdNumber(box.text()); });
}

void RealNamePage::onLoggedIn() {
    // A user known to be verified needs no second request. Several can be known, as the player may
    // switch accounts.
    if (m_verifiedUsers.contains(LobbyContext::userId())) return showVerified(true);
    CUserCenter::sharedCUserCenter()->ToGetUserIdCardInfo(LobbyContext::userId());
}

void RealNamePage::takeName(const std::string& name) {
    // Cleared before the checks, so that a rejected or emptied entry leaves no earlier name for
    // submit to send.
    m_legalName.reset();
    if (name.empty()) return;
    if (!isChineseName(name)) return m_context.showFadeOutTip(kBadName);
    m_legalName = name;
}

void RealNamePage::takeIdNumber(const std::string& number) {
    m_idNumber.reset();
    if (number.empty()) return;
    // The format comes first, since the age is read from the number itself.
    if (!cCheckIdCard::CheckIDCard(number)) {
        return m_context.showFadeOutTip("身份证号码格式错误，请重新输入15或18位身份证号码。");
    }
    if (!cCheckIdCard::GetAge(number, kLeastAge)) {
        return m_context.showFadeOutTip(GetFormatString("您未满%d周岁哦，请在家长监护下完成认证！", kLeastAge));
    }
    m_idNumber = number;
}

void RealNamePage::submit() {
    // Besides telling the player, this guards the two dereferences below.
    if (!m_legalName || !m_idNumber) return m_context.showFadeOutTip("认证失败，姓名或身份证号码格式错误！");
    CUserCenter::sharedCUserCenter()->ToGetCommitIdCardInfo(LobbyContext::userId(), *m_legalName, *m_idNumber);
}

void RealNamePage::onRespGetIdCardFinish(const CMD_GP_UserInfoIDCARDRep& reply) {
    // A reply for another user, such as one who was logged in before a switch, must not change the
    // present user's button.
    if (reply.userId != LobbyContext::userId()) return;
    const bool verified = !reply.legalName.empty();
    if (verified) m_verifiedUsers.insert(reply.userId);
    showVerified(verified);
}

void RealNamePage::onRespGetCommitIdCardFinish(const CMD_GP_UserAuthenticationRep& reply) {
    if (reply.userId != LobbyContext::userId()) return;
    const bool verified = reply.result == 0;
    // After a refusal the form stays open, so that the entries can be corrected.
    if (verified) m_form.setVisible(false);
    m_context.showFadeOutTip(verified ? "恭喜您，认证通过" : kBadName);
    showVerified(verified);
}

void RealNamePage::showVerified(bool verified) {
    auto& button = node<engine::Button>("userCenterPanel/btn_real_name");
    // Once verified, the button remains as a label and can no longer open the form.
    button.setUsable(!verified);
    button.setText(verified ? "已认证" : "去认证");
}

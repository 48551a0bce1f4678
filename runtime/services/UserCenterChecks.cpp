#include <algorithm>

#include "runtime/services/CUserCenter.h"
#include "runtime/services/WireText.h"

namespace {

constexpr std::size_t kMinAccount = 4;
constexpr std::size_t kMaxAccount = 14;
constexpr std::size_t kMinPassword = 8;
constexpr std::size_t kMaxPassword = 18;
constexpr std::size_t kMinNicknameBytes = 4;
constexpr std::size_t kMaxNicknameBytes = 16;
constexpr std::size_t kPhoneDigits = 11;
constexpr std::size_t kMaxCodeDigits = 10;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isLetterOrDigit(char character) {
    return isDigit(character) || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

CUserCenter::TextError CUserCenter::CheckAccountError(std::string_view account) {
    if (account.size() < kMinAccount || account.size() > kMaxAccount) return "长度是4-14个数字或字母";
    if (isDigit(account.front())) return "第一位不得为数字";
    if (!std::ranges::all_of(account, isLetterOrDigit)) return "只能是数字或字母,不区分大小写";
    return std::nullopt;
}

CUserCenter::TextError CUserCenter::CheckNewPasswordError(std::string_view password) {
    if (password.size() < kMinPassword || password.size() > kMaxPassword) return "请输入8-18位数字和字母组合！";
    if (!std::ranges::all_of(password, isLetterOrDigit)) return "密码只能由数字或字母组成";
    return std::nullopt;
}

CUserCenter::TextError CUserCenter::CheckNickNameError(std::string_view nickname) {
    if (nickname.empty()) return "昵称不能为空";
    const std::size_t bytes = toWire(nickname).size();
    if (bytes < kMinNicknameBytes) return "不得少于2个中文或4个字符";
    if (bytes > kMaxNicknameBytes) return "不得超过8个中文或16个字符";
    if (nickname.find(' ') != std::string_view::npos) return "您的昵称包含非法字符";
    return std::nullopt;
}

CUserCenter::TextError CUserCenter::CheckMobilePhoneNumberError(std::string_view phone) {
    if (phone.empty()) return "请输入手机号码";
    if (phone.size() != kPhoneDigits) return "请输入11位数的手机号码";
    if (!std::ranges::all_of(phone, isDigit)) return "号码中含有非法字符，请重新输入。";
    return std::nullopt;
}

CUserCenter::TextError CUserCenter::CheckShareChargeNumberError(std::string_view code) {
    if (code.size() > kMaxCodeDigits) return "话费码过长";
    if (!std::ranges::all_of(code, isDigit)) return "话费码中含有非法字符";
    return std::nullopt;
}

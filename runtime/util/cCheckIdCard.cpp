#include "runtime/util/cCheckIdCard.h"

#include <array>
#include <optional>
#include <tuple>

#include "runtime/platform/SysFunc.h"
#include "runtime/util/CBaseFunc.h"

namespace {

constexpr std::size_t kLongForm = 18;
constexpr std::size_t kShortForm = 15;
constexpr std::size_t kAreaLength = 6;

constexpr std::array kProvinces{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10X98765432";
constexpr std::array kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// None unless the number starts with 17 digits.
std::optional<char> checkCharacter(std::string_view number) {
    if (number.size() < kWeights.size()) return std::nullopt;
    std::size_t sum = 0;
    for (std::size_t at = 0; at < kWeights.size(); ++at) {
        if (number[at] < '0' || number[at] > '9') return std::nullopt;
        sum += static_cast<std::size_t>((number[at] - '0') * kWeights[at]);
    }
    return kCheckCharacters[sum % kCheckCharacters.size()];
}

/// Year, month and day of an 18-character number.
std::array<std::string, 3> birthDate(std::string_view number) {
    const std::string date(number.substr(kAreaLength));
    return {date.substr(0, 4), date.substr(4, 2), date.substr(6, 2)};
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

bool cCheckIdCard::CheckIDCard(std::string_view number) {
    return CheckIDCard18(number) || CheckIDCard15(number);
}

bool cCheckIdCard::CheckIDCard18(std::string_view number) {
    if (!VarifyCode(number)) return false;
    const int province = CBaseFunc::ston(number.substr(0, 2));
    const auto [year, month, day] = birthDate(number);
    return std::binary_search(kProvinces.begin(), kProvinces.end(), province) && CheckDate(year, month, day);
}

bool cCheckIdCard::CheckIDCard15(std::string_view number) {
    return CheckIDCard18(per15To18(number));
}

std::string cCheckIdCard::per15To18(std::string_view number) {
    if (number.size() != kShortForm) return {};
    const std::string digits = std::string(number).insert(kAreaLength, "19");
    const auto check = checkCharacter(digits);
    return check ? digits + *check : std::string();
}

bool cCheckIdCard::VarifyCode(std::string_view number) {
    return number.size() == kLongForm && checkCharacter(number) == number.back();
}

bool cCheckIdCard::CheckDate(std::string_view year, std::string_view month, std::string_view day) {
    const int monthNumber = CBaseFunc::ston(month);
    const int dayNumber = CBaseFunc::ston(day);
    if (monthNumber < 1 || monthNumber > std::ssize(kDaysInMonth)) return false;
    const int leapDay = monthNumber == 2 && isLeapYear(CBaseFunc::ston(year)) ? 1 : 0;
    return dayNumber >= 1 && dayNumber <= kDaysInMonth[monthNumber - 1] + leapDay;
}

std::string cCheckIdCard::getBirthday(std::string_view number) {
    if (!CheckIDCard(number)) return "生日验证错误";
    return CBaseFunc::vstos(number.size() == kShortForm ? birthDate(per15To18(number)) : birthDate(number), "-");
}

bool cCheckIdCard::GetAge(std::string_view number, int years) {
    if (!CheckIDCard(number)) return false;
    const std::vector<int> born = CBaseFunc::stovn(getBirthday(number), "-");
    const CalendarTime today = SysFunc::GetCurCalendar();
    return std::tuple(today.year - born[0], today.month, today.day) > std::tuple(years, born[1], born[2]);
}

#pragma once

#include <string>
#include <string_view>

/// Resident identity numbers of the People's Republic of China: 6 digits of area, 8 of birth date, 3 of serial
/// number and an ISO 7064 MOD 11-2 check character. The older 15-digit form lacks the century and the check.
class cCheckIdCard {
public:
    cCheckIdCard() = delete;

    static bool CheckIDCard(std::string_view number);
    static bool CheckIDCard18(std::string_view number);
    static bool CheckIDCard15(std::string_view number);

    /// "" unless the number has 15 digits.
    static std::string per15To18(std::string_view number);

    /// Whether the 18th character is the check character of the 17 digits before it.
    static bool VarifyCode(std::string_view number);
    static bool CheckDate(std::string_view year, std::string_view month, std::string_view day);

    /// "yyyy-mm-dd", or an error text for an invalid number.
    static std::string getBirthday(std::string_view number);

    /// Whether the holder has reached that age today. An age counts from the day after the birthday.
    static bool GetAge(std::string_view number, int years);
};

#pragma once

#include <string>
#include <string_view>

/// A phone number with stars for its fourth to seventh digits. One that has no more digits than that is left as it is.
inline std::string maskedPhone(std::string phone) {
    constexpr std::size_t kDigitsBeforeMask = 3;
    constexpr std::string_view kMask = "****";
    if (phone.size() > kDigitsBeforeMask + kMask.size()) phone.replace(kDigitsBeforeMask, kMask.size(), kMask);
    return phone;
}

/*
 * Shortens a count of beans by size: plain digits, then 万 with one decimal or none, then 亿 with
 * three or two.
 */
#include "games/bull/ScoreConversion.h"

#include <algorithm>

#include "runtime/util/GetFormatString.h"

namespace DouNiu {
namespace {

constexpr std::int32_t kWan = 10'000;
constexpr std::int32_t kYi = 100'000'000;

/// The quotient is held as a float, which rounds 9999.9999 up to 10000.
double inUnitsOf(std::int32_t unit, std::int32_t beans) {
    return static_cast<float>(static_cast<double>(beans) / unit);
}

std::string withoutTrailingZeros(std::string decimal) {
    // Needs a decimal point: "12.0" becomes "12", but "100" would become "1".
    decimal.erase(decimal.find_last_not_of('0') + 1);
    if (decimal.ends_with('.')) decimal.pop_back();
    return decimal;
}

}  // namespace

std::string ScoreConversion(std::int32_t beans) {
    // A negative count shows as 0.
    if (beans < 10 * kWan) return std::to_string(std::max(beans, 0));
    if (beans < 1000 * kWan) return withoutTrailingZeros(GetFormatString("%0.1f", inUnitsOf(kWan, beans))) + "万";
    // The cast cuts instead of rounding: 12,345,678 gives 1234.
    if (beans < kYi) return std::to_string(static_cast<int>(inUnitsOf(kWan, beans))) + "万";
    return withoutTrailingZeros(GetFormatString(beans < 10 * kYi ? "%0.3f" : "%0.2f", inUnitsOf(kYi, beans))) + "亿";
}

}  // namespace DouNiu

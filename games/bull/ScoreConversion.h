#pragma once

#include <cstdint>
#include <string>

namespace DouNiu {

/// A count of beans, short enough for a name plate: "99999", "12.3万", "1234万", "1.235亿".
std::string ScoreConversion(std::int32_t beans);

}  // namespace DouNiu

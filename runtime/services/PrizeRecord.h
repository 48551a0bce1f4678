#pragma once

#include <cstdint>
#include <string>

/// One row of a paged list of past exchanges or lottery prizes. Its texts are UTF-8.
struct PrizeRecord {
    std::string product;
    std::string status;
    std::string time;
    std::uint32_t quantity = 0;
    std::uint32_t totalRows = 0;  ///< on all pages together
};

using st_ShopRecord = PrizeRecord;
using st_ActivityRecord = PrizeRecord;

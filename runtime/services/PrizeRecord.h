#pragma once

#include <cstdint>
#include <string>

#include "runtime/services/WireText.h"

/// One row of a paged list of past exchanges or lottery prizes. Its texts are UTF-8.
struct PrizeRecord {
    std::string product;
    std::string status;
    std::string time;
    std::uint32_t quantity = 0;
    std::uint32_t totalRows = 0;  ///< on all pages together

    static PrizeRecord from(const auto& row) {
        return {fromWire(row.product), fromWire(row.status), fromWire(row.time), row.quantity, row.totalRows};
    }
};

using st_ShopRecord = PrizeRecord;
using st_ActivityRecord = PrizeRecord;

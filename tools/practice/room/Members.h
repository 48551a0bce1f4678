#pragma once

#include <optional>
#include <string_view>

#include "runtime/session/GameRecords.h"

namespace practice {

/// What the game servers need of the accounts.
class Members {
public:
    /// The user's id, nickname (gb2312), gender and score; nothing unless the MD5 text is that of the password.
    virtual std::optional<tagUserInfoHead> logOn(std::uint32_t userId, std::string_view passwordMd5) = 0;

    /// Adds `change` to the user's beans and game counts, and returns the sums. Beans do not fall below 0.
    virtual tagUserScore book(std::uint32_t userId, const tagUserScore& change) = 0;

protected:
    ~Members() = default;
};

}  // namespace practice

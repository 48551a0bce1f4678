#pragma once

#include <string>
#include <string_view>

/// What the device remembers of the logged-in user's daily doings. Each user has their own value under a key.
namespace user_diary {

std::string read(std::string_view key);
void write(std::string_view key, std::string_view value);

void writeToday(std::string_view key);
bool IsToday(std::string_view key);

}  // namespace user_diary

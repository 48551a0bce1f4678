#pragma once

#include <string>
#include <string_view>

namespace drive {

class Client;

/// Carries out one line of the language in docs/drive.md, and answers with one line of JSON.
std::string runCommand(Client& client, std::string_view line);

}  // namespace drive

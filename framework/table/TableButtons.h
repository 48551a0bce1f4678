#pragma once

#include <functional>
#include <map>
#include <string>

/// What a table's buttons do, by the callback names that its layout gives them.
using TableButtons = std::map<std::string, std::function<void()>>;

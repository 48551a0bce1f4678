#pragma once

#include <map>
#include <string>

/// Texts by name, kept in a file as one JSON object of strings.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// Empty when the file is absent or is not a JSON object. Members that are not strings are left out.
TextTable readTextTable(const std::string& path);

bool writeTextTable(const std::string& path, const TextTable& table);

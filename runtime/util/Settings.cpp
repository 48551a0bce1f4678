#include "runtime/util/Settings.h"

#include <vector>

#include "engine/base/Files.h"

namespace {

std::string fileIn(const std::string& folder) {
    return folder + (folder.ends_with('/') ? "" : "/") + "Settings.json";
}

}  // namespace

std::string Settings::get(std::string_view key) {
    const engine::Files& files = engine::Files::shared();
    std::vector<std::string> folders = files.searchPaths();
    if (!files.writablePath().empty()) folders.insert(folders.begin(), files.writablePath());
    for (const std::string& folder : folders) {
        const TextTable values = readTextTable(fileIn(folder));
        if (const auto entry = values.find(key); entry != values.end()) return entry->second;
    }
    return {};
}

bool Settings::put(const std::string& writableFolder, const TextTable& values) {
    TextTable merged = values;
    merged.merge(readTextTable(fileIn(writableFolder)));
    return writeTextTable(fileIn(writableFolder), merged);
}

/*
 * Maps names to files, and reads and writes them whole. A relative name is tried in each search
 * folder in order and the first regular file wins, so earlier folders override later ones. Folder
 * names pass through asFolder when they are set, which lets find join folder and name directly.
 * Failed look-ups, reads and writes come back as nullopt or false, and only Files::read reports
 * them as missing.
 */
#include "engine/base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/base/Missing.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string asFolder(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeAndFlush(const std::string& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fwrite returns 0 when the item size is 0, so empty content has to be let through first.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1;
    // The data must reach the disk before the caller renames the file, or a crash could leave the
    // final name on a file without its content.
    const bool flushed = written && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && flushed;
}

}  // namespace

Files& Files::shared() {
    static Files files;
    return files;
}

void Files::configure(std::string packageFolder, std::string writableFolder) {
    setSearchPaths({std::move(packageFolder)});
    m_strWritablePath = asFolder(std::move(writableFolder));
    std::error_code error;
    fs::create_directories(m_strWritablePath, error);
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = asFolder(std::move(folder));
    m_vSearchPaths = std::move(folders);
}

std::optional<std::string> Files::find(std::string_view name) const {
    if (name.starts_with('/')) {
        if (std::string path(name); isFile(path)) return path;
        return std::nullopt;
    }
    for (const std::string& folder : m_vSearchPaths) {
        if (std::string path = folder + std::string(name); isFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    auto content = path ? readFile(*path) : std::nullopt;
    if (!content) reportMissing("file", name);
    return content;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The draft lies in the target's own folder, so the rename stays within one file system and
    // replaces the old file in a single step.
    const std::string draft = path + ".draft";
    if (writeAndFlush(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    fs::remove(draft, error);
    return false;
}

bool isPlainFileName(std::string_view name) {
    // Taken as unsigned, the bytes of UTF-8 letters lie above ' '; as signed chars they would be
    // negative and refused.
    const auto forbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), forbidden);
}

std::string packageBesideProgram() {
    // For a program at /build/bin/game this gives /build/package/.
    return asFolder(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "package");
}

}  // namespace engine

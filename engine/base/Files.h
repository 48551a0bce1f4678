#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the application's files are: an ordered list of folders to search, and the one folder it may write to.
/// Every folder name ends in "/".
class Files {
public:
    static Files& shared();

    /// Makes the package the only search path, and creates the writable folder when it does not exist.
    void configure(std::string packageFolder, std::string writableFolder);

    const std::string& writablePath() const { return m_strWritablePath; }
    const std::vector<std::string>& searchPaths() const { return m_vSearchPaths; }
    void setSearchPaths(std::vector<std::string> folders);

    /// The path of the first file of that name in the search paths. An absolute name stands for itself.
    std::optional<std::string> find(std::string_view name) const;

    /// The content of the file that `find` gives. A file that is not there is reported as missing.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::vector<std::string> m_vSearchPaths;
    std::string m_strWritablePath;
};

/// The content of the file at exactly that path.
std::optional<std::string> readFile(const std::string& path);

/// Writes the file whole or not at all, creating the folders above it.
bool writeFileAtomically(const std::string& path, std::string_view content);

/// Whether `name`, appended to a folder, stays inside it: no separator or control character, and not "." or "..".
bool isPlainFileName(std::string_view name);

/// The "package" folder that stands beside the running program's own folder, as it does in a build tree.
std::string packageBesideProgram();

}  // namespace engine

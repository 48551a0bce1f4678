#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

/// A fresh owner-only folder that is removed, with all that is in it, when this object goes.
class TempFolder {
public:
    TempFolder() : m_strPath(std::filesystem::temp_directory_path() / "cardhall-XXXXXX") {
        if (!::mkdtemp(m_strPath.data())) throw std::system_error(errno, std::generic_category(), m_strPath);
        m_strPath += '/';
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_strPath, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends in "/".
    const std::string& path() const { return m_strPath; }

private:
    std::string m_strPath;
};

}  // namespace engine

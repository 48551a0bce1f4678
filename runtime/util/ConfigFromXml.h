#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
}

/// One line of a sound configuration: the file that a resource name stands for.
class musicConfig {
public:
    const std::string& getFilePath() const { return m_strFilePath; }
    void setFilePath(std::string_view path) { m_strFilePath = path; }
    const std::string& getResName() const { return m_strResName; }
    void setResName(std::string_view name) { m_strResName = name; }

private:
    std::string m_strFilePath;
    std::string m_strResName;
};

using MusicConfigs = std::map<std::string, musicConfig, std::less<>>;

class ConfigFromXml {
public:
    /// The sounds by resource name; of two with one name the later holds. Empty when the file is missing or damaged.
    static MusicConfigs readMusicConfig(std::string_view path);

    /// Null when the file is missing or damaged.
    static std::unique_ptr<tinyxml2::XMLDocument> getDocument(std::string_view path);
};

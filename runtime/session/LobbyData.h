#pragma once

#include <map>
#include <string>
#include <vector>

/// The installation's settings from "LobbyData.json". Only registered keys are read.
class LobbyData {
public:
    /// The keys of the login address.
    static constexpr char kLoginHostKey[] = "LOGIN_IP";
    static constexpr char kLoginPortKey[] = "LOGIN_PORT";

    static LobbyData* sharedLobbyData();

    void RegisterKey(std::string key) { m_vKeys.push_back(std::move(key)); }

    /// Reads the file. One that cannot be parsed is logged and leaves the values as they were.
    void LoadConfigXml();

    /// Empty for a key without a value.
    std::string GetValue(const std::string& key) const;

private:
    std::vector<std::string> m_vKeys;
    std::map<std::string, std::string> m_values;
};

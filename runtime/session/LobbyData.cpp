/*
 * Loads the settings and answers lookups from memory. Keys must be registered before
 * LoadConfigXml, and that must run before GetValue can find anything.
 */
#include "runtime/session/LobbyData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "runtime/util/GetFormatString.h"

LobbyData* LobbyData::sharedLobbyData() {
    static LobbyData data;
    return &data;
}

void LobbyData::LoadConfigXml() {
    // A missing file becomes empty text, which is a parse error, so the old values stay.
    const std::string text = engine::Files::shared().read("LobbyData.json").value_or("");
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        engine::logLine(GetFormatString("GetParseError %s\n", rapidjson::GetParseError_En(document.GetParseError())));
        return;
    }
    // From here the old values are gone, even if the document is no object.
    m_values.clear();
    if (!document.IsObject()) return;
    for (const std::string& key : m_vKeys) {
        const char* name = key.c_str();
        // Only JSON strings count: a port written as 9000 without quotes is skipped.
        if (document.HasMember(name) && document[name].IsString()) m_values[key] = document[name].GetString();
    }
}

std::string LobbyData::GetValue(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? "" : found->second;
}

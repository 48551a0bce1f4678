#include "runtime/util/ConfigFromXml.h"

#include <tinyxml2.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "runtime/util/GetFormatString.h"

MusicConfigs ConfigFromXml::readMusicConfig(std::string_view path) {
    MusicConfigs sounds;
    const auto document = getDocument(path);
    if (!document || !document->RootElement()) return sounds;
    for (auto* line = document->RootElement()->FirstChildElement(); line; line = line->NextSiblingElement()) {
        const char* file = line->Attribute("filename");
        const char* name = line->Attribute("resname");
        if (!file || !name) continue;
        sounds[name].setFilePath(file);
        sounds[name].setResName(name);
    }
    return sounds;
}

std::unique_ptr<tinyxml2::XMLDocument> ConfigFromXml::getDocument(std::string_view path) {
    const auto text = engine::Files::shared().read(path);
    if (!text) return nullptr;
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    const tinyxml2::XMLError result = document->Parse(text->data(), text->size());
    engine::logLine(GetFormatString("pError==>%d", static_cast<int>(result)));
    if (result == tinyxml2::XML_SUCCESS) return document;
    engine::reportMissing("file", path);
    return nullptr;
}

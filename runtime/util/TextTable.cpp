#include "runtime/util/TextTable.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

TextTable readTextTable(const std::string& path) {
    const auto content = engine::readFile(path);
    if (!content) return {};
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(content->c_str());
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("{} is not a JSON object and is ignored", path);
        return {};
    }
    TextTable table;
    // By index, because under C++20 clang finds the comparison of these iterators ambiguous.
    for (rapidjson::SizeType index = 0; index < document.MemberCount(); ++index) {
        const auto& member = document.MemberBegin()[index];
        if (!member.value.IsString()) continue;
        table[member.name.GetString()].assign(member.value.GetString(), member.value.GetStringLength());
    }
    return table;
}

bool writeTextTable(const std::string& path, const TextTable& table) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, text] : table) {
        writer.Key(name.c_str());
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndObject();
    return engine::writeFileAtomically(path, std::string(buffer.GetString()) + '\n');
}

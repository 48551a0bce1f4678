/*
 * Builds JSON bottom-up as text: each value is finished text when made, and objects and arrays
 * only join the texts of their members. Strings, member names included, go through one function
 * that cleans and escapes them.
 */
#include "tools/drive/Json.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "engine/text/Utf8.h"
#include "runtime/util/CBaseFunc.h"

namespace drive {

Json Json::string(std::string_view text) {
    const std::string valid = engine::encodeUtf8(engine::decodeUtf8(text));
    rapidjson::StringBuffer buffer;
    rapidjson::Writer(buffer).String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    return Json(buffer.GetString());
}

Json Json::number(double value) {
    // JSON has no infinity or NaN, hence null. Adding 0.0 turns a negative zero into plain zero:
    // -0.001 rounds to -0, which then prints without its sign.
    return Json(std::isfinite(value) ? fmt::format("{}", std::round(value * 100) / 100 + 0.0) : "null");
}

Json Json::object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    std::vector<std::string> texts;
    for (const auto& [name, value] : members) texts.push_back(string(name).text() + ": " + value.text());
    return Json('{' + CBaseFunc::vstos(texts, ", ") + '}');
}

Json Json::array(const std::vector<Json>& elements) {
    std::vector<std::string> texts;
    for (const Json& element : elements) texts.push_back(element.text());
    return Json('[' + CBaseFunc::vstos(texts, ", ") + ']');
}

}  // namespace drive

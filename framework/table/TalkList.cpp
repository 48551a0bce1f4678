/*
 * Picks the phrases of one element name out of TalkList.xml and sorts them, since a chat message
 * names a phrase by its position in the sorted list.
 */
#include "framework/table/TalkList.h"

#include <tinyxml2.h>

#include <algorithm>

#include "runtime/util/ConfigFromXml.h"

namespace {

bool cmpTalk(const Talk& first, const Talk& second) {
    return first.indexid < second.indexid;
}

// A missing text attribute becomes an empty string, and a missing indexid becomes 0, which sorts
// before the positive ones.
Talk readTalk(const tinyxml2::XMLElement& line) {
    const auto text = [&](const char* name) { return line.Attribute(name) ? line.Attribute(name) : ""; };
    return {line.IntAttribute("indexid"), text("ShortText"), text("Text"), text("talkm"), text("talkw")};
}

}  // namespace

TalkList readTalkList(std::string_view element) {
    TalkList phrases;
    const auto document = ConfigFromXml::getDocument("TalkList.xml");
    if (!document || !document->RootElement()) return phrases;
    for (auto* line = document->RootElement()->FirstChildElement(); line; line = line->NextSiblingElement()) {
        if (line->Name() == element) phrases.push_back(readTalk(*line));
    }
    // Stable, so phrases with equal indexid keep their order in the document.
    std::ranges::stable_sort(phrases, cmpTalk);
    return phrases;
}

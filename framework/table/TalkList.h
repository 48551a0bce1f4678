#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A quick-talk phrase. It travels as its position in the list.
struct Talk {
    int indexid = 0;
    std::string ShortText;  ///< what the list shows, if not the whole text
    std::string Text;
    std::string talkm;  ///< the sound file of a man's voice
    std::string talkw;  ///< and of a woman's
};

using TalkList = std::vector<Talk>;

/// The phrases of TalkList.xml that stand in elements of that name, by `indexid`; none when it cannot be read.
TalkList readTalkList(std::string_view element);

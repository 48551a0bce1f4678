#include "runtime/services/WireText.h"

#include "runtime/platform/SysFunc.h"
#include "runtime/session/GameDataCache.h"

namespace {

constexpr std::size_t kMd5Digits = 32;

std::string_view wholeCharacters(std::string_view gb2312) {
    std::size_t end = 0;
    while (end < gb2312.size()) {
        const std::size_t width = static_cast<unsigned char>(gb2312[end]) < 0x80 ? 1 : 2;
        if (end + width > gb2312.size()) break;
        end += width;
    }
    return gb2312.substr(0, end);
}

bool isMd5Text(std::string_view text) {
    return text.size() == kMd5Digits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string toWire(std::string_view utf8, std::size_t maxBytes) {
    return SysFunc::UTF_8ToGB_18030_2000(utf8, maxBytes);
}

std::string fromWire(std::string_view gb2312) {
    return SysFunc::GB_18030_2000ToUTF_8(wholeCharacters(gb2312));
}

std::string passwordMd5Text(std::string_view passwordOrMd5) {
    return isMd5Text(passwordOrMd5) ? std::string(passwordOrMd5) : GameDataCache::md5Data(toWire(passwordOrMd5));
}

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "runtime/platform/SysFunc.h"

namespace {

/// One direction of conversion. Opening it loads a module, so each thread opens its two once.
class Converter {
public:
    Converter(const char* from, const char* to) : m_handle(::iconv_open(to, from)) {}
    ~Converter() {
        if (isOpen()) ::iconv_close(m_handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string convert(std::string_view text, std::size_t most) {
        if (!isOpen() || text.empty()) return {};
        std::array<char, SysFunc::kLongestText> buffer;
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = std::min(text.find('\0'), text.size());
        char* out = buffer.data();

        // iconv stops between characters when it runs out of room: first fill what is kept, then check the rest.
        std::size_t room = std::min(most, buffer.size());
        if (::iconv(m_handle, &in, &inLeft, &out, &room) != kFailed) return {buffer.data(), out};
        if (errno != E2BIG) return {};
        const std::string kept(buffer.data(), out);
        room = buffer.size() - kept.size();
        return ::iconv(m_handle, &in, &inLeft, &out, &room) != kFailed ? kept : std::string();
    }

private:
    static constexpr auto kFailed = static_cast<std::size_t>(-1);

    bool isOpen() const { return reinterpret_cast<std::intptr_t>(m_handle) != -1; }

    iconv_t m_handle;
};

}  // namespace

std::string SysFunc::GB_18030_2000ToUTF_8(std::string_view text, std::size_t most) {
    thread_local Converter converter("gb2312", "utf-8");
    return converter.convert(text, most);
}

std::string SysFunc::UTF_8ToGB_18030_2000(std::string_view text, std::size_t most) {
    thread_local Converter converter("utf-8", "gb2312");
    return converter.convert(text, most);
}

#include "runtime/platform/WebInvoke.h"

#include "runtime/platform/JavaPort.h"

namespace {

enum WebAction { kOpenBrowser = 1, kShowPage = 2, kClosePage = 3, kRefreshPage = 4, kShowLocalPage = 5 };

// The Java method takes two texts whatever the action; these stand in where there is nothing to say.
constexpr std::string_view kNoUrl = "url";
constexpr std::string_view kNoName = "name";

void invoke(WebAction action, std::string_view url, std::string_view name, int first, int second,
            const WebViewPlace& place) {
    callJava({"WebInvoke_toJava", "(Ljava/lang/String;Ljava/lang/String;IIIIIII)V"},
             {url, name, first, second, place.style, place.tag, place.left, place.top, int{action}});
}

}  // namespace

void WebInvoke::requestOpenUrl(std::string_view url) {
    invoke(kOpenBrowser, url, kNoName, 0, 0, {.tag = 0});
}

void WebInvoke::requestWebPage(std::string_view url, const WebViewPlace& place) {
    invoke(kShowPage, url, kNoName, place.width, place.height, place);
}

void WebInvoke::requestLocalWebPage(std::string_view name, std::string_view extension, std::string_view text,
                                    const WebViewPlace& place) {
    const std::string file = std::string(name) + '.' + std::string(extension);
    invoke(kShowLocalPage, file, text, place.height, place.width, place);
}

void WebInvoke::cancelWebPage() {
    invoke(kClosePage, kNoUrl, kNoName, 0, 0, {});
}

void WebInvoke::refresh() {
    invoke(kRefreshPage, kNoUrl, kNoName, 0, 0, {});
}

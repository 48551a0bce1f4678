#pragma once

#include <string_view>

/// Where the web view lies on the screen, in pixels.
struct WebViewPlace {
    int height = 0;
    int width = 0;
    int style = 0;
    int tag = -1;
    int left = 0;
    int top = 0;
};

/// The Java side's web view and the system browser.
class WebInvoke {
public:
    WebInvoke() = delete;

    /// Opens the address in the system browser.
    static void requestOpenUrl(std::string_view url);

    static void requestWebPage(std::string_view url, const WebViewPlace& place);
    static void requestLocalWebPage(std::string_view name, std::string_view extension, std::string_view text,
                                    const WebViewPlace& place);
    static void cancelWebPage();
    static void refresh();
};

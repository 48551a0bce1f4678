#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// The Java side's web view, as the lobby uses it: where it lies, how its address is signed, and how many pages deep
/// the player has gone, so that the back buttons step out through them.
///
/// A host is a child of the lobby's root. Its first child is the page panel, and the view covers the named node below
/// that.
class WebPages {
public:
    explicit WebPages(engine::Node& root) : m_root(root) {}

    /// Opens a page that is told who the player is, under a signature.
    void ShowWebView(std::string_view areaName, std::string_view hostName, std::string_view address);
    /// Opens an unsigned page in place of a panel, which it hides.
    void ShowConfigWebView(std::string_view panelName, std::string_view hostName, std::string_view address);

    /// Steps back one page, and says whether a page is still open.
    bool WebViewGoBack();

    bool isShown() const { return m_bWebPageShown; }
    /// The view has followed a link.
    void pushPage() { ++m_iDepth; }
    /// The Java side could not open the page at all, so there is none to step back through.
    void forgetPages() {
        m_bWebPageShown = false;
        m_iDepth = 0;
    }
    /// A page that waits for the view drops its loading mark on this report.
    static bool isNotOpened(int notifyId, int index);
    /// Forgets all but the first page.
    void resetStack() { m_iDepth = 1; }

    /// The address of a page on the service's own web host.
    static std::string serviceAddress(std::string_view path);
    static std::string GetWebSignature(std::span<const std::string> fields);

private:
    engine::Node* pagePanel(std::string_view hostName) const;
    void open(const engine::Node& panel, const engine::Node& area, const std::string& address);

    engine::Node& m_root;
    bool m_bWebPageShown = false;
    int m_iDepth = 0;
};

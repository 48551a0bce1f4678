/*
 * Builds a web page's address, measures in pixels where the view lies, and hands both to the Java
 * side. Both ways of opening end in open(), which marks the view as shown at a depth of one. The
 * depth then decides whether a step back leaves a page open.
 */
#include "lobby/shell/WebPages.h"

#include <cmath>
#include <vector>

#include "engine/scene/Director.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/platform/WebInvoke.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/Settings.h"

namespace {

constexpr int kUnknownId = -1;

// The fraction goes before the scaling: 100.9 at a scale of 1.5 gives 150, not 151.
int inPixels(float length) {
    return static_cast<int>(std::trunc(length) * engine::Director::shared().screenScale());
}

}  // namespace

// A signed address carries the password's MD5 text: it must never reach the log.
void WebPages::ShowWebView(std::string_view areaName, std::string_view hostName, std::string_view address) {
    const engine::Node* panel = pagePanel(hostName);
    if (!panel) return;

    // Each value joins the query and this list in the same order, since the signature is made from
    // the list as it stands.
    std::vector<std::string> fields{SysFunc::GetUniqueIdentifier()};
    std::string query = "?a=" + fields[0];
    if (g_lpLobby) {
        query += "&b=" + fields.emplace_back(std::to_string(GameDataCache::sharedCache()->m_dwUserId));
        query += "&c=" + fields.emplace_back(passwordMd5Text(SysFunc::LoadStringData(stored::kPasswordMd5)));
    }
    open(*panel, panel->get(areaName), std::string(address) + query + "&z=" + GetWebSignature(fields));
}

void WebPages::ShowConfigWebView(std::string_view panelName, std::string_view hostName, std::string_view address) {
    const engine::Node* panel = pagePanel(hostName);
    if (!panel) return;
    engine::Node& area = panel->get(panelName);
    // Hidden, but still measured: open() takes the view's size from it.
    area.setVisible(false);

    std::string url = std::string(address) + "?areaid=3&devId=" + SysFunc::GetUniqueIdentifier();
    if (g_lpLobby) url += GetFormatString("&brandid=%d&numid=%d", kUnknownId, kUnknownId);
    SysFunc::PrintLog(url);
    open(*panel, area, url);
}

bool WebPages::WebViewGoBack() {
    if (m_iDepth == 0) return false;
    SysFunc::WebViewGoBack();
    // From a depth of 2 this leaves 1 and a page is still open; from 1 it leaves 0, and the view
    // counts as closed.
    if (--m_iDepth > 0) return true;
    m_bWebPageShown = false;
    WebInvoke::cancelWebPage();
    return false;
}

bool WebPages::isNotOpened(int notifyId, int index) {
    return notifyId == QX_NOTIFY_ID_WEB_PAGE && index == kIndexFailed;
}

std::string WebPages::serviceAddress(std::string_view path) {
    return Settings::get(Settings::kWebHost).append(path);
}

std::string WebPages::GetWebSignature(std::span<const std::string> fields) {
    const std::string salt = Settings::get(Settings::kSignatureSalt);
    // The fields are joined with nothing between them: salt S with "7" and "x" is hashed as S7xS.
    std::string text = salt;
    for (const std::string& field : fields) text += field;
    return GameDataCache::md5Data(text + salt);
}

engine::Node* WebPages::pagePanel(std::string_view hostName) const {
    const std::vector<engine::Node*> children = m_root.get(hostName).children();
    return children.empty() ? nullptr : children.front();
}

void WebPages::open(const engine::Node& panel, const engine::Node& area, const std::string& address) {
    m_bWebPageShown = true;
    resetStack();
    const int height = inPixels(area.size().height);
    // The top is the height that the panel has over: a panel of 720 and an area of 600 at scale 1
    // give 120.
    WebInvoke::requestWebPage(
        address,
        {.height = height, .width = inPixels(area.size().width), .top = inPixels(panel.size().height) - height});
}

/*
 * Switches the help page between the feedback form and two pages shown in a web view. Opening the
 * page starts on feedback; showFeedbackTab() and showWebTab() each set the highlighted button, the
 * web notice and the feedback panel together, so these stay in step. The back and feedback buttons
 * first let the web view go back, and act themselves when it does not.
 */
#include "lobby/help/HelpPage.h"

#include "lobby/shell/Tabs.h"

namespace {

struct WebTab {
    std::string_view button;
    std::string_view event;
    std::string_view path;
};

constexpr WebTab kWebTabs[] = {
    {"btn_help_problem", "QX_L_CJ", "/wenti/tarnwel/index.html"},
    {"btn_help_jianjie", "QX_L_BZ", "/jianjie/tarnwel/index.html"},
};

}  // namespace

HelpPage::HelpPage(LobbyContext& context, FeedbackPage& feedback)
    : LobbyPage(context), m_feedback(feedback), m_layer(node("helpNode/helpLayer")) {}

void HelpPage::addRoutes(ClickRouter& router) {
    const auto open = [this] {
        m_context.showAlone(node("helpNode"));
        showFeedbackTab();
    };
    const auto returnToFeedback = [this] {
        if (!m_context.web().WebViewGoBack()) showFeedbackTab();
    };
    router.on("btn_help", open).needsNetwork();
    router.on("btn_help_suggestion", returnToFeedback).needsNetwork().reports("QX_L_FK");
    for (const WebTab& tab : kWebTabs) {
        // Capturing the tab by reference is sound because kWebTabs has static storage and outlives
        // the routes.
        router.on(tab.button, [this, &tab] { showWebTab(tab.button, tab.path); }).needsNetwork().reports(tab.event);
    }
    router.on("btn_back_help", [this] {
        if (!m_context.web().WebViewGoBack()) m_context.showHome();
    });
}

/// A page that cannot be opened leaves the tab that was open before.
void HelpPage::onNotify(int notifyId, int index) {
    if (WebPages::isNotOpened(notifyId, index) && m_layer.get("helpWebNotice").isVisible()) showFeedbackTab();
}

void HelpPage::showFeedbackTab() {
    showHelpBtns("btn_help_suggestion", m_layer);
    m_layer.get("helpWebNotice").setVisible(false);
    m_feedback.showFeedBackView(true);
}

void HelpPage::showWebTab(std::string_view tab, std::string_view path) {
    showHelpBtns(tab, m_layer);
    // The visible notice marks a web tab as chosen. It goes up before the web view is requested,
    // since onNotify() ignores a failed opening while the notice is hidden.
    m_layer.get("helpWebNotice").setVisible(true);
    m_context.web().ShowWebView("img_bg_help", "helpNode", WebPages::serviceAddress(path));
    m_feedback.showFeedBackView(false);
}

/*
 * Shows the update boxes for the whole application and for its sub-packages, and passes the
 * player's choices on to SysFunc and the root object. For the application, an offer leads to a
 * progress bar; for a sub-package, one node holds the offer, progress, install, loading and
 * restart views, of which the helpers show one at a time. Refusing an application update ends the
 * program unless the root says that the update is optional.
 */
#include "lobby/help/UpdateBoxes.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/widgets/Widgets.h"
#include "framework/ui/UpdatePlan.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr int kFullPackageData = 0;
constexpr int kWholeBar = 100;
constexpr double kKBPerMB = 1024;
/// Where the sub-package's update button stands when it is the only one, and when "later" is beside it.
constexpr float kLoneButtonX = 304;
constexpr float kPairedButtonX = 434;

/// The Java side describes an update as its version and the lines of its notes. Returns the version, having listed the
/// notes; without any notes it leaves the list alone and returns nothing.
std::optional<std::string> showNotes(int dataIndex, engine::ListView& list, const engine::Text& pattern) {
    // For example, "1.5|Faster start|New tables" lists two notes and returns "1.5". A version
    // alone, or an empty text, gives fewer than two fields, and the caller's list is left as it
    // was.
    const std::vector<std::string> fields = CBaseFunc::stovs(SysFunc::GetUpdateData(dataIndex), "|");
    if (fields.size() < 2) return std::nullopt;
    list.clear();
    for (const std::string& line : std::span(fields).subspan(1)) list.appendClone(pattern).setText(line);
    list.refresh();
    return fields.front();
}

}  // namespace

UpdateBoxes::UpdateBoxes(LobbyContext& context)
    : LobbyPage(context),
      m_offer(node("UpdateMessageBoxNode")),
      m_progress(node("UpdateProgressBoxNode")),
      m_subUpdate(node("subUpdateNode")) {}

void UpdateBoxes::addRoutes(ClickRouter& router) {
    addPackageRoutes(router);
    addSubPackageRoutes(router);
}

void UpdateBoxes::addPackageRoutes(ClickRouter& router) {
    const auto accept = [this] {
        ShowUpdateMessageBox(false, false);
        // The progress box is up at 0 before the update begins, so progress reported later finds
        // it showing.
        ShowUpdateProgressBox(true, 0);
        SysFunc::BeginUpdate();
    };
    const auto decline = [this] {
        ShowUpdateMessageBox(false, false);
        endUnlessOptional();
    };
    router.on("btn_update_now", accept).reports("QX_L_SJ");
    router.on("btn_update_later", decline);
    // "Later" and "exit" share one handler. What follows depends on the root's isUpdateOptional(),
    // not on which button was shown.
    router.on("btn_update_exit", decline);
    router.on("btn_updateprogress_cancel", [this] {
        ShowUpdateProgressBox(false, 0);
        SysFunc::AbortUpdate();
        endUnlessOptional();
    });
}

void UpdateBoxes::addSubPackageRoutes(ClickRouter& router) {
    router.on("btn_ver_update_later", [this] { postponeSubUpdate(); });
    router.on("btn_restart_later", [this] { postponeSubUpdate(); });
    router.on("btn_ver_update_close", [this] {
        postponeSubUpdate();
        SysFunc::AbortUpdate();
    });
    router.on("btn_ver_update_gx", [this] { m_context.root().DownloadSubUpdate(); });
    router.on("btn_ver_update_install", [this] {
        SysFunc::InstallZip(m_context.root().subUpdateIndex());
        ShowSubLoading(true);
    });
    router.on("btn_restart_confirm", [] { engine::Director::shared().end(); });
}

void UpdateBoxes::endUnlessOptional() const {
    if (!m_context.root().isUpdateOptional()) engine::Director::shared().end();
}

void UpdateBoxes::postponeSubUpdate() {
    m_subUpdate.setVisible(false);
    // Putting off the library package moves on to the check for the resource package. Putting off
    // any other just closes the box, so the chain ends there.
    if (m_context.root().subUpdateIndex() == kLibraryPackage) m_context.root().CheckSubUpdate(kResourcePackage);
}

void UpdateBoxes::ShowUpdateMessageBox(bool show, bool required) {
    using engine::Text;
    m_offer.setVisible(show);
    if (!show) return;
    // Exactly one of the two refusing buttons is visible: "exit" for a required update, "later"
    // otherwise.
    m_offer.get("btn_update_exit").setVisible(required);
    m_offer.get("btn_update_later").setVisible(!required);

    auto& list = m_offer.get<engine::ListView>("ListView_content");
    // Both version labels are filled in only when there are notes; otherwise they keep their
    // earlier texts.
    if (const auto version = showNotes(kFullPackageData, list, m_offer.get<Text>("notePattern/Text_content"))) {
        m_offer.get<Text>("lbl_ver_cur").setText(GetFormatString("%s.%s", kMajorVersion, kMinorVersion));
        m_offer.get<Text>("lbl_ver_new").setText(*version);
    }
}

void UpdateBoxes::ShowUpdateProgressBox(bool show, int percent) {
    m_progress.setVisible(show);
    // The bar is set even while the box is being hidden, so the calls that hide it with 0 also
    // empty it.
    m_progress.get<engine::LoadingBar>("loadingBar_container/loadingBar").setPercent(static_cast<float>(percent));
}

void UpdateBoxes::ShowSubUpdateBox(int sub, int sizeKB, bool required) {
    if (sub < 0 || sizeKB <= 0) return;
    engine::Node& offer = showSubStage("VerUpdatePanel");
    auto& accept = offer.get<engine::Button>("btn_ver_update_gx");
    // 1536 KB is shown as 1.50M. The divisor is a double, which keeps the fraction that an integer
    // division would drop.
    accept.setText(GetFormatString("更新(%.2fM)", sizeKB / kKBPerMB));
    // Only x changes. A required update hides "later" and "close", and the button then stands at
    // 304 instead of 434.
    accept.setPosition({required ? kLoneButtonX : kPairedButtonX, accept.position().y});
    offer.get("btn_ver_update_later").setVisible(!required);
    offer.get("btn_ver_update_close").setVisible(!required);

    auto& list = offer.get<engine::ListView>("ListView_version_content");
    list.clear();  // or a package without notes would show those of the other
    // Index 0 belongs to the full package, so sub-package 0 reads index 1, sub-package 1 reads
    // index 2, and so on.
    showNotes(sub + 1, list, offer.get<engine::Text>("notePattern/text_version_content"));
    offer.get("lbl_no_notes").setVisible(list.childCount() == 0);
}

void UpdateBoxes::ShowSubProgressBox(bool show, int percent) {
    if (!show) return m_subUpdate.setVisible(false);
    // A percentage outside the range is pulled to its nearest end: -1 counts as 0 and 130 as 100.
    const int done = std::clamp(percent, 0, kWholeBar);
    const engine::Node& stage = showSubStage("ProgressBarPanel");
    stage.get<engine::LoadingBar>("bar_version_update").setPercent(static_cast<float>(done));
    // The percent sign is passed as an argument because a bare one in the format would start a
    // conversion. A value of 42 ends the text with "42%".
    stage.get<engine::Text>("ver_update_rate").setText(GetFormatString("已下载%d%s", done, "%"));
}

void UpdateBoxes::ShowSubInstallBox() {
    showSubStage("InstallPanel");
}

void UpdateBoxes::ShowSubLoading(bool show) {
    // Hiding takes away the node that holds every sub-package view, whichever of them is showing.
    if (!show) return m_subUpdate.setVisible(false);
    showSubPanel("subInstallPanel");
}

void UpdateBoxes::ShowSubRestartTips(bool show) {
    if (!show) return m_subUpdate.setVisible(false);
    showSubPanel("subRestartTipsPanel");
}

engine::Node& UpdateBoxes::showSubPanel(std::string_view name) {
    // The parent is made visible each time, since an earlier call may have hidden it.
    m_subUpdate.setVisible(true);
    engine::Node& panel = m_subUpdate.get(name);
    uiRoot::showTheNode(&panel, uiRoot::SHOW_ALONE);
    return panel;
}

engine::Node& UpdateBoxes::showSubStage(std::string_view name) {
    // Stages lie inside subUpdatePanel, so that panel is brought forward first and then the stage
    // within it.
    engine::Node& stage = showSubPanel("subUpdatePanel").get(name);
    uiRoot::showTheNode(&stage, uiRoot::SHOW_ALONE);
    return stage;
}

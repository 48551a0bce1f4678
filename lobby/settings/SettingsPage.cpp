/*
 * Switches one page between a panel of choices and a web document, and keeps the sound settings in
 * stored strings. Whether m_choices is visible tells which of the two is shown, and the back key,
 * the back button and onNotify go by it. initSetting brings the switch in line with the stored
 * values at construction and again at each opening.
 */
#include "lobby/settings/SettingsPage.h"

#include "framework/ui/UpdatePlan.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/GetFormatString.h"

SettingsPage::SettingsPage(LobbyContext& context)
    : LobbyPage(context),
      m_page(node("settingNode")),
      m_choices(m_page.get("settingPanel/SettingConfigPanel")),
      m_muteSwitch(m_choices.get<engine::Button>("img_bg_sound/btn_setting_jingyin")) {
    initSetting();
}

void SettingsPage::addRoutes(ClickRouter& router) {
    router.on("btn_setting", [this] { open(); }).needsNetwork();
    router.on("btn_back_setting", [this] { goBack(); });
    router.on("btn_setting_jingyin", [this] { toggleMute(); });
    router.on("btn_setting_version", [this] { m_context.root().CheckUpdate(true); }).needsNetwork().reports("QX_L_SJ2");
    router.on("btn_setting_yinsi", [this] { showDocument("/yinsi/tarnwel/index.html"); }).needsNetwork();
    router.on("btn_setting_fuwuxieyi", [this] { showDocument("/xieyi/tarnwel/index.html"); }).needsNetwork();
}

bool SettingsPage::onBackKey() {
    if (!m_page.isVisible() || m_choices.isVisible()) return false;
    showChoices(true);
    return true;
}

void SettingsPage::initSetting() {
    m_page.get<engine::Text>("lbl_setting_version")
        .setText(GetFormatString("当前版本V%s.%s", kMajorVersion, kMinorVersion));
    if (SysFunc::LoadStringData(stored::kSoundOff) == "1") {
        setMuted(true);
    } else {
        // The volumes that a table's sliders set stay; only where none was ever stored does the default go.
        m_muteSwitch.setSwitchOff();
        storeUnlessSet(stored::kMusicVolume, stored::kDefaultMusicVolume);
        storeUnlessSet(stored::kEffectVolume, stored::kDefaultEffectVolume);
    }
    SysFunc::SaveStringData(stored::kSaveBattery, "0");
}

void SettingsPage::open() {
    initSetting();
    showChoices(true);
    m_context.showAlone(m_page);
}

void SettingsPage::goBack() {
    // From the choices this leaves for home; from a document it first tries the web view's own
    // history, and the choices return when that answers false.
    if (m_choices.isVisible()) return m_context.showHome();
    if (!m_context.web().WebViewGoBack()) showChoices(true);
}

void SettingsPage::onNotify(int notifyId, int index) {
    if (WebPages::isNotOpened(notifyId, index) && !m_choices.isVisible()) showChoices(true);
}

void SettingsPage::toggleMute() {
    // Read before setMuted turns the switch, so the new state is the opposite of the one shown.
    const bool muted = !m_muteSwitch.getIsSwitchOn();
    setMuted(muted);
    SysFunc::SaveStringData(stored::kSaveBattery, muted ? "1" : "0");
    // setMuted does not store this flag, and initSetting reads it to decide whether to start
    // muted.
    SysFunc::SaveStringData(stored::kSoundOff, muted ? "1" : "0");
}

void SettingsPage::storeUnlessSet(std::string_view key, std::string_view initial) {
    // A stored "0" is not empty, so a volume that was set to silence is kept.
    if (SysFunc::LoadStringData(key).empty()) SysFunc::SaveStringData(key, initial);
}

void SettingsPage::setMuted(bool muted) {
    muted ? m_muteSwitch.setSwitchOn() : m_muteSwitch.setSwitchOff();
    // Muting overwrites the stored volumes, so unmuting cannot bring the earlier ones back and
    // writes the defaults.
    SysFunc::SaveStringData(stored::kMusicVolume, muted ? "0" : stored::kDefaultMusicVolume);
    SysFunc::SaveStringData(stored::kEffectVolume, muted ? "0" : stored::kDefaultEffectVolume);
}

void SettingsPage::showChoices(bool show) {
    m_choices.setVisible(show);
    m_page.get("documentHint").setVisible(!show);
}

void SettingsPage::showDocument(std::string_view path) {
    // If the page does not open, onNotify brings the choices back.
    showChoices(false);
    m_context.web().ShowConfigWebView(m_choices.name(), m_page.name(), WebPages::serviceAddress(path));
}

#pragma once

#include <string_view>

#include "framework/ui/uiRoot.h"

/// The table's settings. Each change is stored as it is made.
class SettingsDialog {
public:
    explicit SettingsDialog(uiRoot& table) : m_table(table) {}

    /// Shows the stored settings in the hidden dialog, and listens for changes.
    void InitSetScrollBar();

    /// Until the next touch outside it.
    void open() const;
    void close() const { dialog().setVisible(false); }

    bool playsAnimations() const;
    bool getsReadyByItself() const;
    /// From 0 to 1.
    float musicVolume() const;

private:
    engine::Node& dialog() const { return m_table.get("settingDlg"); }
    int percentOf(std::string_view slider) const;
    void ReSetSrollBarPos() const;
    void storeVolume(std::string_view slider, std::string_view key) const;

    uiRoot& m_table;
};

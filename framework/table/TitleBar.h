#pragma once

#include "engine/widgets/Widget.h"

/// The bar along the top, which can be pulled away to show the task behind it. A layout need not have one.
class TitleBar {
public:
    explicit TitleBar(engine::Node& table) : m_table(table) {}

    /// Trades the bar for the task, for five seconds, or back. Nothing while it is locked.
    void TitleChange();

    void setChangeEnabled(bool enabled) { m_bTitleChangeEnabled = enabled; }
    /// The same, and shows or hides "btn_change" with it.
    void setChangeOffered(bool offered);

private:
    engine::Widget* part(const char* name) const;

    engine::Node& m_table;
    engine::NodeRef<> m_pCloseTimer;
    bool m_bOpen = false;
    bool m_bTitleChangeEnabled = true;
};

/*
 * Slides the bar and the task panel in opposite directions. The button and the closing timer both
 * go through the same toggle, which flips m_bOpen and takes its direction from it.
 */
#include "framework/table/TitleBar.h"

#include "engine/actions/Actions.h"
#include "framework/ui/jishiqi.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kOpenSeconds = 5;

// A bar 80 high travels 80 / 0.8 - 30 = 70, while the task travels -0.9 * 80 = -72.
float barTravel(float height) {
    return height / 0.8f - 30;
}

float taskTravel(float height) {
    return -0.9f * height;
}

}  // namespace

void TitleBar::TitleChange() {
    Widget* bar = part("LayerPanel");
    Widget* task = part("TaskPanel");
    if (!m_bTitleChangeEnabled || !bar || !task) return;

    m_bOpen = !m_bOpen;
    const int sign = m_bOpen ? 1 : -1;
    const float height = bar->size().height;
    bar->run(moveBy(kSlideSeconds, Vec2{0, barTravel(height)} * static_cast<float>(sign)));
    task->run(moveBy(kSlideSeconds, Vec2{0, taskTravel(height)} * static_cast<float>(sign)));
    // One above the bar while open, one below it while closed.
    task->setZOrder(bar->zOrder() + sign);
    task->setVisible(true);
    bar->get<Widget>("btn_change").setImage(m_bOpen ? "btn_line_down.png" : "btn_line_up.png");

    // A timer left over from a close by hand would toggle again and reopen the bar.
    if (m_pCloseTimer) m_pCloseTimer->removeFromParent();
    if (m_bOpen) m_pCloseTimer = jishiqi::once(m_table, kOpenSeconds, [this] { TitleChange(); });
}

void TitleBar::setChangeOffered(bool offered) {
    setChangeEnabled(offered);
    if (Widget* button = part("btn_change")) {
        button->setEnabled(offered);
        button->setVisible(offered);
    }
}

Widget* TitleBar::part(const char* name) const {
    return m_table.find<Widget>(std::string("titlePanel/TitleLayerNode/") + name);
}

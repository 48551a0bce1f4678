/*
 * Shows and hides the layout's exit panel, choosing between its offline wording and its question,
 * whose second line can name the price of leaving.
 */
#include "framework/table/ExitQuestion.h"

#include "engine/widgets/Text.h"

void showExitQuestion(const engine::Node& table, bool offline, std::optional<int> penalty) {
    engine::Node& panel = table.get("exitgametipPanel");
    panel.setVisible(true);
    panel.get("Text_offline_leave").setVisible(offline);
    panel.get("Text_query_leave").setVisible(!offline);

    auto& price = panel.get<engine::Text>("Text_query_leave_2");
    price.setVisible(!offline);
    // A penalty of 5 makes the line say that leaving costs five times the base stake.
    if (penalty) price.setText("离开将扣除您" + std::to_string(*penalty) + "倍底分，是否真的退出？");
}

void hideExitQuestion(const engine::Node& table) {
    table.get("exitgametipPanel").setVisible(false);
}

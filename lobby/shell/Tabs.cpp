/*
 * Goes through a fixed table of tabs and gives each button found below the layout the picture and
 * the touch state that fit the choice.
 */
#include "lobby/shell/Tabs.h"

#include "engine/widgets/Button.h"
#include "runtime/util/GetFormatString.h"

namespace {

struct Tab {
    std::string_view button;
    std::string_view picturePattern;
};

// The %d takes the picture number, so btn_help_problem shows btn_question_01.png when chosen and
// btn_question_02.png otherwise.
constexpr Tab kTabs[] = {
    {"btn_help_suggestion", "btn_suggestion_0%d.png"},     {"btn_help_problem", "btn_question_0%d.png"},
    {"btn_help_jianjie", "btn_gameabout_0%d.png"},         {"btn_exchange_product", "btn_exchange_%d.png"},
    {"btn_exchange_record", "btn_exchange_record_%d.png"}, {"Button_Day_Task", "Button_Day_Task_%d.png"},
    {"Button_Sys_Task", "Button_sys_Task_%d.png"},         {"btn_activity_introduction", "btn_jieshao_0%d.png"},
    {"btn_activity_info", "btn_neirong_0%d.png"},          {"btn_activity_record", "btn_zhongjiang_0%d.png"},
};

constexpr int kChosenPicture = 1;
constexpr int kOtherPicture = 2;

}  // namespace

void showHelpBtns(std::string_view selected, const engine::Node& layout) {
    for (const Tab& tab : kTabs) {
        auto* button = layout.find<engine::Button>(tab.button);
        // A layout may hold only some of the table's tabs; the rest are passed over.
        if (!button) continue;
        const bool chosen = tab.button == selected;
        button->setImage(GetFormatString(tab.picturePattern, chosen ? kChosenPicture : kOtherPicture));
        // Also turns touch back on for the tab chosen before.
        button->setTouchEnabled(!chosen);
    }
}

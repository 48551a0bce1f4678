#pragma once

#include "framework/table/uiGameCommon.h"
#include "games/climbing/Messages.h"
#include "games/climbing/TableStyle.h"

namespace climbing {

/// How the SY and TS games word two of the tasks.
inline constexpr TaskText kVariantTaskTexts[] = {{17, "第一个打出KA连对"}, {25, "以4连对结尾"}};

/// Tells of the hand's task, and of who has won a prize.
class TaskNotices {
public:
    TaskNotices(uiGameCommon& table, const TableStyle& style) : m_table(table), m_style(style) {}

    void showTask(const TaskReward& reward) const;
    void showPrize(int chair, int amount) const;

private:
    /// Empty for a number that is no task.
    std::string taskText(int number) const;
    void ShowFadeText(const std::string& text) const;

    uiGameCommon& m_table;
    const TableStyle& m_style;
};

}  // namespace climbing

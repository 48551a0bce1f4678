/*
 * Writes the hand's task and its reward into the task panel and a passing line of text, and raises
 * a message when a player wins a prize. The wording of a task comes from taskText(), which lets
 * the game's TableStyle override the common table below.
 */
#include "games/climbing/TaskNotices.h"

#include <algorithm>

#include "engine/widgets/Text.h"
#include "runtime/util/GetFormatString.h"

using engine::Text;

namespace climbing {
namespace {

constexpr float kFadeTextSeconds = 3;

// Found by number and not by position, so gaps and order do no harm, but of two rows with one
// number the first would win.
constexpr TaskText kTaskTexts[] = {
    {1, "打出黑桃五十K"},
    {2, "打出红桃五十K"},
    {3, "打出梅花五十K"},
    {4, "打出方块五十K"},
    {5, "打出4个2"},
    {6, "打出4个5"},
    {7, "打出4个10"},
    {8, "打出4个K"},
    {9, "打出7个字炸弹"},
    {10, "第一个打出飞机"},
    {11, "第一个打出4连对"},
    {12, "第一个打出678连对"},
    {13, "第一个打出789连对"},
    {14, "第一个打出910连对"},
    {15, "第一个打出10J连对"},
    {16, "第一个打出QK连对"},
    {17, "首次打出KA连对"},
    {18, "以黑桃五十K结尾"},
    {19, "以红桃五十K结尾"},
    {20, "以梅花五十K结尾"},
    {21, "以3个5结尾"},
    {22, "以3个10结尾"},
    {23, "以3个K结尾"},
    {24, "以飞机结尾"},
    {25, "以4个及以上的连对结尾"},
    {26, "以678连对结尾"},
    {27, "以789连对结尾"},
    {28, "以910连对结尾"},
    {29, "以10J连对结尾"},
    {30, "以QK连对结尾"},
    {31, "以KA连对结尾"},
    {32, "以一个3结尾"},
    {33, "打出摇摆"},
    {34, "摸到天炸"},
    {35, "摸到八喜"},
    {36, "摸到七喜"},
};

}  // namespace

void TaskNotices::showTask(const TaskReward& reward) const {
    // The title bar changes even when the task has no text. In that case the panel keeps its
    // earlier words.
    m_table.titleBar().TitleChange();
    const std::string task = taskText(reward.task);
    if (task.empty()) return;

    const std::string beans = GetFormatString("奖励%d金豆", reward.beans);
    m_table.get<Text>("TaskPanel/textCoin").setText(beans);
    m_table.get<Text>("TaskPanel/textTask").setText(task);
    // Task 5 with 100 beans reads "打出4个2奖励100金豆".
    ShowFadeText(task + beans);
}

void TaskNotices::showPrize(int chair, int amount) const {
    // Names are looked up by location, so the chair is converted first.
    const std::string winner = m_table.seats().nicknameAt(m_table.ChairToLocation(chair));
    TableTips::raiseText(m_table.get<Text>(m_style.prizeText),
                         GetFormatString("恭喜玩家%s完成特殊牌型送话费任务，获得%d点金豆", winner, amount));
}

std::string TaskNotices::taskText(int number) const {
    // The game's own texts come first: with kVariantTaskTexts, 17 gives "第一个打出KA连对" and 5 still
    // comes from kTaskTexts. The explicit span gives both elements of the list the same type,
    // which the loop needs.
    for (const std::span<const TaskText> texts : {m_style.taskTexts, std::span<const TaskText>(kTaskTexts)}) {
        const auto found = std::ranges::find(texts, number, &TaskText::number);
        if (found != texts.end()) return std::string(found->text);
    }
    return {};
}

void TaskNotices::ShowFadeText(const std::string& text) const {
    auto& line = m_table.get<Text>("Text_Task_Info");
    line.setText(text);
    // The line was hidden after the previous notice and has to be shown again before its time
    // starts.
    line.setVisible(true);
    uiRoot::rigistNodeToHideSoon(line, kFadeTextSeconds, true);
}

}  // namespace climbing

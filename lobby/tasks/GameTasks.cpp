#include "lobby/tasks/GameTasks.h"

#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

using engine::Text;
using engine::Widget;

/// Without the game's suffix.
struct GameTasks::RowNames {
    std::string_view bar;
    std::string_view text;
    std::string_view playButton;
    std::string_view claimButton;
};

namespace {

constexpr std::int64_t kFull = 100;
constexpr std::string_view kDailyIcons[] = {"meiri_38.png", "meiei2_38.png", "meiri3_38.png"};

}  // namespace

float percentOf(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<float>(std::clamp<std::int64_t>(part * kFull / whole, 0, kFull)) : 0;
}

void GameTasks::Progress::limitTo(int lastStep) {
    if (step <= lastStep) return;
    step = lastStep;
    done = true;
}

void GameTasks::onConfig(std::string_view key, std::string_view value) {
    if (key != std::string("r").append(m_game.digit)) return;
    m_vDaySteps.clear();
    for (const std::string& entry : CBaseFunc::stovs(value, ",")) {
        const std::vector<int> numbers = CBaseFunc::stovn(entry, "/");
        if (numbers.size() == 2) m_vDaySteps.push_back({numbers[0], numbers[1]});
    }
}

void GameTasks::setCounter(std::string_view key, int value) {
    if (!key.ends_with(m_game.digit)) return;
    key.remove_suffix(m_game.digit.size());
    if (key == "t") m_daily.games = value;
    if (key == "a") m_system.games = value;
    if (key == "st") m_daily.step = std::max(value, 0);
    if (key == "sa") m_system.step = std::max(value, 0);
}

bool GameTasks::hasAllDailySteps() const {
    return std::ssize(m_vDaySteps) > kLastDailyStep;
}

void GameTasks::RefresTaskScene() {
    m_daily.limitTo(kLastDailyStep);
    const TaskStep& step = m_vDaySteps[m_daily.step];
    part<Widget>("img_task", m_game.letter).setImage(kDailyIcons[m_daily.step]);
    part<Text>("taskName", m_game.letter).setText(GetFormatString(m_game.dailyTitle, step.games));
    part<Text>("share_reward", m_game.letter).setText(std::to_string(step.award));
}

void GameTasks::RefresDayProgressBar() const {
    if (m_daily.step >= std::ssize(m_vDaySteps)) return;
    showProgress({"LoadingBar_fight", "Text_plan", "btn_dotask", "btn_dotask_finish"}, m_game.digit, m_daily,
                 m_vDaySteps[m_daily.step].games);
}

void GameTasks::RefresSysTaskPanel() {
    m_system.limitTo(std::ssize(kSystemTaskLevels) - 1);
    const TaskStep& level = kSystemTaskLevels[m_system.step];
    part<Widget>("sys_image", m_game.letter).setImage(GetFormatString("icon_xitong_%d.png", m_system.step));
    part<Text>("systaskName", m_game.letter).setText(GetFormatString(m_game.systemTitle, level.games));
    part<Text>("sys_ward", m_game.letter).setText(std::to_string(level.award));
    showProgress({"LoadingBar_sys", "sys_Text_plan", "btn_sys_dotask", "btn_dotask_finishsys"}, m_game.letter, m_system,
                 level.games);
}

void GameTasks::showProgress(const RowNames& names, std::string_view suffix, const Progress& progress,
                             int target) const {
    const bool isReached = progress.games >= target;
    part<engine::LoadingBar>(names.bar, suffix).setPercent(isReached ? kFull : percentOf(progress.games, target));
    part<Text>(names.text, suffix).setText(GetFormatString("进度：%d/%d", std::min(progress.games, target), target));
    part<Widget>(names.playButton, suffix).setVisible(!isReached);
    auto& claim = part<Widget>(names.claimButton, suffix);
    claim.setVisible(isReached);
    claim.setUsable(!progress.done);
}

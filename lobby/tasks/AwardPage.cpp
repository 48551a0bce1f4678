#include "lobby/tasks/AwardPage.h"

#include <algorithm>
#include <limits>

#include "engine/layout/LayoutLoader.h"
#include "framework/ui/jishiqi.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/Awards.h"
#include "runtime/services/CExchange.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/util/CBaseFunc.h"

namespace {

constexpr int kLastCoinFrame = 22;
constexpr int kCoinSeconds = 1;
constexpr std::int64_t kMostBeans = std::numeric_limits<std::uint32_t>::max();

}  // namespace

AwardPage::AwardPage(LobbyContext& context)
    : LobbyPage(context), m_stage(node("coinAnimationNode")), m_box(m_stage.get("bgPanel/taskGetAwardPanel")) {}

void AwardPage::addRoutes(ClickRouter& router) {
    router.on("btn_task_ok_getaward", [this] { ShowTaskGetAwardOKResultBox(false); }).needsNetwork();
}

void AwardPage::claim(int awardId) {
    PlayCoinAnimation();
    CExchange::sharedCExchange()->GetAward(awardId);
}

bool AwardPage::OnRespGetAward(const st_GetAward& reply) {
    if (reply.result != 0) {
        const bool taken = reply.result == st_GetAward::kAlreadyTaken;
        m_context.ShowMessageBox(true, taken ? "您已经领取过奖励啦！" : "领奖失败，请稍后再试。");
        return taken;
    }
    if (reply.awardId == kAwardAccountUpgraded) {
        PlayCoinAnimation();
        m_context.showFadeOutTip("升级成功，并获得" + m_context.player().m_strBindBonus + "欢乐豆奖励！");
    } else {
        m_box.get<engine::BitmapText>("text_award_beans").setText('+' + std::to_string(reply.beans));
        ShowTaskGetAwardOKResultBox(true);
    }
    CUserCenter::sharedCUserCenter()->ToGetUserTaskInfo(LobbyContext::userId());
    addToBalance(reply.beans);
    return true;
}

void AwardPage::addToBalance(std::uint32_t beans) {
    const std::string stored = SysFunc::LoadStringData(stored::kBalance);
    if (stored.empty()) return;
    const std::int64_t sum =
        std::int64_t{beans} + std::clamp<std::int64_t>(CBaseFunc::ston<std::int64_t>(stored), 0, kMostBeans);
    m_context.setBalance(static_cast<std::uint32_t>(std::min(sum, kMostBeans)));
}

void AwardPage::PlayCoinAnimation() {
    // The back key may have hidden the stage with its box still open.
    if (!m_stage.isVisible()) m_box.setVisible(false);
    m_stage.setVisible(true);
    m_stage.stopAllActions();
    m_stage.run(engine::LayoutLoader::createTimeline("coinanimationLayer.csb").play(0, kLastCoinFrame));

    if (m_pCountdown) m_pCountdown->removeFromParent();
    m_pCountdown = jishiqi::once(m_context.root(), kCoinSeconds, [this] { coinAnimationCallback(); });
}

void AwardPage::coinAnimationCallback() {
    m_stage.stopAllActions();
    if (!m_box.isVisible()) m_stage.setVisible(false);
}

void AwardPage::ShowTaskGetAwardOKResultBox(bool show) {
    m_box.setVisible(show);
    if (show || !m_stage.hasActions()) m_stage.setVisible(show);
}

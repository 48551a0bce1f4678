#include "games/bull/ActionButtons.h"

#include "engine/widgets/Widget.h"
#include "games/bull/Messages.h"

namespace DouNiu {
namespace {

/// A bid above 1 takes this many base scores for each of its points.
constexpr std::int64_t kCoverPerBid = 200;

}  // namespace

ActionButtons::ActionButtons(const engine::Node& table)
    : m_pBtnPanel(&table.get("BtnPanel")), m_pBtnPinyipin(&table.get("btn_pinyipin")) {
    hideAll();
}

void ActionButtons::UpdateButtonStatus(ACTION_STEP step) const {
    if (step != STEP_NONE) m_pBtnPanel->setVisible(true);
    m_pBtnPanel->get("btn_ready").setVisible(step == STEP_READY);
    m_pBtnPanel->get("qiangzhuangbtn").setVisible(step == STEP_BID);
    m_pBtnPanel->get("beishubtn").setVisible(step == STEP_BET);
}

void ActionButtons::limitBids(std::int64_t beans, std::int64_t baseScore) const {
    for (std::uint32_t bid = 2; bid <= kHighestBid; ++bid) {
        auto& button = m_pBtnPanel->get<engine::Widget>("btn_qiang_" + std::to_string(bid));
        button.setUsable(beans >= kCoverPerBid * bid * baseScore);
    }
}

void ActionButtons::hideAll() const {
    UpdateButtonStatus(STEP_NONE);
    showPinyipin(false);
}

}  // namespace DouNiu

/*
 * Keeps one row of step buttons up at a time on a shared panel, and switches the button that shows
 * the hand apart from them. Bids above 1 are dimmed when the player's beans do not cover them.
 */
#include "games/bull/ActionButtons.h"

#include "engine/widgets/Widget.h"
#include "games/bull/Messages.h"

namespace DouNiu {
namespace {

/// A bid above 1 takes this many base scores for each of its points.
constexpr std::int64_t kCoverPerBid = 200;

}  // namespace

ActionButtons::ActionButtons(const engine::Node& table)
    : m_pBtnPanel(&table.get("BtnPanel")),
      m_pBtnPinyipin(&table.get("btn_pinyipin")),
      m_rows({&m_pBtnPanel->get("btn_ready"), &m_pBtnPanel->get("qiangzhuangbtn"), &m_pBtnPanel->get("beishubtn")}) {
    hideAll();
}

void ActionButtons::UpdateButtonStatus(ACTION_STEP step) {
    // The rows start at STEP_READY, so STEP_BID, with value 2, picks index 1. STEP_NONE has no
    // row, and null stands for it.
    m_rows.showAlone(step == STEP_NONE ? nullptr : m_rows.rows()[step - STEP_READY]);
    if (step != STEP_NONE) m_pBtnPanel->setVisible(true);
}

// Not for STEP_NONE, whose index would be -1.
void ActionButtons::endStep(ACTION_STEP step) {
    if (m_rows.rows()[step - STEP_READY]->isVisible()) UpdateButtonStatus(STEP_NONE);
}

void ActionButtons::limitBids(std::int64_t beans, std::int64_t baseScore) const {
    for (std::uint32_t bid = 2; bid <= kHighestBid; ++bid) {
        auto& button = m_pBtnPanel->get<engine::Widget>("btn_qiang_" + std::to_string(bid));
        // With a base score of 10, a bid of 3 needs 200 * 3 * 10 = 6000 beans.
        button.setUsable(beans >= kCoverPerBid * bid * baseScore);
    }
}

void ActionButtons::hideAll() {
    UpdateButtonStatus(STEP_NONE);
    showPinyipin(false);
}

}  // namespace DouNiu

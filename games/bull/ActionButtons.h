#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "framework/ui/ButtonRows.h"

namespace DouNiu {

enum ACTION_STEP { STEP_NONE, STEP_READY, STEP_BID, STEP_BET };

/// The buttons with which the player gets ready, bids, bets and shows the hand.
class ActionButtons {
public:
    explicit ActionButtons(const engine::Node& table);

    /// Shows the buttons of that step alone. The one that shows the hand is not among them.
    void UpdateButtonStatus(ACTION_STEP step);
    /// Hides the buttons of that step, if they are up: the server has made the decision, or the time for it is over.
    void endStep(ACTION_STEP step);
    /// Dims the bids that the player could not pay for as the banker.
    void limitBids(std::int64_t beans, std::int64_t baseScore) const;
    void showPinyipin(bool shown) const { m_pBtnPinyipin->setVisible(shown); }
    void hideAll();
    void hidePanel() const { m_pBtnPanel->setVisible(false); }

private:
    engine::Node* m_pBtnPanel;
    engine::Node* m_pBtnPinyipin;
    /// By step, the ready button first.
    ButtonRows m_rows;
};

}  // namespace DouNiu

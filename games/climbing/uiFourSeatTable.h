#pragma once

#include "framework/ui/uiCard.h"
#include "games/climbing/FourSeatMessages.h"
#include "games/climbing/uiClimbingDialect.h"

namespace climbing::four {

/// The usual sheets, and the one with the cards of the middle size.
std::vector<std::string_view> sheetsWithCalledCard();

/// The table of the three games for four. A player who roars plays alone; otherwise the banker calls a card, and its
/// holder is the banker's hidden partner.
class uiFourSeatTable : public uiClimbingDialect<Sub, kSeats, kHandSize, CMD_Trust> {
protected:
    uiFourSeatTable(TableStyle style, const Presentation& presentation, const RulesEngine& rules,
                    uiCard::cardResourceType calledCardSize = uiCard::CARD_RES_MIDDLE);

    void onGameMessage(std::uint16_t sub, Payload payload) override;

    virtual void onMsgTableConfig(const CMD_S_TableConfig& config) { m_figures.setBaseScore(config.baseScore); }

    /// For the end record of any of these games.
    template <class EndRecord>
    void onMsgEndGame(const EndRecord& record) {
        m_actions.showTrustCover(false);
        endHand(record);
    }

    bool OnCreate() override;

private:
    void onRoar(int chair, bool yes) final;
    void onTrust(int chair, bool on) final;
    void hideHandFigures() final;

    void onMsgSendCard(const CMD_S_SendCard& deal);
    void onMsgPower(const CMD_S_Power_QX& power);
    void onMsgCallCard(const CMD_S_CallCard& call);
    void onMsgCapturedPoints(const CMD_S_ChairNumbers& points);
    void onMsgCardCount(const CMD_S_ChairNumbers& counts);
    void onMsgRoundPoints(const CMD_S_RoundPoints& round) { showTrickPoints(round.points); }
    void onMsgOutOrder(const CMD_S_OutOrder& finish);
    void onMsgReveal(const CMD_S_Reveal& reveal);
    void reLinkFunc(const CMD_CS_msgReLink& snapshot);

    /// A byte that is no card shows none.
    void showCalledCard(Card card);

    uiCard::cardResourceType m_calledCardSize;
    engine::NodeRef<uiCard> m_pCalledCard;
};

}  // namespace climbing::four

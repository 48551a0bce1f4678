#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "framework/ui/PokerDef.h"

/// One card on the screen, face up or face down. Its pictures come from a sheet that the table has loaded.
class uiCard : public engine::Sprite {
public:
    enum cardResourceType { CARD_RES_BIG, CARD_RES_SMALL, CARD_RES_MIDDLE };

    /// Null for a byte that is no card, and when the picture is not loaded.
    static std::unique_ptr<uiCard> createOneCard(PorkType card, cardResourceType type);

    /// Empty for a byte that is no card, and when the picture is not loaded.
    static engine::SpriteFrame getFrameByPorkType(PorkType card, cardResourceType type);
    static engine::SpriteFrame backFrame(cardResourceType type);
    static engine::Size sizeOf(cardResourceType type);
    /// The sheet that holds the cards of that size.
    static std::string_view sheetOf(cardResourceType type);

    PokerDef::Card getCardIndex() const { return m_card; }
    cardResourceType getCardResourceType() const { return m_resourceType; }
    void setCardResourceType(cardResourceType type) { m_resourceType = type; }

    bool getIsBackFace() const { return m_bBackFace; }
    void setBackFace(bool back);

    /// Shows another face. With `keep` it becomes that card; without, only the picture changes.
    void setShowCard(PorkType card, bool keep);

    // These change the mark alone: `outDeque` moves the card.
    bool getIsSelected() const { return m_bSelected; }
    void setIsSelected(bool selected) { m_bSelected = selected; }
    bool getIsTouched() const { return m_bTouched; }
    void setIsTouched(bool touched) { m_bTouched = touched; }
    bool getIsMovedIn() const { return m_bMovedIn; }
    void setIsMovedIn(bool movedIn) { m_bMovedIn = movedIn; }

    // A touch toggles the selection once: when it is dragged over the card, or else when it ends on it.
    void touchBegan(const engine::Touch& touch);
    void touchMoved();
    void touchEnd();
    void touchCancel();

    /// Raises the card by a step when it is selected, and lowers it by one when it is not.
    void outDeque();
    /// Unselects the card and puts it there at once, even if it was rising or sinking.
    void settleAt(engine::Vec2 point);

    /// Flies to a point of its row. Whatever their delays, the cards of one throw arrive together.
    void flyToList(engine::Vec2 target, std::function<void()> arrived, float delay);

private:
    void toggle();

    PokerDef::Card m_card = PokerDef::kNoCard;
    cardResourceType m_resourceType = CARD_RES_BIG;
    bool m_bBackFace = false;
    bool m_bSelected = false;
    bool m_bTouched = false;
    bool m_bMovedIn = false;
};

#pragma once

#include "framework/ui/uiCardList.h"
#include "games/climbing/Figures.h"

namespace DaGong3 {

/// The six cards that go to the banker. While they show, they take the place of the title bar's figures.
class BottomCards {
public:
    explicit BottomCards(const climbing::Figures& figures) : m_figures(figures) {}

    void build(engine::Node& place);

    void showBacks();
    /// For ten seconds.
    void showFaces(uiCardList::CardSpan cards);
    void clear();

private:
    void SetDownCard(uiCardList::CardSpan cards, bool faceDown);
    void DowncardTimerProc() { clear(); }

    const climbing::Figures& m_figures;
    uiCardList* m_pRow = nullptr;
    engine::NodeRef<> m_pTimer;
};

}  // namespace DaGong3

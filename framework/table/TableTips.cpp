/*
 * Puts short messages over the table in three ways: a label that stays until it is switched off,
 * one layout line reused for each rising text, and a new label for each passing tip. build must
 * run before ShowTextTip, which uses the label made there.
 */
#include "framework/table/TableTips.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Vec2 kLow{640, 380};
constexpr Vec2 kHigh{640, 560};
constexpr float kRiseSeconds = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPlateBorder = 24;
constexpr TextStyle kStyle{.fontSize = 24, .outlineWidth = 2};

Action riseAndFade() {
    // The fade starts only at the top, so the whole takes 2.5 seconds.
    return sequence(moveTo(kRiseSeconds, kHigh), fadeOut(kFadeSeconds));
}

/// A dark plate that keeps a little larger than the label it is put behind, since a seat may lie below.
std::unique_ptr<Sprite> makeBacking() {
    auto plate = std::make_unique<Sprite>("ui/tip.png");
    plate->setInsets({kPlateBorder, kPlateBorder, kPlateBorder, kPlateBorder});
    plate->setPlacement([](Node& node) {
        const Size words = node.parent()->size();
        // The border counts twice across and once in height: words of 200 by 30 get a plate of 248
        // by 54.
        node.setSize({words.width + 2 * kPlateBorder, words.height + kPlateBorder});
        node.setPosition(words.centre());
    });
    return plate;
}

}  // namespace

void TableTips::build() {
    m_pTipLabel = &m_table.add<Label>("  ", kStyle);
    m_pTipLabel->setName("tipLabel");
    m_pTipLabel->setPosition(kHigh);
    m_pTipLabel->addChild(makeBacking(), -1);
}

void TableTips::ShowTextTip(bool show, const std::string& text) {
    if (show) m_pTipLabel->setText(text);
    m_pTipLabel->setVisible(show);
}

void TableTips::ShowMovingText(const std::string& text) {
    raiseText(m_table.get<Text>("Text_Task"), text);
}

void TableTips::raiseText(Text& line, const std::string& text) {
    // The line is shared, so an earlier rise that still runs would go on moving this text and then
    // hide it.
    line.stopAllActions();
    line.setText(text);
    line.setPosition(kLow);
    line.setVisible(true);
    // The previous run ended faded out, so fadeIn(0) brings the line back before it rises.
    line.run(sequence(fadeIn(0), riseAndFade(), hide()));
}

void TableTips::showPassingTip(Node& table, const std::string& text) {
    auto& line = table.add<Label>(text, kStyle);
    line.setName("passingTip");
    line.setPosition(kLow);
    // Each tip has its own label, so tips may overlap, and each removes itself at the end.
    line.run(sequence(riseAndFade(), removeSelf()));
}

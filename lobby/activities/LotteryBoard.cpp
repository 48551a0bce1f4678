/*
 * Runs the card board of a lottery from the tap to the prize. PlayRotaCard hides the tapped card
 * and turns a sprite in its place, while showResult puts in the face and fetches the prize's
 * picture. Both report to countPrizeStep, and whichever is second opens the prize panel. All that
 * is under way hangs on m_pDraw, so endDraw can call it off at any point, and RefreshLotteryPannel
 * makes the board ready for the next draw.
 */
#include "lobby/activities/LotteryBoard.h"

#include <map>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Text.h"
#include "framework/ui/uiRoot.h"
#include "runtime/services/WireText.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/stackCacheUtils.h"

using namespace engine;

namespace {

constexpr int kCards = 8;
constexpr std::uint32_t kNoPrize = 0;
constexpr float kTurnFrameSeconds = 0.05f;
/// The card has turned, and the prize's picture is ready.
constexpr int kStepsToPrize = 2;
constexpr float kLookAtFaceSeconds = 2;
constexpr char kPlainPrizePicture[] = "lobby/gift.png";

/// Takes no time when the sheet is of no use.
Action turningOver(const std::string& sheet) {
    stackCacheUtils sheets;
    sheets.tempCachePlist(sheet);
    return uiRoot::getAnimationFromPlistItem("", "%d.png", 1, kTurnFrameSeconds).value_or(delay(0));
}

}  // namespace

LotteryBoard::LotteryBoard(Node& page, const LotteryFiles& files)
    : m_page(page),
      m_prizePanel(page.get("getAward_panel")),
      m_nothingPanel(page.get("Nothing_panel")),
      m_files(files) {}

// With "m:5|n:2|t:7|u:3" there are 5 - 2 = 3 draws left. A missing key reads as 0, and the last of
// two equal keys counts. The subtraction is done in 64 bits so that it cannot overflow.
void LotteryBoard::setCounters(std::string_view parameters) {
    std::map<std::string, int> values;
    for (const auto& [key, value] : CBaseFunc::entries(parameters)) values[key] = CBaseFunc::ston(value);
    m_iDrawsLeft = std::int64_t{values["m"]} - values["n"];
    m_iGamesPlayed = values["t"];
    m_iGamesPerDraw = values["u"];
}

void LotteryBoard::RefreshLotteryPannel() {
    endDraw();
    for (int number = 1; number <= kCards; ++number) card(number).setImage(m_files.card(LotteryFiles::kCardBack));

    // With 7 games played and 3 needed for a draw, the labels read 1 and "/3". The test keeps a
    // missing or zero "u" from dividing by zero.
    const int gamesTowardsDraw = m_iGamesPerDraw > 0 ? m_iGamesPlayed % m_iGamesPerDraw : 0;
    m_page.get<Text>("Text_LeftCount").setText(std::to_string(hasDrawsLeft() ? m_iDrawsLeft : 0));
    m_page.get<Text>("Text_count").setText(std::to_string(gamesTowardsDraw));
    m_page.get<Text>("Text_maxCount").setText(GetFormatString("/%d", m_iGamesPerDraw));
}

void LotteryBoard::PlayRotaCard(int number) {
    m_iTappedCard = number;
    m_iPrizeSteps = 0;
    m_pDraw = m_page.get("Award_Panel").add();

    Widget& tapped = card(number);
    tapped.setVisible(false);
    auto& turning = m_pDraw->add<Sprite>();
    turning.setFixedSize(tapped.size());
    turning.setPosition(tapped.position());
    const auto turned = [this, &tapped] {
        tapped.setVisible(true);
        countPrizeStep(kLookAtFaceSeconds);
    };
    // The real card comes back before the sprite removes itself, so there is no gap between them.
    turning.run(sequence(turningOver(m_files.turnSheet()), call(turned), removeSelf()));
}

void LotteryBoard::showResult(const CMD_GP_UserActivityLucky& result) {
    // Counted before the test below, because the server has used up the draw even if the board was
    // refreshed in the meantime.
    --m_iDrawsLeft;
    if (!isDrawing()) return;
    if (result.prizeId == kNoPrize) return m_nothingPanel.setVisible(true);

    if (const std::string face = m_files.card(result.prizeId); !face.empty()) card(m_iTappedCard).setImage(face);
    m_prizePanel.get<Text>("Text_PrizeName").setText(fromWire(result.prizeName));
    // The draw's node owns the download, so a picture that comes after the draw was called off
    // cannot count as a step of the next one. A picture that fails still counts, with the plain
    // gift in its place.
    LotteryFiles::fetchPrize(result.prizeId, fromWire(result.pictureUrl), *m_pDraw, [this](const std::string& path) {
        auto& picture = m_prizePanel.get<Widget>("img_awardbg");
        if (path.empty() || !picture.setImage(path)) picture.setImage(kPlainPrizePicture);
        countPrizeStep(0);
    });
}

// m_iTappedCard starts at 1, so this also works before the first draw. Card faces stay as they
// are; only RefreshLotteryPannel turns them back.
void LotteryBoard::endDraw() {
    if (m_pDraw) m_pDraw->removeFromParent();
    card(m_iTappedCard).setVisible(true);
    m_prizePanel.setVisible(false);
    m_nothingPanel.setVisible(false);
}

Widget& LotteryBoard::card(int number) const {
    return m_page.get<Widget>(GetFormatString("Award_Panel/img_card_%d", number));
}

// If the picture is ready first, the end of the turn is the second step and the player gets 2
// seconds to see the face. If the turn ends first, the panel opens as soon as the picture arrives.
void LotteryBoard::countPrizeStep(float secondsToPrize) {
    if (++m_iPrizeSteps != kStepsToPrize) return;
    if (secondsToPrize <= 0) return m_prizePanel.setVisible(true);
    m_pDraw->run(after(secondsToPrize, [this] { m_prizePanel.setVisible(true); }));
}

/*
 * Writes the result of a hand into the end panel, and shows or hides that panel. `SetEndInfo`
 * makes the winning or the losing picture visible by `info.won`, then fills both with the same
 * verdict, base score and player lines, going through `SetPlayerInfor` and `showSpecialPlays` for
 * each location. The style given at construction decides the wording of the verdict, which counts
 * are written and whether a line shows the hand's score or the total. Filling and showing are
 * separate calls, so filling does not make the panel itself visible.
 */
#include "games/climbing/EndPanel.h"

#include <cstdlib>

#include "engine/widgets/Text.h"
#include "framework/table/Players.h"
#include "games/climbing/FourSeatMessages.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

namespace climbing {
namespace {

using four::EndKind;

/// No hand of two decks holds more, so a larger count is not believed.
constexpr int kMostBombs = 3;
constexpr int kMostFiveTenKs = 6;

/// Each is complete, and both are filled alike.
constexpr std::array kOutcomes{"winPanel", "losePanel"};
constexpr std::array kOutcomeHeadings{"Text_47",
                                      "Text_47_0",
                                      "PlayerPanel_0/Text_47_1_0",
                                      "PlayerPanel_1/Text_47_1",
                                      "PlayerPanel_2/Text_47_1_2",
                                      "PlayerPanel_3/Text_47_1_3"};

// The format needs one %d, which takes the location: "text_endBeanNum_%d" with 2 gives
// "text_endBeanNum_2".
Text& textOf(const Node& outcome, std::string_view format, int location) {
    return outcome.get<Text>(GetFormatString(format, location));
}

// A multiple other than 1, 2 or 4 gives an empty text, which replaces the verdict of the previous
// hand.
std::string multipleText(int multiple) {
    switch (multiple) {
        case 1: return "半拱x1";
        case 2: return "直拱x2";
        case 4: return "干直拱x4";
        default: return "";
    }
}

// The first match wins and the flags go before the kind, so a hand that is both shut out and
// cleared reads 光头×4 alone. Records without these flags leave them false, and then the kind
// decides.
std::string kindAndBonusText(const tagEndInfo& info) {
    if (info.shutOut) return "光头×4";
    if (info.cleared) return "清×2";
    if (info.bound) return "绑×2";
    if (info.kind == static_cast<int>(EndKind::kPartners)) return "找朋友x1";
    return info.kind == static_cast<int>(EndKind::kRoar) ? "硬牌x4" : "";
}

std::string verdictOf(const tagEndInfo& info, const EndPanelStyle& style) {
    // Running away is tested first, so it takes the place of whatever multiple or bonus the hand
    // also carries.
    if (info.kind == style.ranAwayKind) return "逃跑";
    return style.verdict == EndPanelStyle::Verdict::kMultiple ? multipleText(info.multiple) : kindAndBonusText(info);
}

void showSpecialPlays(const Node& outcome, const tagEndInfo& info, const EndPanelStyle& style, int chair,
                      int location) {
    const auto showCount = [&](std::string_view name, const tagEndInfo::PerChair& counts, int most) {
        // A chair outside the array, such as the default -1 of an `EndLine`, or a count above the
        // limit leaves the text as it was: with a limit of 3, a count of 4 writes nothing.
        if (chair < 0 || chair >= std::ssize(counts) || counts[chair] > most) return;
        textOf(outcome, name, location).setText("x" + std::to_string(counts[chair]));
    };
    if (style.countsBombs) {
        // When nobody holds the king bomb the optional is empty and equals no chair, so the text
        // reads x0.
        textOf(outcome, "text_tian_%d", location).setText(info.kingBombHolder == chair ? "x1" : "x0");
        showCount("text_7x_%d", info.sevens, kMostBombs);
        showCount("text_8x_%d", info.eights, kMostBombs);
    }
    if (style.countsFiveTenKs) showCount("510k_%d_1", info.fiveTenKs, kMostFiveTenKs);
}

/// With fewer than four players the spare line goes, and the layout says where the others then stand.
void arrangeLines(const Node& outcome, int players) {
    // The loop runs over all four lines, not just those in use, so that a spare one is hidden:
    // with three players, 0 to 2 are visible and 3 is not. A line without a place node keeps its
    // position.
    for (int location = 0; location < four::kSeats; ++location) {
        Node& line = outcome.get(GetFormatString("PlayerPanel_%d", location));
        line.setVisible(location < players);
        if (const Node* place = outcome.find(GetFormatString("playerNode_%d", location))) {
            line.setPosition(place->position());
        }
    }
}

void colourHeadings(const Node& panel, Color colour) {
    panel.get<Text>("Text_47_1_1").setTextColor(colour);
    for (const char* outcome : kOutcomes) {
        for (const char* heading : kOutcomeHeadings) panel.get(outcome).get<Text>(heading).setTextColor(colour);
    }
}

}  // namespace

bool EndPanel::hasResult(int endKind) const {
    return m_style.showsEveryKind ||
           (endKind >= static_cast<int>(EndKind::kPartners) && endKind <= static_cast<int>(EndKind::kRanAway));
}

void EndPanel::SetEndInfo(const tagEndInfo& info, std::span<const EndLine> lines, int baseScore) const {
    panel().get("winPanel").setVisible(info.won);
    panel().get("losePanel").setVisible(!info.won);
    if (m_style.matchesCloseButton) {
        panel().get<Widget>("btn_end_close").setImage(info.won ? "btn_close01.png" : "btn_close02.png");
    }
    if (m_style.headings) colourHeadings(panel(), info.won ? m_style.headings->won : m_style.headings->lost);

    const int players = static_cast<int>(lines.size());
    for (const char* name : kOutcomes) {
        const Node& outcome = panel().get(name);
        outcome.get<Text>("text_endFanShu").setText(verdictOf(info, m_style));
        outcome.get<Text>("text_endDiFen").setText(std::to_string(baseScore));
        arrangeLines(outcome, players);
        for (int location = 0; location < players; ++location) {
            SetPlayerInfor(outcome, lines[location], location);
            showSpecialPlays(outcome, info, m_style, lines[location].chair, location);
        }
    }
}

void EndPanel::SetPlayerInfor(const Node& outcome, const EndLine& line, int location) const {
    textOf(outcome, "text_enduserName_%d", location).setText(line.nickname);
    // Without a gender the face keeps the picture it had.
    if (line.gender) {
        outcome.get<Widget>(GetFormatString("endFace_%d", location))
            .setImage(line.gender == kGenderFemale ? "player08.png" : "player07.png");
    }

    // Held in 64 bits because a total is that wide. Just the plus has to be added, as `to_string`
    // writes the minus itself: 0 reads +0 and -120 reads -120.
    const std::int64_t score = m_style.showsTotals ? line.total : line.score;
    textOf(outcome, "text_endBeanNum_%d", location).setText((score < 0 ? "" : "+") + std::to_string(score));
    if (location != kOwnLocation) return;
    // These two lie under the panel, not under an outcome, and take the amount without its sign,
    // 120 for -120. `SetEndInfo` comes here once per outcome, so they are written twice with the
    // same value.
    for (const char* name : {"getNum", "loseNum"}) {
        panel().get<BitmapText>(name).setText(std::to_string(std::abs(score)));
    }
}

void EndPanel::setBalance(std::int32_t beans) const {
    panel().get<Text>("text_endAllBeanNum").setText(std::to_string(beans));
}

void EndPanel::show() const {
    panel().setVisible(true);
}

void EndPanel::hide() const {
    panel().setVisible(false);
}

Node& EndPanel::panel() const {
    return m_table.get("endNode/endPanel");
}

}  // namespace climbing

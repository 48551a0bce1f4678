/*
 * Fills one shared card with a player's data: show moves its holder to the tapped place, arranges
 * for the card to go, then writes picture, name and scores, the last through showScore.
 */
#include "framework/table/InfoCard.h"

#include "engine/widgets/Text.h"
#include "runtime/services/WireText.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 1.5f;

std::string shareOfGames(std::int64_t games, const tagUserScore& score) {
    // With no games played the divisor becomes 1, which avoids a division by zero. Multiplying
    // first keeps the integer division from cutting shares to 0: 3 of 7 games give 300 / 7 = 42%.
    const std::int64_t total = score.gamesPlayed();
    return std::to_string(games * 100 / (total == 0 ? 1 : total)) + '%';
}

}  // namespace

void InfoCard::show(const tagUserInfoHead& player, const Node& place) {
    Node& holder = m_table.get("playerInfoNode");
    // The place may hang under another parent, so its origin goes through world coordinates into
    // those of the holder's parent.
    if (holder.parent()) holder.setPosition(holder.parent()->toLocal(place.toWorld({})));

    Node& card = panel();
    card.setVisible(true);
    m_table.rigistNodeToClickToHide(card, true);
    uiRoot::rigistNodeToHideSoon(card, kShownSeconds, true);

    const bool woman = player.gender == kGenderFemale;
    card.get<Widget>("img_playerInfoFace").setImage(woman ? "player08.png" : "player07.png");
    card.get<Widget>("img_playerInfoSex").setImage(woman ? "img_woman.png" : "img_man.png");
    card.get<Widget>("img_playerInfoSexV2").setImage(woman ? "xb_nv.png" : "xb_nan.png");
    card.get<Text>("text_playerInfoName").setText(fromWire(player.nickname));
    card.get<Text>("text_playerFailRate").setText(shareOfGames(player.score.fled, player.score));
    showScore(player.score);
}

void InfoCard::showScore(const tagUserScore& score) {
    panel().get<Text>("text_playerBeanNum").setText(std::to_string(score.beans));
    panel().get<Text>("text_playerWinning").setText(shareOfGames(score.won, score));
}

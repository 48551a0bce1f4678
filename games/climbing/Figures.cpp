/*
 * Writes the figures of a hand into text nodes in the title bar and at the seats, and switches
 * their visibility. The title bar's figures are found through `m_names`, so tables with
 * differently named nodes can share this code. Only the base score is also kept as a number; the
 * others live in their text nodes alone.
 */
#include "games/climbing/Figures.h"

#include <string>

using engine::Text;

namespace climbing {

void Figures::build() const {
    for (const char* name : {"titlePanel", "LayerPanel"}) m_table.get(name).setVisible(true);
    m_table.get("TaskPanel").setVisible(false);
    panel().setVisible(true);
    uiRoot::showTheNode(m_table.find(m_names.unusedPanel), uiRoot::SHOW_OFF);
    showTrickPoints(false);
}

// Setting the score also makes it visible, so a caller that wants it hidden must call
// `showBaseScore(false)` afterwards.
void Figures::setBaseScore(int score) {
    m_iBaseScore = score;
    panel().get<Text>(m_names.baseScore).setText(std::to_string(score));
    showBaseScore(true);
}

void Figures::showBaseScore(bool shown) const {
    panel().get(m_names.baseScore).setVisible(shown);
}

void Figures::setTrickPoints(int points) const {
    panel().get<Text>(m_names.trickPoints).setText(std::to_string(points));
}

void Figures::showTrickPoints(bool shown) const {
    panel().get(m_names.trickPoints).setVisible(shown);
}

void Figures::setCardCount(int location, int count) const {
    m_seats.part<Text>(location, "text_cardNum_").setText(std::to_string(count));
}

void Figures::setCapturedPoints(int location, int points) const {
    m_seats.part<Text>(location, "text_zhuafen_").setText(std::to_string(points));
}

void Figures::showAtSeat(int location, bool shown) const {
    m_seats.part(location, "player_gameinfopanel_").setVisible(shown);
}

}  // namespace climbing

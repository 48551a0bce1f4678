#pragma once

#include "framework/ui/uiRoot.h"
#include "runtime/session/GameRecords.h"

/// The card that tells of a player whose seat was tapped. It goes at the next touch, or fades by itself.
class InfoCard {
public:
    explicit InfoCard(uiRoot& table) : m_table(table) {}

    void show(const tagUserInfoHead& player, const engine::Node& place);
    /// The beans and the share of games won.
    void showScore(const tagUserScore& score);
    void hide() { panel().setVisible(false); }

private:
    engine::Node& panel() const { return m_table.get("playerInfoPanel"); }

    uiRoot& m_table;
};

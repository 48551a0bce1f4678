#pragma once

#include <string>

#include "engine/widgets/Text.h"

/// The lines of text over the middle of the cloth.
class TableTips {
public:
    explicit TableTips(engine::Node& table) : m_table(table) {}

    void build();

    /// The line that stays, named "tipLabel": the state of the connection.
    void ShowTextTip(bool show, const std::string& text);
    /// A line that rises and fades, in place of the one before.
    void ShowMovingText(const std::string& text);
    /// The same on another line of the layout.
    static void raiseText(engine::Text& line, const std::string& text);
    /// The same on a label of its own, named "passingTip", which goes with it.
    static void showPassingTip(engine::Node& table, const std::string& text);

private:
    engine::Node& m_table;
    engine::Label* m_pTipLabel = nullptr;
};

#pragma once

#include <span>
#include <string_view>

#include "framework/table/TableSetup.h"

namespace climbing {

struct TaskText {
    int number;
    std::string_view text;
};

/// The names under which a layout has the figures of its title bar.
struct FigureNames {
    std::string_view panel = "GameConfigPanel4";
    std::string_view unusedPanel = "GameConfigPanel3";
    std::string_view baseScore = "textDifen";
    std::string_view trickPoints = "textBenlunfen";
};

/// Where one climbing table differs from the next, as far as data can say it. The defaults are the main game's.
struct TableStyle {
    TableSetup setup;

    int dealtCards = 27;
    int smallCardInterval = 20;
    FigureNames figures{};
    std::string_view prizeText = "Text_Task";
    /// The tasks that this game words in its own way.
    std::span<const TaskText> taskTexts{};

    bool sortsCardsLeft = true;  ///< those that the others show when a hand is over
    bool autoReadyOffersTableChange = true;
};

}  // namespace climbing

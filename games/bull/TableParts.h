#pragma once

#include "framework/table/uiGameCommon.h"
#include "games/bull/ActionButtons.h"
#include "games/bull/BullSeats.h"
#include "games/bull/CardRows.h"
#include "games/bull/Coins.h"
#include "games/bull/Round.h"
#include "games/bull/TurnClock.h"

namespace DouNiu {

/// The things on the bull table, which the round's flow and its results both work with. It needs the loaded layout.
struct TableParts {
    explicit TableParts(uiGameCommon& table) : ui(table) {}

    void show(std::string_view name, bool shown = true) const { ui.get(name).setVisible(shown); }
    void hide(std::string_view name) const { show(name, false); }

    uiGameCommon& ui;
    Round round;
    BullSeats seats{ui.seats()};
    CardRows cards{ui};
    ActionButtons buttons{ui};
    TurnClock clock{ui.get("clockNode"),
                    [this, common = ui.clockCallback()](jishiqi& timer, jishiqi_type type, const TimerValue& value) {
                        const bool atZero = type == JISHIQI_END || (timer.getFen() == 0 && timer.getMiao() == 0);
                        if (type != JISHIQI_START && atZero && value == TimerValue(kStepClock)) buttons.hideAll();
                        common(timer, type, value);
                    }};
    Coins coins{ui, ui.seats()};
};

}  // namespace DouNiu

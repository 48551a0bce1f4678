#pragma once

#include <optional>

#include "games/climbing/MessageFields.h"
#include "games/climbing/rules/CardType.h"

namespace climbing {

/// The play that lies on the table. Without one, the next player leads.
struct Trick {
    bool hasPlay = false;
    Cards cards;
    int declaredType = CARDTYPE_NONE;
};

/// How far the running hand has come. Between hands it is as newly made.
struct PlayState {
    Phase phase = Phase::kNone;
    std::optional<int> turn;  ///< a chair
    Trick trick;
};

}  // namespace climbing

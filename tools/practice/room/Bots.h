#pragma once

#include <span>

#include "runtime/session/GameRecords.h"
#include "tools/practice/room/Dice.h"

namespace practice {

/// Someone who is not among `seated`, with a balance that suits the usual stake.
tagUserInfoHead inventBot(Dice& dice, std::span<const tagUserInfoHead> seated, int stake);

/// An emotion, a quick-talk phrase or a few words.
tagUserChat inventChat(Dice& dice, std::uint32_t sender);

}  // namespace practice

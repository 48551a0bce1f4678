#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"
#include "framework/ui/uiCardList.h"

/// The running scene as a player meets it: eyes, a finger and a keyboard. No time passes here. A path is node names
/// joined by "/", each somewhere below the one before. What cannot be done throws Error, with the reason.
namespace drive {

/// The first match that is shown, or else the first match; null when there is none.
engine::Node* findNode(std::string_view path);
engine::Node& nodeAt(std::string_view path);
bool isShown(std::string_view path);

/// Parents before their children, siblings in drawing order.
std::vector<engine::Node*> shownNodes();

/// The first shown widget whose click goes by that name; null when there is none.
engine::Widget* shownButton(std::string_view callbackName);

/// Scrolls the node into view and touches its centre. A path that leads nowhere is tried as a callback name.
void tap(std::string_view path);

/// Replaces the text of the edit box or text field at or below the node, and ends the editing.
void type(std::string_view path, std::string_view text);

/// The player's own cards at the table.
uiCardList& ownHand();

/// Taps a different card of the own hand for each byte. Of two equal cards, one that is not selected goes first.
void pick(std::span<const PokerDef::Card> cards);

}  // namespace drive

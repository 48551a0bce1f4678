/*
 * Finds nodes in the running scene and acts on them through touches at points, as a finger would.
 * A tap resolves its path to a node, checks that the node is shown and enabled, scrolls it into
 * view, and checks that nothing lies over the point before touching it. Typing and picking cards
 * build on the same checks. The scene is looked up afresh on each call, so nothing is remembered
 * between requests.
 */
#include "tools/drive/Screen.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "tools/drive/Error.h"

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace drive {
namespace {

// A hidden node takes its whole subtree with it. Parents come before children, so a later place in
// the list means drawn further in front, which requireUncovered relies on.
void collectShown(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible()) return;
    nodes.push_back(&node);
    for (Node* child : node.children()) collectShown(*child, nodes);
}

std::vector<Node*> shownBelow(Node& root) {
    std::vector<Node*> nodes;
    collectShown(root, nodes);
    return nodes;
}

// Nameless nodes add nothing: a nameless scene holding "lobby", a nameless layer and "ok" gives
// "lobby/ok".
std::string pathOf(const Node& node) {
    const std::string above = node.parent() ? pathOf(*node.parent()) : "";
    return above + (above.empty() || node.name().empty() ? "" : "/") + node.name();
}

// Every ancestor that clips must contain the point, each in its own coordinates; the node's own
// clipping is not asked. The screen itself comes last.
bool isInView(const Node& node, Vec2 point) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto window = above->clipRect();
        if (window && !window->contains(above->toLocal(point))) return false;
    }
    return engine::Rect::of(Director::shared().viewSize()).contains(point);
}

/// A touch on a picture may well be meant for the button around it, or fall through to something behind.
void requireUncovered(const Node& node, Vec2 point, std::string_view subject) {
    if (!Director::shared().isLooping()) throw Error("the application is in the background");
    if (!isInView(node, point)) throw Error(subject, "is out of view");

    const Node* target = Director::shared().touches().targetAt(point);
    // No target, or one in the node's own line of ancestors and descendants, is no obstacle.
    if (!target || target->contains(node) || node.contains(*target)) return;

    const std::vector<Node*> backToFront = shownNodes();
    // Only a target drawn later than the node covers it. One drawn earlier lies behind, and the
    // touch falls through to it.
    if (std::ranges::find(backToFront, target) > std::ranges::find(backToFront, &node)) {
        throw Error(subject, "is covered by \"" + pathOf(*target) + '"');
    }
}

/// What takes no touches itself is as disabled as the widget that it is part of.
bool isDisabled(const Node& node) {
    if (!node.isEnabled()) return true;
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    // The walk upwards stops at the first widget that takes touches. A label in a disabled button
    // is thus disabled, but an enabled button in a disabled panel is not.
    return !(widget && widget->isTouchEnabled()) && node.parent() && isDisabled(*node.parent());
}

void tapNode(Node& node, std::string_view subject) {
    if (!node.isShown()) throw Error(subject, "is hidden");
    if (isDisabled(node)) throw Error(subject, "is disabled");
    // Scrolling can move the node, so its centre is worked out only afterwards.
    engine::ScrollView::scrollIntoView(node);
    const Vec2 centre = node.toWorld(node.size().centre());
    requireUncovered(node, centre, subject);
    Director::shared().touches().tap(centre);
}

uiCard* takeCard(std::vector<uiCard*>& cards, PokerDef::Card byte) {
    const auto found = std::ranges::find(cards, byte, &uiCard::getCardIndex);
    if (found == cards.end()) throw Error("the hand is short of card " + std::to_string(byte));
    uiCard* card = *found;
    // A card that was taken leaves the list, so asking for the same byte twice needs two such
    // cards.
    cards.erase(found);
    return card;
}

}  // namespace

Node* findNode(std::string_view path) {
    const Node* scene = Director::shared().runningScene();
    if (!scene) return nullptr;

    Node* shown = scene->findIf(path, &Node::isShown);
    // The fallback to a hidden node lets callers say "is hidden" rather than "is not in the
    // scene".
    return shown ? shown : scene->find(path);
}

Node& nodeAt(std::string_view path) {
    Node* node = findNode(path);
    if (!node) throw Error(path, "is not in the scene");
    return *node;
}

bool isShown(std::string_view path) {
    const Node* scene = Director::shared().runningScene();
    return scene && scene->findIf(path, &Node::isShown);
}

std::vector<Node*> shownNodes() {
    Node* scene = Director::shared().runningScene();
    return scene ? shownBelow(*scene) : std::vector<Node*>{};
}

engine::Widget* shownButton(std::string_view callbackName) {
    for (Node* node : shownNodes()) {
        auto* widget = dynamic_cast<engine::Widget*>(node);
        // An empty name matches nothing, or else it would find the first widget without a callback
        // name.
        if (widget && !callbackName.empty() && widget->callbackName() == callbackName) return widget;
    }
    return nullptr;
}

void tap(std::string_view path) {
    // A node at the path wins even when it is hidden; the callback name is tried only when there
    // is no node at all. If both fail, nodeAt throws.
    Node* button = findNode(path) ? nullptr : shownButton(path);
    tapNode(button ? *button : nodeAt(path), path);
}

void type(std::string_view path, std::string_view text) {
    Node& host = nodeAt(path);
    // shownBelow looks only from the host downwards and would miss a hidden parent.
    if (!host.isShown()) throw Error(path, "is hidden");

    for (Node* node : shownBelow(host)) {
        if (auto* box = dynamic_cast<engine::EditBox*>(node)) {
            tapNode(*box, path);
            return box->enter(text);
        }
    }
    throw Error(path, "has nothing to type into");
}

uiCardList& ownHand() {
    for (Node* node : shownNodes()) {
        if (auto* row = dynamic_cast<uiCardList*>(node); row && row->isTouchable()) return *row;
    }
    throw Error("there is no hand on the screen");
}

void pick(std::span<const PokerDef::Card> cards) {
    const uiCardList& hand = ownHand();
    std::vector<uiCard*> untapped = hand.cards();
    // Unselected cards move to the front, where takeCard finds them first. If the hand holds a
    // byte twice, once selected, asking for it once taps the unselected card.
    std::stable_partition(untapped.begin(), untapped.end(), [](const uiCard* card) { return !card->getIsSelected(); });

    // Every card is checked first, so that a request that fails changes nothing.
    std::vector<Vec2> points;
    for (PokerDef::Card byte : cards) {
        points.push_back(hand.toWorld(hand.visibleRect(*takeCard(untapped, byte)).centre()));
        requireUncovered(hand, points.back(), "hand");
        // Stricter than requireUncovered, which also lets a point pass that has no target.
        if (Director::shared().touches().targetAt(points.back()) != &hand) throw Error("the hand takes no touches");
    }
    for (Vec2 point : points) Director::shared().touches().tap(point);
}

}  // namespace drive

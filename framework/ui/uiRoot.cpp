/*
 * Gives a screen its common ways to show, hide and animate nodes. A node can vanish after a delay
 * or at a click, and the click listeners are remembered in m_vClickToHide until they fire or
 * onExit removes them. Animations are built from numbered frames in the shared cache. The answer
 * with index 0 to the exit message box is passed on to the current scene.
 */
#include "framework/ui/uiRoot.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Missing.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "framework/scene/SceneCommon.h"
#include "framework/scene/SceneFlow.h"
#include "runtime/platform/NotifyIds.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

namespace {

constexpr int kHideSoonTag = 1111;
constexpr float kFadeSeconds = 0.5f;
constexpr std::uint8_t kOpaque = 255;
constexpr int kAheadOfAllWidgets = -128;

Action restoringFrame(Action action) {
    return Action(
        [inner = std::move(action), before = std::optional<SpriteFrame>()](ActionRun& run, double seconds) mutable {
            auto* sprite = dynamic_cast<Sprite*>(&run.node);
            // Taken once, before the inner action changes the picture. `unused` has a value when
            // the inner action has ended, and the old picture then goes back.
            if (sprite && !before) before = sprite->frame();
            const std::optional<double> unused = inner.advance(run, seconds);
            if (sprite && unused) sprite->setFrame(*before);
            return unused;
        });
}

}  // namespace

bool uiRoot::OnCreate() {
    scheduleUpdate();
    return true;
}

void uiRoot::onExit() {
    for (ListenerId id : std::exchange(m_vClickToHide, {})) unlisten(id);
}

void uiRoot::OnMessageBoxNotify(int notifyId, int index) {
    if (notifyId != QX_NOTIFY_ID_EXIT || index != 0) return;
    if (SceneCommon* scene = CSceneFlow::sharedSceneFlow()->getCurScene()) scene->menuCloseCallback();
}

float uiRoot::verticalScale() {
    return Director::shared().viewSize().height / kDesignSize.height;
}

void uiRoot::showTheNode(Node* node, SHOW_TYPE how) {
    if (!node) return;

    // SHOW_ALONE also hides the siblings; without a parent it changes nothing, not even the node.
    if (how != SHOW_ALONE) {
        node->setVisible(how == SHOW_ON);
    } else if (node->parent()) {
        for (Node* sibling : node->parent()->children()) sibling->setVisible(sibling == node);
    }
}

void uiRoot::rigistNodeToHideSoon(Node& node, float seconds, bool fade) {
    node.stopActions(kHideSoonTag);
    // An earlier call may have been cut off halfway through its fade.
    node.setOpacity(kOpaque);
    // fadeIn(0) makes the node opaque again just as it hides, so that it can be seen when shown
    // next. With a delay of 2 seconds and a fade it is gone after 2.5.
    const Action vanish = fade ? sequence(fadeOut(kFadeSeconds), fadeIn(0), hide()) : hide();
    node.run(sequence(delay(seconds), vanish), kHideSoonTag);
}

void uiRoot::rigistNodeToClickToHide(Node& node, bool anywhere) {
    // Shared, because the id is known only when listen returns, after the callback has been made.
    const auto id = std::make_shared<ListenerId>();
    const auto onTouchBegan = [this, id, anywhere, panel = NodeRef<>(node)](const Touch& touch) {
        if (panel && panel->isVisible()) {
            if (!anywhere && Rect::of(panel->size()).contains(panel->toLocal(touch.location))) return false;
            panel->setVisible(false);
        }
        // The listener works once, and it also goes when the panel is already hidden or gone. The
        // touch is not claimed, so it can still reach what lies below.
        std::erase(m_vClickToHide, *id);
        unlisten(*id);
        return false;
    };
    *id = listen({.began = onTouchBegan, .wouldClaim = [](Vec2) { return false; }, .priority = kAheadOfAllWidgets});
    m_vClickToHide.push_back(*id);
}

std::optional<Action> uiRoot::getAnimationFromPlistItem(std::string_view prefix, std::string_view format, int start,
                                                        float secondsPerFrame) {
    const auto nameOf = [&](int number) { return std::string(prefix) + GetFormatString(format, number); };
    Animation animation{.secondsPerFrame = secondsPerFrame};
    // The first missing number ends the run, so a gap cuts the animation short: from start 0,
    // frames 0, 1 and 3 give an animation of two.
    for (int number = start; SpriteFrame frame = SpriteFrameCache::shared().find(nameOf(number)); ++number) {
        animation.frames.push_back(frame);
    }
    if (!animation.frames.empty()) return restoringFrame(animate(std::move(animation)));

    reportMissing("frame", nameOf(start));
    return std::nullopt;
}

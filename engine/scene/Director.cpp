/*
 * Drives each frame and owns the stack of scenes. `step` delivers posted callbacks, polls the
 * services and advances the scheduler; `finishFrame` then does what was put off meanwhile, namely
 * scene changes, the ending, the check of the key focus and the destruction of removed nodes.
 * Because of that delay, a scene can ask to be replaced from its own callback and still return
 * from it.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Mailbox.h"

namespace engine {

Director& Director::shared() {
    return immortal<Director>();
}

Director::Director() : m_pScheduler(std::make_unique<Scheduler>()), m_pMailbox(std::make_unique<Mailbox>()) {}

// Defined here because the header only declares Scheduler and Mailbox, and unique_ptr needs the
// full types to destroy them.
Director::~Director() = default;

bool Director::launch(Application& application) {
    m_pApplication = &application;
    const bool launched = application.onLaunch();
    if (!launched) end();
    // Enters the first scene at once, without waiting for a step. After a failed launch it
    // completes the ending instead.
    finishFrame();
    return launched;
}

void Director::enterBackground() {
    m_touches.cancel();
    if (m_pApplication) m_pApplication->onBackground();
}

void Director::enterForeground() {
    if (m_pApplication) m_pApplication->onForeground();
}

void Director::pressKey(Key key) {
    if (!m_keyboard.press(key) && key == Key::Escape && m_pApplication) m_pApplication->onBackKey();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    // Null is ignored, since a queued change without a scene stands for a pop.
    if (scene) m_vSceneChanges.push_back({true, std::move(scene)});
}

void Director::pushScene(std::unique_ptr<Scene> scene) {
    if (scene) m_vSceneChanges.push_back({false, std::move(scene)});
}

void Director::popScene() {
    // A scene that is told twice in one frame to leave must not take the one below with it.
    if (!m_vSceneChanges.empty() && !m_vSceneChanges.back().next) return;
    m_vSceneChanges.push_back({true, nullptr});
}

void Director::startLoop() {
    m_bLooping = true;
    markDirty();
}

void Director::step(float seconds) {
    if (m_bLooping && !m_bEnding) {
        m_pMailbox->deliver();
        // An index stays usable when a poll adds a service and the vector reallocates.
        for (std::size_t i = 0; i < m_vServices.size(); ++i) m_vServices[i]->poll();
        m_pScheduler->advance(seconds);
    }
    // An ending is carried out even while the loop is stopped.
    if (m_bLooping || m_bEnding) finishFrame();
}

void Director::finishFrame() {
    // The queue is emptied first, so changes requested while a scene enters or exits wait for the
    // next call. Once the program is ending, the remaining changes are dropped: popping the only
    // scene and then pushing another in the same frame still ends it.
    for (SceneChange& change : std::exchange(m_vSceneChanges, {})) {
        if (!m_bEnding) apply(std::move(change));
    }
    if (m_bEnding) {
        while (!m_vScenes.empty()) dropScene();
        m_pMailbox->awaitBackground();
        m_bEnded = true;
    }
    // Must come before the discarded nodes are destroyed, because the focused node may be among
    // them.
    if (const Node* focused = m_keyboard.focused(); focused && !(focused->isRunning() && focused->isShown())) {
        m_keyboard.blur();
    }
    // A destructor may remove further nodes.
    while (!m_vDiscarded.empty()) std::exchange(m_vDiscarded, {}).clear();
}

// A replaced or popped scene is discarded, while one that is covered by a push only exits and
// stays below. After a pop the uncovered scene enters again, and if none is left the program ends.
void Director::apply(SceneChange change) {
    m_touches.cancel();
    if (Scene* leaving = runningScene()) {
        if (change.dropsRunning) {
            dropScene();
        } else {
            leaving->exit();
        }
    }
    if (change.next) m_vScenes.push_back(std::move(change.next));
    if (m_vScenes.empty()) return end();

    Node& entering = *m_vScenes.back();
    if (entering.size() != m_viewSize) entering.viewResized();
    entering.enter();
    entering.finishEntering();
    markDirty();
}

void Director::dropScene() {
    // The scene exits while it is still on the stack, so `runningScene` gives it until it has
    // finished.
    m_vScenes.back()->exit();
    discard(std::move(m_vScenes.back()));
    m_vScenes.pop_back();
}

// Keeps the node alive until the end of the frame, since the call may come from the node's own
// code.
void Director::discard(std::unique_ptr<Node> node) {
    node->retire();
    m_vDiscarded.push_back(std::move(node));
}

void Director::post(std::function<void()> callback) {
    m_pMailbox->post(std::move(callback));
}

void Director::post(NodeRef<> owner, std::function<void()> callback) {
    post([node = std::move(owner), function = std::move(callback)] {
        // The owner is tested when the callback runs, not when it is posted.
        if (node) function();
    });
}

void Director::runInBackground(std::function<void()> work) {
    m_pMailbox->runInBackground(std::move(work));
}

void Director::addService(FrameService& service) {
    // Adding a service twice has no effect. Only the address is kept, so a service must be removed
    // before it is destroyed.
    if (std::ranges::count(m_vServices, &service) == 0) m_vServices.push_back(&service);
}

void Director::removeService(FrameService& service) {
    std::erase(m_vServices, &service);
}

void Director::finishBackgroundWork() {
    // Services come first, so that background work they start while finishing is awaited as well.
    for (std::size_t i = 0; i < m_vServices.size(); ++i) m_vServices[i]->finish();
    m_pMailbox->awaitBackground();
}

// The width fixes the scale and the height follows: 2048 x 1536 gives a scale of 1.6 and a view of
// 1280 x 960. Sizes of zero or less are ignored, which also rules out dividing by zero.
void Director::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const float scale = static_cast<float>(width) / kDesignSize.width;
    const Size view{kDesignSize.width, static_cast<float>(height) * kDesignSize.width / static_cast<float>(width)};
    // Going from 1920 x 1080 to 2560 x 1440 changes the scale but not the view, so the screen
    // needs drawing though no scene is resized.
    if (std::exchange(m_screenScale, scale) != scale) markDirty();
    if (std::exchange(m_viewSize, view) == view) return;
    for (const auto& scene : m_vScenes) scene->viewResized();
    markDirty();
}

void Director::draw(Canvas& canvas) {
    if (const Scene* scene = runningScene()) scene->render(canvas);
    m_bDirty = false;
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/input/Touch.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeRef.h"

namespace engine {

class Agenda;
class Canvas;

/// An element of the scene tree. A node owns its children, which are placed from its bottom-left corner and take on
/// its scale, rotation, opacity and colour. Removing a node is safe from anywhere, even from its own callbacks: it
/// falls silent at once and is destroyed at the end of the frame.
class Node {
public:
    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // The tree.

    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int zOrder) {
        child->setZOrder(zOrder);
        return addChild(std::move(child));
    }
    void removeFromParent();
    void removeAllChildren();
    /// Moves to another parent, keeping actions, timers, listeners and handles. The position is not converted.
    void reparent(Node& parent);

    Node* parent() const { return m_pParent; }
    /// In drawing order: by z-order, then by arrival. A copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return m_vChildren.size(); }
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    /// Whether `node` is this one or somewhere below it.
    bool contains(const Node& node) const;

    /// The first node of that type on a path of names joined by "/", each somewhere below the one before. Direct
    /// children are tried first.
    template <class T = Node>
    T* find(std::string_view path) const {
        return static_cast<T*>(findIf(path, [](const Node& node) {
            if constexpr (std::is_same_v<T, Node>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&node) != nullptr;
            }
        }));
    }
    Node* findIf(std::string_view path, const std::function<bool(const Node&)>& accepts) const;

    /// As `find`, for a node that must be there. One that is not is reported as missing, and a stand-in outside any
    /// scene takes its place, so that a damaged layout is never a crash.
    template <class T = Node>
    T& get(std::string_view path) const {
        if (T* found = find<T>(path)) return *found;
        std::unique_ptr<Node>& standIn = standInFor(path, typeid(T));
        if (!standIn) standIn = std::make_unique<T>();
        return static_cast<T&>(*standIn);
    }

    /// A copy of this node and of all below it, without their actions, timers and listeners.
    std::unique_ptr<Node> clone() const;

    // What it is, and how it looks.

    const std::string& name() const { return m_strName; }
    void setName(std::string name) { m_strName = std::move(name); }
    int tag() const { return m_iTag; }
    void setTag(int tag) { m_iTag = tag; }
    /// Children with a negative z-order are drawn behind their parent. Setting it puts the node in front of its equals.
    int zOrder() const { return m_iZOrder; }
    void setZOrder(int zOrder);

    /// Where the anchor lies in the parent.
    Vec2 position() const { return m_look.position; }
    void setPosition(Vec2 position) { change(m_look.position, position); }
    /// The point that the node is placed by, and scales and turns around, in fractions of its size.
    Vec2 anchor() const { return m_look.anchor; }
    void setAnchor(Vec2 anchor) { change(m_look.anchor, anchor); }
    Size size() const { return m_look.size; }
    void setSize(Size size);
    Vec2 scale() const { return m_look.scale; }
    void setScale(Vec2 scale) { change(m_look.scale, scale); }
    void setScale(float scale) { setScale({scale, scale}); }
    /// In degrees, clockwise.
    float rotation() const { return m_look.rotation; }
    void setRotation(float degrees) { change(m_look.rotation, degrees); }
    std::uint8_t opacity() const { return m_look.tint.a; }
    void setOpacity(std::uint8_t opacity) { change(m_look.tint.a, opacity); }
    /// Multiplies what the node and its children draw. Its alpha is ignored: that is the opacity.
    Color color() const { return {m_look.tint.r, m_look.tint.g, m_look.tint.b}; }
    void setColor(Color color) { change(m_look.tint, {color.r, color.g, color.b, opacity()}); }
    bool isVisible() const { return m_look.visible; }
    void setVisible(bool visible);
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// Nothing outside the node's own rectangle is then drawn or touched.
    void setClipping(bool clipping) { change(m_look.clipping, clipping); }
    virtual std::optional<Rect> clipRect() const;

    /// Runs `placement` now if there is a parent, and again whenever the node gets a parent or the parent's size
    /// changes. Clones keep it, so it must work on its argument alone.
    void setPlacement(std::function<void(Node&)> placement);

    /// What a reader of the screen sees here.
    virtual std::string text() const { return {}; }
    virtual std::string imageName() const { return {}; }
    /// Draws this node and all below it, shown or hidden, on a `Canvas::survey`: so a scene can learn, when it is
    /// built, what pictures it may come to show.
    void survey(Canvas& canvas) const;
    virtual bool isEnabled() const { return true; }

    // Coordinates.

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().unapply(world); }
    /// The node's rectangle in its parent.
    Rect boundingBox() const { return toParentTransform().apply(Rect::of(size())); }
    Rect worldRect() const { return toWorldTransform().apply(Rect::of(size())); }
    /// Whether the point is inside the node's rectangle, and not clipped away.
    bool hitTest(Vec2 world) const;

    // Time. A node starts paused; entering the running scene resumes it and leaving pauses it.

    void run(Action action, int tag = kNoTag);
    /// Stops every action with that tag.
    void stopActions(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    /// Calls `callback` every `seconds`, in place of any timer with the same key.
    void schedule(std::string key, float seconds, std::function<void()> callback);
    void scheduleOnce(std::string key, float seconds, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Holds this node's own actions, timers and update; its children go on.
    void pause() { m_bPaused = true; }
    void resume() { m_bPaused = m_bRemoved; }
    bool isPaused() const { return m_bPaused; }
    /// Whether the node is in the running scene.
    bool isRunning() const { return m_bRunning; }

    // Touches.

    ListenerId listen(TouchListener listener);
    void unlisten(ListenerId id);

protected:
    /// Copies what `clone` promises, but not the children.
    Node(const Node& other);

    /// A childless copy. Every class that can be cloned overrides it with `std::make_unique<Class>(*this)`.
    virtual std::unique_ptr<Node> copy() const;
    /// Called on a clone once it has its children.
    virtual void onCloned(const Node& /*source*/) {}

    // Hooks: an override need not call the one here. A parent enters before its children and exits after them.
    virtual void onEnter() {}
    /// The whole scene, or the whole added branch, has entered.
    virtual void onEnterFinished() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    virtual void onResized() {}
    /// The view has a new size. Every node on the scene stack hears it, parents first.
    virtual void onViewResized() {}
    /// Draws the node itself, in its own coordinates.
    virtual void draw(Canvas& /*canvas*/) const {}

    /// Shifts all children, without changing their positions.
    void setChildOffset(Vec2 offset) { change(m_look.childOffset, offset); }

    /// Asks for a new frame, if the node is on the screen.
    void redraw() const;
    /// Sets a member that shows, and says whether that changed it.
    template <class T>
    bool change(T& member, const T& value) {
        if (member == value) return false;
        member = value;
        redraw();
        return true;
    }

private:
    friend class Agenda;
    friend class Director;
    friend struct ListenerWalk;
    template <class T>
    friend class NodeRef;

    struct Look {
        Vec2 position;
        Vec2 anchor;
        Vec2 childOffset;
        Vec2 scale{1, 1};
        Size size;
        float rotation = 0;
        Color tint;
        bool visible = true;
        bool clipping = false;
    };
    struct Listening {
        ListenerId id;
        std::shared_ptr<const TouchListener> listener;
    };

    static std::unique_ptr<Node>& standInFor(std::string_view path, const std::type_info& type);
    std::shared_ptr<Node* const> life() const;
    Agenda& agenda();
    void adopt(std::unique_ptr<Node> child);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> extract(Node& child);
    void enter();
    void finishEntering();
    void exit();
    void retire();
    void viewResized();
    void render(Canvas& canvas) const;

    std::string m_strName;
    int m_iTag = kNoTag;
    int m_iZOrder = 0;
    Look m_look;
    std::function<void(Node&)> m_placement;

    Node* m_pParent = nullptr;
    std::vector<std::unique_ptr<Node>> m_vChildren;
    std::vector<Listening> m_vListeners;
    std::unique_ptr<Agenda> m_pAgenda;
    mutable std::shared_ptr<Node*> m_pLife;
    bool m_bRunning = false;
    bool m_bEntering = false;
    bool m_bPaused = true;
    bool m_bRemoved = false;
};

}  // namespace engine

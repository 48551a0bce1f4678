#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/ui/sceneCallback.h"

/// The object behind one screen: the root of its layout, with a turn in every frame while its scene is entered.
class uiRoot : public sceneCallback {
public:
    enum SHOW_TYPE {
        SHOW_ALONE,  ///< and hide its siblings
        SHOW_ON,
        SHOW_OFF,
    };

    /// Null when `OnCreate` fails.
    template <class Ui>
    static std::unique_ptr<Ui> create() {
        auto ui = std::make_unique<Ui>();
        return static_cast<uiRoot&>(*ui).OnCreate() ? std::move(ui) : nullptr;
    }

    // The scene's layer calls these as it is entered, before this object is, and as it is left.
    virtual void BeforeSceneEnter() {}
    virtual void BeforeSceneExit() {}

    /// Here, a confirmed request to quit ends the application.
    virtual void OnMessageBoxNotify(int notifyId, int index);

    /// The view's height over the 720 that places in code are given for.
    static float verticalScale();

    static void showTheNode(engine::Node* node, SHOW_TYPE how);

    /// Hides the node after `seconds`, fading it first if asked to. A second call starts the wait over.
    static void rigistNodeToHideSoon(engine::Node& node, float seconds, bool fade);

    /// Hides the node at the next touch outside it, or `anywhere`. That touch goes on to whatever it hits.
    void rigistNodeToClickToHide(engine::Node& node, bool anywhere);

    /// Plays the loaded frames named by `prefix` and the printf `format`, from number `start` up to the first gap, and
    /// then puts the sprite's own picture back. Nothing when there is no such frame.
    static std::optional<engine::Action> getAnimationFromPlistItem(std::string_view prefix, std::string_view format,
                                                                   int start, float secondsPerFrame);

protected:
    /// An override loads its layout, calls this one and builds the rest.
    virtual bool OnCreate();
    virtual void OnUpdate(float /*seconds*/) {}

    /// An override calls this one.
    void onExit() override;

private:
    void update(float seconds) final { OnUpdate(seconds); }

    std::vector<engine::ListenerId> m_vClickToHide;
};

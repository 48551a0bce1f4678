#pragma once

#include <string_view>

#include "framework/ui/Handover.h"
#include "framework/ui/uiRoot.h"
#include "runtime/platform/MsgBoxInvoke.h"

/// The tables' side of the two kinds of UI root. It attaches to no notify id, and drops a message-box result that
/// reaches it all the same.
class uiMain : public uiRoot, public MsgBoxListern {
public:
    void BeforeSceneEnter() override { RegisterListener(); }
    void BeforeSceneExit() override { ReleaseListener(); }

    void OnMessageBoxNotify(int notifyId, int index) override;
    void OnRechargeResultNotify(int /*notifyId*/, int /*result*/, std::string_view /*text*/) override {}

protected:
    void OnUpdate(float seconds) override;

private:
    static void RegisterListener();
    static void ReleaseListener();
    static void DoOnMessageBoxNotify();

    Handover<Notification> m_pending;
};

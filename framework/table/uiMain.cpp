/*
 * Puts a message-box result aside when it is reported and takes it up in the next OnUpdate, ahead
 * of the base class's update. Handling it, like registering and releasing the listener, only
 * writes to the log.
 */
#include "framework/table/uiMain.h"

#include "engine/base/Log.h"

void uiMain::OnMessageBoxNotify(int notifyId, int index) {
    engine::log("uiMain::OnMessageBoxNotify ");
    m_pending.put({notifyId, index});
}

void uiMain::OnUpdate(float seconds) {
    if (m_pending.take()) {
        engine::log("uiMain::OnUpdate m_nNotifyID >= 0");
        DoOnMessageBoxNotify();
    }
    uiRoot::OnUpdate(seconds);
}

void uiMain::RegisterListener() {
    engine::log("uiMain::RegisterListener ");
}

void uiMain::ReleaseListener() {
    engine::log("uiMain::ReleaseListener ");
}

void uiMain::DoOnMessageBoxNotify() {
    engine::log("enter uiMainEx::OnMessageBoxNotify");
}

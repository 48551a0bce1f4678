#include "runtime/platform/MsgBoxInvoke.h"

#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "runtime/platform/JavaPort.h"

namespace {

constexpr std::string_view kDefaultButton = "确定";

struct ListenerTable {
    std::recursive_mutex mutex;  // a listener may release itself while it is being called
    std::map<int, MsgBoxListern*> listeners;
};

/// Never destroyed: a Java thread may still report, and a scene release its listener, while the process ends.
ListenerTable& table() {
    static ListenerTable& instance = *new ListenerTable;
    return instance;
}

/// The lock is held throughout the call, so that the listener cannot be released under it.
void deliver(int notifyId, int index, auto&& call) {
    engine::log("nNotifyID={},nIndex={}", notifyId, index);
    const std::lock_guard lock(table().mutex);
    const auto entry = table().listeners.find(notifyId);
    if (entry != table().listeners.end() && entry->second) call(*entry->second);
}

}  // namespace

void MsgBoxInvoke::AttachListener(MsgBoxListern* listener, int notifyId) {
    const std::lock_guard lock(table().mutex);
    table().listeners[notifyId] = listener;
}

void MsgBoxInvoke::ReleaseListener(MsgBoxListern* listener) {
    const std::lock_guard lock(table().mutex);
    for (auto& [notifyId, attached] : table().listeners) {
        if (attached == listener) attached = nullptr;
    }
}

void MsgBoxInvoke::SysMessageBox(std::string_view title, std::string_view text, MsgBoxListern* listener,
                                 std::string_view button, int notifyId) {
    AttachListener(listener, notifyId);
    callJava({"SysMessageBox", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
             {title, text, button.empty() ? kDefaultButton : button, notifyId});
}

void MsgBoxInvoke::ButtonClickReturn(int notifyId, int index) {
    deliver(notifyId, index, [&](MsgBoxListern& listener) { listener.OnMessageBoxNotify(notifyId, index); });
}

void MsgBoxInvoke::RechargeResultReturn(int notifyId, int index, std::string_view text) {
    deliver(notifyId, index, [&](MsgBoxListern& listener) { listener.OnRechargeResultNotify(notifyId, index, text); });
}

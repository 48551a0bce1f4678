#pragma once

#include <string_view>

#include "runtime/platform/NotifyIds.h"

/// Hears what the Java side reports. It is called on the Java side's thread, so it only records the report for the
/// next frame.
class MsgBoxListern {
public:
    virtual void OnMessageBoxNotify(int notifyId, int index) = 0;
    virtual void OnRechargeResultNotify(int notifyId, int index, std::string_view text) = 0;

protected:
    ~MsgBoxListern() = default;
};

/// The table of listeners by notify id. Any thread may use it.
class MsgBoxInvoke {
public:
    MsgBoxInvoke() = delete;

    /// Replaces the id's earlier listener.
    static void AttachListener(MsgBoxListern* listener, int notifyId);

    /// Detaches it from every id. Waits for a report that is being delivered, so it may be destroyed afterwards.
    static void ReleaseListener(MsgBoxListern* listener);

    /// Shows the platform's own message box, whose answer goes to `listener`.
    static void SysMessageBox(std::string_view title, std::string_view text, MsgBoxListern* listener,
                              std::string_view button, int notifyId);

    // The Java side's reports. One for an id without a listener is dropped.
    static void ButtonClickReturn(int notifyId, int index);
    static void RechargeResultReturn(int notifyId, int index, std::string_view text);
};

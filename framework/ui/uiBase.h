#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/Handover.h"
#include "framework/ui/uiRoot.h"
#include "runtime/platform/MsgBoxInvoke.h"

/// The lobby's side of the two kinds of UI root. It listens to the Java side while its scene is entered, handles each
/// report in the next frame, and leads through updates, whose boxes are the subclass's to draw.
class uiBase : public uiRoot, public MsgBoxListern {
public:
    void BeforeSceneEnter() override { RegisterListener(); }
    void BeforeSceneExit() override { ReleaseListener(); }

    // These two run on the Java side's thread.
    void OnMessageBoxNotify(int notifyId, int index) override { m_pending.put({notifyId, index}); }
    void OnRechargeResultNotify(int /*notifyId*/, int /*result*/, std::string_view /*text*/) override {}

    /// Whether the device has a network. When it has none, `showBox` has that said in a message box.
    bool CheckConnection(bool showBox);

    /// Offers a full update, or else a sub-package. The automatic check runs once; only a manual one says that there
    /// is nothing new.
    void CheckUpdate(bool manual);
    /// Offers sub-package 0 or 1 when it is out of date; when 0 is not, it goes on to 1.
    void CheckSubUpdate(int sub);
    /// Has the Java side fetch the next pending version of the sub-package on offer, if there is one.
    void DownloadSubUpdate() const;

    /// Whether the full update on offer may be declined.
    bool isUpdateOptional() const { return m_bUpdateOptional; }
    int subUpdateIndex() const { return m_iSubUpdateIndex; }

    virtual void ShowMessageBox(bool /*show*/, std::string_view /*text*/) {}
    virtual void ShowUpdateMessageBox(bool show, bool required);
    virtual void ShowUpdateProgressBox(bool show, int percent);
    virtual void ShowSubUpdateBox(int sub, int sizeKB, bool required);
    virtual void ShowSubProgressBox(bool show, int percent);
    virtual void ShowSubInstallBox();
    virtual void ShowSubLoading(bool show);
    virtual void ShowSubRestartTips(bool show);
    void ShowSoUpdateMessageBox(bool show, int sizeKB);

protected:
    void OnUpdate(float seconds) override;

    virtual void RegisterListener();
    virtual void ReleaseListener();

    /// Handles a report on the engine's thread. An override ends by calling this one.
    virtual void DoOnMessageBoxNotify(int notifyId, int index);

private:
    void onPackageProgress(int progress);
    void onSubPackageProgress(int progress);
    void onSubPackageInstalled();

    Handover<Notification> m_pending;

    std::string m_strLobbyVersion;
    bool m_bUpdateOptional = false;
    int m_iSubUpdateIndex = 0;
    std::vector<int> m_vSubUpdateVersions;  ///< still to be installed, oldest first
};

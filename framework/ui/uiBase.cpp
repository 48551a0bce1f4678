#include "framework/ui/uiBase.h"

#include "engine/base/Log.h"
#include "framework/ui/UpdatePlan.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/GetFormatString.h"

namespace {

constexpr NotifyId kListenedIds[] = {
    QX_NOTIFY_ID_PACKAGE_UPDATE, QX_NOTIFY_ID_WEB_PAGE, QX_NOTIFY_ID_CHECK_UPDATE, QX_NOTIFY_ID_SUB_UPDATE,
    QX_NOTIFY_ID_BACK_KEY,       QX_NOTIFY_ID_WX,       QX_NOTIFY_ID_PHOTO,        QX_NOTIFY_ID_NO_WECHAT,
    QX_NOTIFY_ID_NO_QQ,          QX_NOTIFY_ID_NO_WEIBO, QX_NOTIFY_ID_RECHARGE,
};

}  // namespace

void uiBase::RegisterListener() {
    engine::log("uiBase::RegisterListener ");
    for (NotifyId id : kListenedIds) MsgBoxInvoke::AttachListener(this, id);
}

void uiBase::ReleaseListener() {
    MsgBoxInvoke::ReleaseListener(this);
}

void uiBase::OnUpdate(float /*seconds*/) {
    if (const auto report = m_pending.take(); report && report->id >= 0)
        DoOnMessageBoxNotify(report->id, report->index);
}

void uiBase::DoOnMessageBoxNotify(int notifyId, int index) {
    switch (notifyId) {
        case QX_NOTIFY_ID_PACKAGE_UPDATE: return onPackageProgress(index);
        case QX_NOTIFY_ID_SUB_UPDATE: return onSubPackageProgress(index);
        case QX_NOTIFY_ID_CHECK_UPDATE: return CheckUpdate(false);
    }
}

bool uiBase::CheckConnection(bool showBox) {
    if (SysFunc::GetCurNet().connected()) return true;

    engine::log("CheckConnection netType==0");
    if (showBox) ShowMessageBox(true, "请检查您的网络连接是否可用。");
    return false;
}

void uiBase::CheckUpdate(bool manual) {
    if (!m_strLobbyVersion.empty() && !manual) return;

    m_strLobbyVersion = SysFunc::GetLobbyVersion();
    SysFunc::PrintLog(GetFormatString("version=%s", m_strLobbyVersion));
    const FullUpdate update = decideFullUpdate(m_strLobbyVersion);
    if (update == FullUpdate::Unknown) return;

    if (update != FullUpdate::None) {
        m_bUpdateOptional = update == FullUpdate::Optional;
        ShowUpdateMessageBox(true, !m_bUpdateOptional);
    } else if (manual) {
        ShowMessageBox(true, "您已经在使用我们的最新版本了。");
    } else {
        m_vSubUpdateVersions.clear();
        for (int sub : {kLibraryPackage, kResourcePackage}) {
            const std::string key = stored::subPackageVersion(sub);
            if (SysFunc::LoadIntData(key) < 0) SysFunc::SaveIntData(key, 0);
        }
        CheckSubUpdate(kLibraryPackage);
    }
}

void uiBase::CheckSubUpdate(int sub) {
    // Versions left over from a declined offer belong to the other sub-package.
    m_vSubUpdateVersions.clear();
    m_iSubUpdateIndex = sub;
    const std::string info = SysFunc::GetSubUpdateInfo(sub);
    SysFunc::PrintLog(GetFormatString("=====subInfo==>%s\n", info));

    const std::optional<SubPackageVersion> newest = parseSubPackageVersion(info);
    if (!newest && !info.empty()) return;

    const int installed = newest ? SysFunc::LoadIntData(stored::subPackageVersion(sub)) : 0;
    if (!newest || installed >= newest->version) {
        if (sub == kLibraryPackage) CheckSubUpdate(kResourcePackage);
    } else if (sub == kLibraryPackage || sub == kResourcePackage) {
        const std::string history = sub == kLibraryPackage ? SysFunc::GetLobbyRecordInfo() : "";
        const SubUpdatePlan plan = planSubUpdate(installed, *newest, history);
        m_vSubUpdateVersions = plan.versions;
        ShowSubUpdateBox(sub, plan.sizeKB, plan.required);
    }
}

void uiBase::DownloadSubUpdate() const {
    if (m_vSubUpdateVersions.empty()) return;

    const int number = m_iSubUpdateIndex + 1;
    SysFunc::InstallSo(m_iSubUpdateIndex == kResourcePackage
                           ? std::to_string(number)
                           : GetFormatString("%d_%d", number, m_vSubUpdateVersions.front()));
}

void uiBase::onPackageProgress(int progress) {
    engine::log("enter SceneBaseEx::OnMessageBoxNotify nNotifyID == 999");
    const bool over = progress == kUpdateDownloaded || progress == kUpdateAborted || progress == kUpdateFailed;
    ShowUpdateProgressBox(!over, over ? 0 : progress);
    if (progress == kUpdateFailed) ShowSubProgressBox(false, 0);
}

void uiBase::onSubPackageProgress(int progress) {
    engine::log("enter SceneBaseEx::OnMessageBoxNotify nNotifyID == 990");
    switch (progress) {
        case kUpdateFailed:
        case kUpdateAborted: return ShowSubProgressBox(false, 0);
        case kUpdateDownloaded:
            // Only the last version of a chain waits for the player.
            if (m_vSubUpdateVersions.size() > 1) return SysFunc::InstallZip(m_iSubUpdateIndex);
            ShowSubProgressBox(false, 0);
            return ShowSubInstallBox();
        case kUpdateInstalled: return onSubPackageInstalled();
        default: return ShowSubProgressBox(true, progress);
    }
}

void uiBase::onSubPackageInstalled() {
    if (!m_vSubUpdateVersions.empty()) {
        SysFunc::SaveIntData(stored::subPackageVersion(m_iSubUpdateIndex), m_vSubUpdateVersions.front());
        m_vSubUpdateVersions.erase(m_vSubUpdateVersions.begin());
    }
    if (!m_vSubUpdateVersions.empty()) return DownloadSubUpdate();

    ShowSubLoading(false);
    if (m_iSubUpdateIndex == kLibraryPackage) ShowSubRestartTips(true);
}

void uiBase::ShowUpdateMessageBox(bool, bool) {
    engine::log("uiBase::ShowUpdateMessageBox");
}

void uiBase::ShowUpdateProgressBox(bool, int) {
    engine::log("uiBase::ShowUpdateProgressBox");
}

void uiBase::ShowSubUpdateBox(int, int, bool) {
    engine::log("uiBase::ShowSubUpdateBox");
}

void uiBase::ShowSubProgressBox(bool, int) {
    engine::log("uiBase::ShowSubProgressBox");
}

void uiBase::ShowSubInstallBox() {
    engine::log("uiBase::ShowSubInstallBox");
}

void uiBase::ShowSubLoading(bool) {
    engine::log("uiBase::ShowSubLoading");
}

void uiBase::ShowSubRestartTips(bool) {
    engine::log("uiBase::ShowSubRestartTips");
}

void uiBase::ShowSoUpdateMessageBox(bool, int) {
    engine::log("uiBase::ShowSoUpdateMessageBox");
}

#pragma once

/// What a report from the Java side is about. Each comes with an index, whose meaning depends on the id.
enum NotifyId : int {
    QX_NOTIFY_ID_NONE = -1,
    QX_NOTIFY_ID_EXIT = 2,             ///< index 0 confirms that the application is to end
    QX_NOTIFY_ID_NO_WEIBO = 889,       ///< `kIndexNoWeibo`
    QX_NOTIFY_ID_RECHARGE = 988,       ///< a `PayResult`, through `OnRechargeResultNotify`
    QX_NOTIFY_ID_PHOTO = 989,          ///< `kIndexSucceeded` when a photo was chosen
    QX_NOTIFY_ID_SUB_UPDATE = 990,     ///< a percentage or an `UpdateProgress`
    QX_NOTIFY_ID_NO_QQ = 991,          ///< `kIndexNoQQ`
    QX_NOTIFY_ID_NO_WECHAT = 992,      ///< `kIndexNoWeChat`
    QX_NOTIFY_ID_CHECK_CODE = 993,     ///< `kIndexSucceeded` or `kIndexFailed`
    QX_NOTIFY_ID_SEND_CODE = 994,      ///< `kIndexSucceeded` or `kIndexFailed`
    QX_NOTIFY_ID_WX = 995,             ///< a share finished
    QX_NOTIFY_ID_CHECK_UPDATE = 996,   ///< the version information has arrived
    QX_NOTIFY_ID_WEB_PAGE = 997,       ///< the web view followed a link; `kIndexFailed`: no page could be opened
    QX_NOTIFY_ID_BACK_KEY = 998,       ///< the back key was pressed
    QX_NOTIFY_ID_PACKAGE_UPDATE = 999  ///< a percentage or an `UpdateProgress`
};

inline constexpr int kIndexSucceeded = 1;
inline constexpr int kIndexFailed = 2;

inline constexpr int kIndexNoWeChat = 1;
inline constexpr int kIndexNoQQ = 2;
inline constexpr int kIndexNoWeibo = 3;

enum UpdateProgress : int { kUpdateFailed = -1, kUpdateDownloaded = 101, kUpdateAborted = 102, kUpdateInstalled = 103 };

enum PayResult : int { kPaySucceeded = 0, kPayFailed = 1, kPayCancelled = 2, kPayUnavailable = 3 };

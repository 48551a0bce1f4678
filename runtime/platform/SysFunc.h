#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"

struct NetState {
    int type = 0;  ///< 0 is no network
    int subtype = 0;
    int strength = 0;

    bool connected() const { return type != 0; }
};

/// Local date and time; months and days count from 1.
struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// What the device and the hosting application do for the client. Texts are UTF-8. When there is no Java side or
/// a call fails, nothing happens and the answer is zero or empty.
class SysFunc {
public:
    SysFunc() = delete;

    // Stored values; the keys are in StoredKeys.h.
    /// An empty value leaves the stored one as it is.
    static void SaveStringData(std::string_view key, std::string_view value);
    static std::string LoadStringData(std::string_view key, std::string_view whenAbsent = {});
    static void SaveIntData(std::string_view key, int value);
    static int LoadIntData(std::string_view key);
    static void RemoveData(std::string_view key);

    // The device
    static NetState GetCurNet();
    static CalendarTime GetCurCalendar();
    static std::string GetUniqueIdentifier();
    static void QuakeOneTime();
    static void StartApp(std::string_view package, std::string_view activity);
    static void WebViewGoBack();
    static void ShowPhotoDialog(std::string_view targetPath);
    static std::string GetPhotoPath();
    static int GetScreenWidth();
    static int GetScreenHeight();
    static void PrintLog(std::string_view text);

    // The installation
    /// "host|port"
    static std::string GetLoginIP();
    static std::string GetRoomConfig();
    static std::string GetChannel();
    static std::string GetFunction();

    // Updates
    /// "major|minor"
    static std::string GetLobbyVersion();
    static std::string GetUpdateData(int index);
    static std::string GetSubUpdateInfo(int subPackage);
    static std::string GetLobbyRecordInfo();
    static void BeginUpdate();
    static void AbortUpdate();
    static void InstallSo(std::string_view path);
    static void InstallZip(int subPackage);

    // Providers; they answer through the notify ids of NotifyIds.h.
    static void SendShare(std::string_view title, std::string_view text, std::string_view link,
                          std::string_view picture, int kind);
    static void PingRecharge(std::string_view order, std::string_view payText, std::string_view channel,
                             std::string_view subject, int price);
    static void MsgRecharge(std::string_view order, std::string_view payText, std::string_view smsText);
    static void SendValideCode(std::string_view phone);
    static void IsValideCode(std::string_view phone, std::string_view code);

    // Analytics
    static void UMengOnPageStart(std::string_view page);
    static void UMengOnPageEnd(std::string_view page);
    static void UMengOnEvent(std::string_view event);

    // The servers speak gb2312. These need no Java side. A text is read up to its first NUL; one that cannot be
    // converted, or comes out longer than `kLongestText`, gives "". The result is then cut, between characters, to
    // `most` bytes.
    static constexpr std::size_t kLongestText = 2047;
    static constexpr std::size_t kShortText = 127;
    static std::string GB_18030_2000ToUTF_8(std::string_view text, std::size_t most = kLongestText);
    static std::string UTF_8ToGB_18030_2000(std::string_view text, std::size_t most = kLongestText);
};

/// The conversion of a name or a line at a table.
inline std::string GB_18030_2000ToUTF_8(std::string_view text) {
    return SysFunc::GB_18030_2000ToUTF_8(text, SysFunc::kShortText);
}

/// Monotonic milliseconds that wrap at 32 bits: compare readings by their unsigned difference.
inline std::uint32_t GetTickCount() {
    return engine::tickCount();
}

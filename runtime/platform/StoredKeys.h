#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/util/GetFormatString.h"

/// The keys of the values that the Java side keeps between runs. Values are texts unless marked "int".
namespace stored {

inline constexpr std::string_view kUserId = "userid";    // int
inline constexpr std::string_view kChairId = "chairid";  // int
inline constexpr std::string_view kLoginHost = "LOGIN_IP";
inline constexpr std::string_view kLoginPort = "LOGIN_PORT";  // int
inline constexpr std::string_view kAccount = "KW_DATA_CUR_NAME";
inline constexpr std::string_view kPasswordMd5 = "KW_DATA_CUR_KEY";
inline constexpr std::string_view kBalance = "KW_DATA_CUR_GAMERICH";
inline constexpr std::string_view kTypeScore = "KW_DATA_CUR_TYPESCORE";
inline constexpr std::string_view kEnterRoom = "KW_ENTER_ROOM";

inline constexpr std::string_view kHaveMusic = "QXHaveMusic";  // int: 1 at a table, 0 in the lobby
inline constexpr std::string_view kMusicVolume = "KW_DATA_MUSIC";
inline constexpr std::string_view kEffectVolume = "KW_DATA_EFFECT";
inline constexpr std::string_view kAnimate = "KW_DATA_ANIMATE";
inline constexpr std::string_view kAutoStart = "KW_DATA_AUTO_START";
inline constexpr std::string_view kSoundOff = "KW_QX_MUSIC_OFF";
inline constexpr std::string_view kSaveBattery = "KW_DATA_LESS_ELEC";
inline constexpr std::string_view kVibrate = "KW_DATA_QUAKE_ALARM";

/// What four of those read as until they are first written.
inline constexpr std::string_view kDefaultMusicVolume = "33";
inline constexpr std::string_view kDefaultEffectVolume = "100";
inline constexpr std::string_view kDefaultAnimate = "1";
inline constexpr std::string_view kDefaultAutoStart = "0";

inline constexpr std::string_view kReadNotices = "NOTICE_READ_IDS";
inline constexpr std::string_view kPopNoticeDate = "KW_QX_POPNOTICE_DATE";  // int: yyyymmdd

/// Sign-in and share-task state is kept for each user: see `ofUser`.
inline constexpr std::string_view kSignIn = "KW_QX_SIGNIN";
inline constexpr std::string_view kLastSignIn = "KW_QX_LAST_SIGNIN";
inline constexpr std::string_view kShareMoments = "KW_QX_WX_Q";
inline constexpr std::string_view kShareWeChatFriend = "KW_QX_WX_Y";
inline constexpr std::string_view kShareQQFriend = "KW_QX_QQ_Y";
inline constexpr std::string_view kShareQQZone = "KW_QX_QQ_Z";
inline constexpr std::string_view kLastShareMoments = "KW_QX_LAST_WX_Q";
inline constexpr std::string_view kLastShareWeChatFriend = "KW_QX_LAST_WX_Y";
inline constexpr std::string_view kLastShareQQFriend = "KW_QX_LAST_QQ_Y";
inline constexpr std::string_view kLastShareQQZone = "KW_QX_LAST_QQ_Z";

inline std::string ofUser(std::string_view key, std::int64_t userId) {
    return GetFormatString("%s_%ld", key, userId);
}

/// int: the installed version of a sub-package.
inline std::string subPackageVersion(int index) {
    return GetFormatString("SUB_VER_SO_%d", index);
}

}  // namespace stored

#pragma once

// Main 4: creating, changing and recovering an account, and the real-name check.

#include "runtime/util/Record.h"

/// A gender as these requests carry it.
enum class WireGender : std::uint16_t { kUnchanged = 0, kFemale = '0', kMale = '1' };

/// An empty text leaves that value as it is.
struct CMD_GP_ModifyUserInfoReq {
    static constexpr std::uint16_t kSub = 105;

    WireGender gender{};
    FixedText<32> nickname;
    FixedText<32> newAccount;
    FixedText<32> account;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.gender, self.nickname, self.newAccount, self.account);
    }
};
static_assert(wireSize<CMD_GP_ModifyUserInfoReq> == 98);

struct CMD_GP_ModifyUserInfoRep {
    static constexpr std::uint16_t kSub = 106;

    std::int16_t result = 0;  ///< 0 on success
    FixedText<32> account;
    FixedText<128> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.account, self.message); }
};
static_assert(wireSize<CMD_GP_ModifyUserInfoRep> == 162);

/// Is this account name or phone number still free?
struct CMD_GP_CheckUserIDReq {
    static constexpr std::uint16_t kSub = 107;

    FixedText<32> account;

    static constexpr void fields(auto& self, auto&& io) { io(self.account); }
};
static_assert(wireSize<CMD_GP_CheckUserIDReq> == 32);

struct CMD_GP_CheckUserIDRep {
    static constexpr std::uint16_t kSub = 108;

    std::int16_t result = 0;  ///< 0 when free
    FixedText<32> account;
    FixedText<64> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.account, self.message); }
};
static_assert(wireSize<CMD_GP_CheckUserIDRep> == 98);

struct CMD_GP_CheckNickNameReq {
    static constexpr std::uint16_t kSub = 109;

    FixedText<32> nickname;

    static constexpr void fields(auto& self, auto&& io) { io(self.nickname); }
};
static_assert(wireSize<CMD_GP_CheckNickNameReq> == 32);

struct CMD_GP_CheckNickNameRep {
    static constexpr std::uint16_t kSub = 110;

    std::int16_t result = 0;  ///< 0 when free
    FixedText<32> nickname;
    FixedText<64> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.nickname, self.message); }
};
static_assert(wireSize<CMD_GP_CheckNickNameRep> == 98);

struct CMD_GP_RegisterReq {
    static constexpr std::uint16_t kSub = 111;

    WireGender gender{};
    FixedText<32> account;
    FixedText<32> nickname;
    FixedText<33> passwordMd5;
    FixedText<33> deviceId;
    FixedText<32> phone;  ///< the account again when registering by phone, else empty

    static constexpr void fields(auto& self, auto&& io) {
        io(self.gender, self.account, self.nickname, self.passwordMd5, self.deviceId, self.phone);
    }
};
static_assert(wireSize<CMD_GP_RegisterReq> == 164);

struct CMD_GP_RegisterRep {
    static constexpr std::uint16_t kSub = 112;

    std::int16_t result = 0;  ///< 0 on success
    FixedText<32> account;
    FixedText<64> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.account, self.message); }
};
static_assert(wireSize<CMD_GP_RegisterRep> == 98);

/// Upgrades a guest account: binds a phone to it and gives it a nickname and a password.
struct CMD_GP_UpdatePhoneReq {
    static constexpr std::uint16_t kSub = 113;

    WireGender gender{};
    FixedText<32> account;
    FixedText<32> phone;
    FixedText<32> nickname;
    FixedText<33> passwordMd5;
    FixedText<33> deviceId;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.gender, self.account, self.phone, self.nickname, self.passwordMd5, self.deviceId);
    }
};
static_assert(wireSize<CMD_GP_UpdatePhoneReq> == 164);

struct CMD_GP_UpdatePhoneRep {
    static constexpr std::uint16_t kSub = 114;

    std::int16_t result = 0;  ///< 0 on success
    FixedText<32> account;
    FixedText<128> message;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.account, self.message); }
};
static_assert(wireSize<CMD_GP_UpdatePhoneRep> == 162);

struct CMD_GP_ResetPasswordReq {
    static constexpr std::uint16_t kSub = 115;

    std::uint32_t userId = 0;
    FixedText<32> account;
    FixedText<33> passwordMd5;
    FixedText<32> smsCode;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.userId, self.account, self.passwordMd5, self.smsCode);
    }
};
static_assert(wireSize<CMD_GP_ResetPasswordReq> == 101);

struct CMD_GP_ResetPasswordRep {
    static constexpr std::uint16_t kSub = 116;

    std::int16_t result = 0;  ///< 0 on success
    FixedText<128> message;
    FixedText<32> account;

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.message, self.account); }
};
static_assert(wireSize<CMD_GP_ResetPasswordRep> == 162);

struct CMD_GP_UserInfoReq {
    static constexpr std::uint16_t kSub = 117;

    FixedText<32> account;

    static constexpr void fields(auto& self, auto&& io) { io(unused<4>, self.account); }
};
static_assert(wireSize<CMD_GP_UserInfoReq> == 36);

struct CMD_GP_UserInfoRep {
    static constexpr std::uint16_t kSub = 118;

    std::int16_t result = 0;  ///< 0 on success
    FixedText<32> account;    ///< the "userid" that the player logs in with
    FixedText<32> nickname;
    FixedText<32> phone;  ///< empty when none is bound

    static constexpr void fields(auto& self, auto&& io) {
        io(self.result, unused<6>, self.account, self.nickname, self.phone, unused<128>);
    }
};
static_assert(wireSize<CMD_GP_UserInfoRep> == 232);

struct CMD_GP_UserInfoIDCARDReq {
    static constexpr std::uint16_t kSub = 310;

    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId); }
};
static_assert(wireSize<CMD_GP_UserInfoIDCARDReq> == 4);

struct CMD_GP_UserInfoIDCARDRep {
    static constexpr std::uint16_t kSub = 311;

    std::uint32_t userId = 0;
    FixedText<128> legalName;  ///< empty until the user is verified

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.legalName); }
};
static_assert(wireSize<CMD_GP_UserInfoIDCARDRep> == 132);

struct CMD_GP_UserAuthenticationReq {
    static constexpr std::uint16_t kSub = 312;

    std::uint32_t userId = 0;
    FixedText<32> legalName;
    FixedText<32> idNumber;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.legalName, self.idNumber); }
};
static_assert(wireSize<CMD_GP_UserAuthenticationReq> == 68);

struct CMD_GP_UserAuthenticationRep {
    static constexpr std::uint16_t kSub = 313;

    std::uint32_t userId = 0;
    std::int16_t result = 0;  ///< 0 on success

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.result); }
};
static_assert(wireSize<CMD_GP_UserAuthenticationRep> == 6);

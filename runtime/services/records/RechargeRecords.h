#pragma once

// Main 4: the recharge shop, where packages of beans cost money. Prices are in fen.

#include "runtime/util/Record.h"

/// Asks for the packages: one reply for each row, then an end reply.
struct CMD_GP_UserMallProductReq {
    static constexpr std::uint16_t kSub = 360;
    static constexpr std::uint32_t kVersion = 1;

    std::uint32_t userId = 0;
    std::uint32_t version = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.version); }
};
static_assert(wireSize<CMD_GP_UserMallProductReq> == 8);

struct CMD_GP_UserMallProductResp_V2 {
    static constexpr std::uint16_t kSub = 361;

    std::uint32_t productId = 0;
    std::uint32_t price = 0;
    std::uint8_t badge = 0;  ///< 0 none, 1 best value, 2 best seller, 3 recommended
    FixedText<32> name;
    FixedText<32> gift;  ///< empty when there is none
    FixedText<128> imageUrl;

    static constexpr void fields(auto& self, auto&& io) {
        io(unused<4>, self.productId, self.price, self.badge, self.name, self.gift, self.imageUrl, unused<64>);
    }
};
static_assert(wireSize<CMD_GP_UserMallProductResp_V2> == 269);

struct CMD_GP_UserMallProductFinish {
    static constexpr std::uint16_t kSub = 319;

    std::uint32_t rows = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.rows); }
};
static_assert(wireSize<CMD_GP_UserMallProductFinish> == 4);

struct CMD_GP_UserOrderReq {
    static constexpr std::uint16_t kSub = 320;

    std::uint32_t userId = 0;
    std::uint32_t productId = 0;
    FixedText<10> payChannel;  ///< "duanxin", "zhifubao", "weixin" or "yinlian"

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.productId, self.payChannel); }
};
static_assert(wireSize<CMD_GP_UserOrderReq> == 18);

struct CMD_GP_UserOrderRep {
    static constexpr std::uint16_t kSub = 321;

    std::int16_t outcome = 0;  ///< unlike a result, 0 is the failure
    std::int32_t price = 0;
    FixedText<20> orderNumber;
    FixedText<128> payText;
    FixedText<32> subject;
    FixedText<20> smsText;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.outcome, self.price, self.orderNumber, self.payText, self.subject, self.smsText);
    }
    bool succeeded() const { return outcome != 0; }
};
static_assert(wireSize<CMD_GP_UserOrderRep> == 206);

struct CMD_GP_UserCancelOrderReq {
    static constexpr std::uint16_t kSub = 322;

    FixedText<20> orderNumber;

    static constexpr void fields(auto& self, auto&& io) { io(self.orderNumber); }
};
static_assert(wireSize<CMD_GP_UserCancelOrderReq> == 20);

struct CMD_GP_UserCancelOrderRep {
    static constexpr std::uint16_t kSub = 323;

    std::int16_t result = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.result); }
};
static_assert(wireSize<CMD_GP_UserCancelOrderRep> == 2);

/// Arrives unasked, once the server has heard of the payment.
struct CMD_GP_UserRechargeResult {
    static constexpr std::uint16_t kSub = 325;

    std::int32_t result = 0;  ///< 0 on success
    std::uint32_t productId = 0;
    std::uint32_t beans = 0;  ///< the new balance

    static constexpr void fields(auto& self, auto&& io) { io(self.result, self.productId, self.beans); }
};
static_assert(wireSize<CMD_GP_UserRechargeResult> == 12);

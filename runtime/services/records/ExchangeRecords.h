/*
 * Lays out the messages for reading the bean balance, listing goods, buying one and paging through
 * past purchases. A productId from a listed row goes back in the purchase request. Two generations
 * of row and purchase reply stand side by side under different kSub numbers, so a receiver must
 * pick the type by number before it reads a byte. The static_asserts keep both layouts fixed.
 */
#pragma once

// Main 4: the exchange shop, where goods cost gold beans. A list is one reply for each row, then an end reply.

#include "runtime/util/Record.h"

/// Asks for the gold beans; a phone that is not empty is bound for prizes as well.
struct CMD_GP_UserExchangeInfoReq {
    static constexpr std::uint16_t kSub = 301;

    std::uint32_t userId = 0;
    FixedText<64> phone;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.phone); }
};
static_assert(wireSize<CMD_GP_UserExchangeInfoReq> == 68);

struct CMD_GP_UserExchangeInfoRep {
    static constexpr std::uint16_t kSub = 300;

    std::uint32_t goldBeans = 0;
    FixedText<64> phone;

    // The 2 skipped bytes put phone at 6, while in the request it starts at 4.
    static constexpr void fields(auto& self, auto&& io) { io(self.goldBeans, unused<2>, self.phone); }
};
static_assert(wireSize<CMD_GP_UserExchangeInfoRep> == 70);

struct CMD_GP_UserExchangeProductReq {
    static constexpr std::uint16_t kSub = 340;

    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId); }
};
static_assert(wireSize<CMD_GP_UserExchangeProductReq> == 4);

/// The row that older servers send.
struct CMD_GP_UserExchangeProduct {
    static constexpr std::uint16_t kSub = 302;

    std::uint32_t productId = 0;
    std::uint32_t price = 0;  ///< in gold beans
    std::uint32_t stock = 0;
    FixedText<64> name;
    FixedText<128> imageUrl;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.productId, self.price, self.stock, self.name, self.imageUrl);
    }
};
static_assert(wireSize<CMD_GP_UserExchangeProduct> == 204);

struct CMD_GP_UserExchangeProduct_V2 {
    static constexpr std::uint16_t kSub = 341;

    std::uint32_t productId = 0;
    std::uint32_t price = 0;  ///< in gold beans
    std::uint32_t stock = 0;
    // Decides what a purchase leads to, so it matters only to rows of this type; the older row has
    // no such field and can't tell the two cases apart.
    std::uint32_t kind = 0;  ///< 0: the prize is sent later, else it is paid in beans at once
    FixedText<64> name;
    FixedText<128> imageUrl;

    static constexpr void fields(auto& self, auto&& io) {
        // kind goes before the texts, which moves name from 12 in the older row to 16 here.
        // Reading one row as the other would garble both texts, not just lose kind.
        io(self.productId, self.price, self.stock, self.kind, self.name, self.imageUrl);
    }
};
static_assert(wireSize<CMD_GP_UserExchangeProduct_V2> == 208);

struct CMD_GP_UserExchangeProductFinish {
    static constexpr std::uint16_t kSub = 304;

    std::uint32_t rows = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.rows); }
};
static_assert(wireSize<CMD_GP_UserExchangeProductFinish> == 4);

struct CMD_GP_UserExchangeReq {
    static constexpr std::uint16_t kSub = 342;

    std::uint32_t userId = 0;
    std::uint32_t productId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.userId, self.productId); }
};
static_assert(wireSize<CMD_GP_UserExchangeReq> == 8);

/// The reply that older servers send.
struct CMD_GP_UserExchangeRep {
    static constexpr std::uint16_t kSub = 305;

    std::int16_t outcome = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.outcome, unused<8>); }
    // Only a positive outcome is a success: 1 passes, 0 and -1 fail. This is the reverse of the
    // result fields in other records, where 0 is the success, so don't compare outcome with 0 in
    // their manner.
    bool succeeded() const { return outcome > 0; }
};
static_assert(wireSize<CMD_GP_UserExchangeRep> == 10);

struct CMD_GP_UserExchangeRep_V2 {
    static constexpr std::uint16_t kSub = 343;

    std::int16_t outcome = 0;
    // Replaces the balance, unlike the beans of a lucky draw, which are added to it. The older
    // reply carries no balance, so after it the new amount has to be learned some other way, such
    // as with CMD_GP_UserExchangeInfoReq.
    std::uint32_t beans = 0;  ///< the new balance

    // The outcome and the 8 skipped bytes match the older reply, so beans simply follows at 10 and
    // brings the size to 14.
    static constexpr void fields(auto& self, auto&& io) { io(self.outcome, unused<8>, self.beans); }
    bool succeeded() const { return outcome > 0; }
};
static_assert(wireSize<CMD_GP_UserExchangeRep_V2> == 14);

struct CMD_GP_UserExchangeRecordReq {
    static constexpr std::uint16_t kSub = 308;

    std::uint32_t page = 0;  ///< from 1
    std::uint32_t userId = 0;

    static constexpr void fields(auto& self, auto&& io) { io(self.page, self.userId); }
};
static_assert(wireSize<CMD_GP_UserExchangeRecordReq> == 8);

struct CMD_GP_UserExchangeRecord {
    static constexpr std::uint16_t kSub = 307;

    FixedText<32> product;
    FixedText<32> status;
    FixedText<32> time;
    std::uint32_t quantity = 0;
    // Repeated in the rows and absent from the end reply, so an empty page gives no total.
    std::uint32_t totalRows = 0;

    static constexpr void fields(auto& self, auto&& io) {
        io(self.product, self.status, self.time, self.quantity, self.totalRows, unused<4>);
    }
};
static_assert(wireSize<CMD_GP_UserExchangeRecord> == 108);

struct CMD_GP_UserExchangeRecordFinish {
    static constexpr std::uint16_t kSub = 309;

    std::uint32_t pageRows = 0;

    // pageRows counts the rows of this page, not of the whole history.
    static constexpr void fields(auto& self, auto&& io) { io(self.pageRows, unused<4>); }
};
static_assert(wireSize<CMD_GP_UserExchangeRecordFinish> == 8);

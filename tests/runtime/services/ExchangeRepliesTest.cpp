/*
 * Feeds server replies to the shop code byte by byte and compares what its listener hears. Each
 * override notes its own name and the decoded fields, and take returns the lines noted since the
 * last call. The script runs in order on one connection, because rows of a list are collected
 * silently and handed over only when the closing reply arrives. An entry for a closing reply
 * therefore depends on the rows above it.
 */
#include "tests/runtime/services/ServiceFixture.h"

namespace {

struct Listener : IExchange, Transcript {
    // The function's own name goes into the transcript, so a reply sent to the wrong operation
    // shows as a different line.
    void OnRespSignIn(const st_SignIn& r) override { note(__func__, r.days, r.success, r.beans); }
    void OnRespGetAward(const st_GetAward& r) override { note(__func__, r.awardId, r.beans, r.result); }
    void OnRespExchangeInfo(const CMD_GP_UserExchangeInfoRep& r) override { note(__func__, r.goldBeans, r.phone); }
    void OnRespExchange(const CMD_GP_UserExchangeRep& r) override { note(__func__, r.succeeded()); }
    void OnRespExchange_V2(const CMD_GP_UserExchangeRep_V2& r) override { note(__func__, r.succeeded(), r.beans); }
    void OnRespOrderProduct(const st_orderProductInfo& r) override {
        note(__func__, r.succeeded(), r.price, r.orderNumber, r.payText, r.subject, r.smsText);
    }
    void OnRespRechargeResult(const CMD_GP_UserRechargeResult& r) override {
        note(__func__, r.result, r.productId, r.beans);
    }
    void OnRespCancelOrderResult(const CMD_GP_UserCancelOrderRep& r) override { note(__func__, r.result); }

    // Each list is asked for again before it is read: that must empty the next list, not this one.
    void OnRespExchangeProduct(int result, const std::vector<st_ShopProduct>& rows) override {
        // The nested request starts a new collection while rows is still in use, so rows must not
        // refer to the list that the request empties.
        CExchange::sharedCExchange()->UserExchangeProduct(7);
        note(__func__, result);
        for (const auto& row : rows) note(row.productId, row.price, row.stock, row.kind, row.name, row.imageUrl);
    }
    void OnRespExchangeRecord(int result, const std::vector<st_ShopRecord>& rows) override {
        CExchange::sharedCExchange()->UserExchangeRecord(7, 1);
        note(__func__, result);
        for (const auto& row : rows) note(row.product, row.status, row.time, row.quantity, row.totalRows);
    }
    void OnRespRechargeProduct(int result, const std::vector<st_ShopRechargeProduct>& rows) override {
        CExchange::sharedCExchange()->UserRechargeProduct(7);
        note(__func__, result);
        for (const auto& row : rows) note(row.productId, row.price, row.badge, row.name, row.gift, row.imageUrl);
    }
};

using ExchangeReplies = ServiceFixture;

TEST_F(ExchangeReplies, ReachTheirOperationsAndListsArriveWithTheirEnd) {
    Listener listener;
    // Must come before the script, since the list handlers send requests of their own while
    // replies are being read.
    connect();
    exchange().SetListener(&listener);
    // Text fields have a fixed width whatever they hold. The same order follows two result codes
    // below, which shows that the fields are decoded after a failure as well.
    const Bytes order = Bytes().u32(600).text("a", 20).text("b", 128).text("c", 32).text("d", 20);
    // Success is coded differently by reply. For 343 it is 1, while 0 and 65535, written as -1,
    // mean failure; for 321 it is 65535 that succeeds and 0 that fails. Each reply type therefore
    // needs its own succeeded.
    const struct {
        std::uint16_t sub;
        Bytes payload;
        // Empty for a row, which must not reach the listener by itself. Rows 302 and 341 share one
        // list: 302 lacks the fourth number, so its kind is 0, and the 100-byte row 341 is dropped
        // because a full one has 16 + 64 + 128 = 208 bytes. A closing reply gives result 0 with
        // rows and 1 without, so sending it twice also proves that the list was emptied.
        std::string expected;
    } script[] = {
        {200, Bytes().zeros(8).u16(3).u8(1).u32(4), "OnRespSignIn 3 1 4"},
        {202, Bytes().u32(1).u32(2).u8(99), "OnRespGetAward 1 2 99"},
        {300, Bytes().u32(1).u16(9).text("138", 64), "OnRespExchangeInfo 1 138"},
        {305, Bytes().u16(1).zeros(8), "OnRespExchange true"},
        {343, Bytes().u16(1).zeros(8).u32(5), "OnRespExchange_V2 true 5"},
        {343, Bytes().u16(0).zeros(12), "OnRespExchange_V2 false 0"},
        {343, Bytes().u16(-1).zeros(12), "OnRespExchange_V2 false 0"},
        {321, Bytes().u16(-1).raw(order), "OnRespOrderProduct true 600 a b c d"},
        {321, Bytes().u16(0).raw(order), "OnRespOrderProduct false 600 a b c d"},
        {323, Bytes().u16(2), "OnRespCancelOrderResult 2"},
        {325, Bytes().u32(1).u32(2).u32(3), "OnRespRechargeResult 1 2 3"},

        {302, Bytes().u32(1).u32(2).u32(3).text(kZhangSan, 64).text("a", 128), ""},
        {341, Bytes().u32(4).u32(5).u32(6).u32(7).text("b", 64).text("c", 128), ""},
        {341, Bytes().zeros(100), ""},
        {304, Bytes().u32(2), "OnRespExchangeProduct 0\n1 2 3 0 张三 a\n4 5 6 7 b c"},
        {304, Bytes().u32(2), "OnRespExchangeProduct 1"},

        {307, Bytes().text(kZhangSan, 32).text("a", 32).text("b", 32).u32(1).u32(2).u32(9), ""},
        {309, Bytes().u32(1).u32(9), "OnRespExchangeRecord 0\n张三 a b 1 2"},
        {309, Bytes().u32(1).u32(9), "OnRespExchangeRecord 1"},

        {361, Bytes().u32(9).u32(1).u32(2).u8(3).text("a", 32).text("b", 32).text("c", 192), ""},
        {319, Bytes().u32(1), "OnRespRechargeProduct 0\n1 2 3 a b c"},
        {319, Bytes().u32(1), "OnRespRechargeProduct 1"},
    };
    for (const auto& [sub, payload, expected] : script) {
        // All these replies come under main command 4; only the sub command tells them apart.
        receive(4, sub, payload);
        EXPECT_EQ(listener.take(), expected) << sub;
    }
}

}  // namespace

/*
 * Checks how beans are split between the player and the safe box, first on the bare SafeBox and
 * then through the dialog. The table starts each row from a balance, applies one operation and
 * compares the split and the percentage. In the dialog tests the scripted server supplies the
 * balance, and the request sent and the balance shown after each reply are compared.
 */
#include "lobby/safebox/SafeBox.h"
#include "tests/lobby/ScriptedLobby.h"

namespace {

constexpr std::uint32_t kLargest = 0xFFFFFFFF;

TEST(SafeBox, KeepsTheTotalAndTheReserveWhateverIsDone) {
    struct Case {
        const char* what;
        SafeBox box;
        void (*act)(SafeBox&);
        std::uint32_t carried;
        std::uint32_t deposit;
        float percent;
    };
    // A box is built from carried, deposit and reserve. percent is the deposit's share of what the
    // total holds above the reserve, capped at 100: in the first row 15000 of 20000 - 5000. In the
    // last row 0 percent cannot be reached, because carried is already at the 32-bit limit, so
    // half stays deposited.
    const Case cases[] = {
        {"a step stops at the reserve", {10000, 10000, 5000}, [](SafeBox& b) { b.save(10000); }, 5000, 15000, 100},
        {"nothing is saved below it", {3000, 8000, 5000}, [](SafeBox& b) { b.save(10000); }, 3000, 8000, 100},
        {"a step empties a small deposit", {3000, 8000, 5000}, [](SafeBox& b) { b.takeOut(10000); }, 11000, 0, 0},
        {"carried is raised to the reserve", {9000, 0, 5000}, [](SafeBox& b) { b.setCarried(1); }, 5000, 4000, 100},
        {"a deposit is cut to the spare", {9000, 0, 5000}, [](SafeBox& b) { b.setDeposit(4001); }, 5000, 4000, 100},
        {"the total is the reserve", {3000, 2000, 5000}, [](SafeBox&) {}, 3000, 2000, 100},
        {"the total is below it", {1000, 2000, 5000}, [](SafeBox& b) { b.setPercent(100); }, 3000, 0, 0},
        {"past 31 bits",
         {2'000'000'001, 2'000'000'000, 1},
         [](SafeBox& b) { b.setPercent(75); },
         1'000'000'001,
         3'000'000'000,
         75},
        {"past 32 bits", {kLargest, kLargest, 0}, [](SafeBox& b) { b.setPercent(0); }, kLargest, kLargest, 50},
    };
    // Copied because act changes the box and the table is const.
    for (Case row : cases) {
        SCOPED_TRACE(row.what);
        row.act(row.box);
        EXPECT_EQ(row.box.carried(), row.carried);
        EXPECT_EQ(row.box.deposit(), row.deposit);
        EXPECT_FLOAT_EQ(row.box.percent(), row.percent);
    }
}

class SafeBoxDialog : public ScriptedLobby {
protected:
    void SetUp() override {
        logIn({.beans = 3000});
        // bk sets the reserve that the dialog keeps on the player.
        configure("bk:5000");
    }

    void open(int result, std::uint32_t carried, std::uint32_t deposit) {
        tap("btn_thechest");
        EXPECT_EQ(untilRequest(330), Bytes().u32(kUserId).str());
        reply(331, Bytes().u16(result).u32(kUserId).u32(carried).u32(deposit));
    }
};

TEST_F(SafeBoxDialog, LetsAPlayerWhoOwnsJustTheReserveTakeOut) {
    open(0, 3000, 2000);
    EXPECT_FALSE(enabled("btn_add"));
    EXPECT_FALSE(enabled("inputCashNum/inputCashNum"));
    tap("btn_sub");
    tap("btn_ok_storage");
    // The request holds the balances wanted, not the amount moved: 3000 + 2000 gives 5000 and 0.
    EXPECT_EQ(untilRequest(332), Bytes().u16(2).u32(kUserId).u32(5000).u32(0).str());

    // A refusal and a reply for another user must both leave the balance at 3000.
    reply(333, Bytes().u16(1).u32(kUserId).u32(5000).u32(0));
    reply(333, Bytes().u16(0).u32(kUserId + 1).u32(5000).u32(0));
    EXPECT_EQ(text("beanNum"), "3000");
    reply(333, Bytes().u16(0).u32(kUserId).u32(5000).u32(0));
    EXPECT_EQ(text("beanNum"), "5000");
}

TEST_F(SafeBoxDialog, StaysShutOnARefusalAndClosesQuietlyWithNothingToMove) {
    open(0, 3000, 0);
    tap("btn_ok_storage");
    EXPECT_FALSE(shown("bankchestPanel"));
    EXPECT_EQ(tip(), "");
    EXPECT_THAT(m_loginServer.take(), testing::IsEmpty());

    open(1, 0, 0);
    EXPECT_EQ(tip(), "查询保险箱信息失败。请稍后重试!");
    EXPECT_FALSE(shown("bankchestPanel") || shown("loadingNode"));
}

}  // namespace

/*
 * Plays purchases and exchanges in the lobby against a scripted login server, checking what is
 * shown, what is requested and what is handed to the Java side. The fixture logs in, configures
 * the payment channels, enters the mall and only then sends the packages. A purchase runs from the
 * tapped cell through a channel to request 320, its answer 321, the confirmation and a Java call;
 * its outcome is then read from a new balance or from message 325. The picture tests replace one
 * list by another while a practice server supplies the images.
 */
#include "lobby/lists/ListPictures.h"
#include "runtime/platform/NotifyIds.h"
#include "tests/lobby/ScriptedLobby.h"
#include "tools/practice/PracticeServer.h"

namespace {

using testing::Contains;

class LobbyShop : public ScriptedLobby {
protected:
    // The price is in fen, so 3001 stands for 30.01 yuan. An empty address leaves the package
    // without a picture to fetch.
    struct Package {
        int id;
        int fen;
        std::string address = {};
    };

    void openShop(std::string_view channels, const std::vector<Package>& packages) {
        logIn();
        configure("dx2:" + std::string(channels));
        tap("btn_mall");
        list(packages);
    }

    // Sends one message 361 per package, then 319 with their number. An empty list still sends 319
    // with 0, so the client learns that nothing will come.
    void list(const std::vector<Package>& packages) {
        for (const auto& [id, fen, address] : packages) {
            m_loginServer.send(4, 361,
                               Bytes()
                                   .u32(0)
                                   .u32(id)
                                   .u32(fen)
                                   .u8(id)
                                   .text("pack" + std::to_string(id), 32)
                                   .zeros(32)
                                   .text(address, 128)
                                   .zeros(64));
        }
        reply(319, Bytes().u32(std::ssize(packages)));
    }

    // Leaves the mall and enters it again before sending, so the new list meets cells and pictures
    // kept from the last visit.
    void relist(const std::vector<Package>& packages) {
        tap("btn_back_recharge");
        tap("btn_mall");
        list(packages);
    }

    // The leading 1 marks an order that was granted. The name is 豆 in gb2312 and reaches the Java
    // side as UTF-8.
    void answerOrder(int fen) {
        reply(321, Bytes()
                       .u16(1)
                       .u32(fen)
                       .text("12345678901234567890", 20)
                       .text("pay", 128)
                       .text("\xB6\xB9", 32)
                       .text("sms", 20));
    }

    // Gives the bare file name. Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
    // whole string comes back; a cell without a picture therefore gives "".
    std::string picture(int cell) {
        const std::string file = image("str_" + std::to_string(cell) + "/Image_exchange");
        return file.substr(file.rfind('/') + 1);
    }
};

TEST_F(LobbyShop, SmsIsOfferedUpToThirtyYuanAndTheOthersCloseTheGap) {
    // The prices straddle the limit: 3000 fen still gets the SMS button, 3001 does not. The third
    // channel is 0, which hides Btn_weixin for both.
    openShop("1/1/0/1/0/0", {{1, 3000}, {2, 3001}});
    tap("str_0/Button_bg");
    EXPECT_EQ(node("Btn_yinlian").position(), (engine::Vec2{612, 246}));
    EXPECT_FALSE(shown("Btn_weixin"));
    tap("Button_close_pay");

    tap("str_1/Button_bg");
    EXPECT_EQ(text("howToBuy/productPrice"), "30.01元");
    EXPECT_FALSE(shown("Btn_duanxin"));
    EXPECT_EQ(node("Btn_zhifubao").position(), (engine::Vec2{145, 246}));
}

TEST_F(LobbyShop, ADefaultChannelOrdersAtOnceUnlessItIsOff) {
    // The last number picks the default channel. Here 2 means the second one, zhifubao, which is
    // switched off, so the tap opens neither the choice nor the wait.
    openShop("1/0/1/1/0/2", {{9, 600}});
    tap("str_0/Button_bg");
    EXPECT_FALSE(shown("howToBuy") || shown("subInstallPanel"));

    configure("dx2:1/1/1/1/0/2");
    tap("str_0/Button_bg");
    EXPECT_EQ(untilRequest(320), Bytes().u32(kUserId).u32(9).text("zhifubao", 10).str());
    // As long as a granted order, 2+4+20+128+32+20 = 206 bytes, but its leading 0 refuses it.
    reply(321, Bytes().zeros(206));
    EXPECT_EQ(tip(), "获取订单号失败!");

    // An order number that comes after the wait was given up is not paid.
    tap("str_0/Button_bg");
    untilRequest(320);
    untilGone("rechargePanel/subInstallPanel", 4100);
    EXPECT_EQ(tip(), "您的网络不给力，请稍后再试。");
    answerOrder(600);
    EXPECT_FALSE(shown("ConfirmPlayPanel"));
}

TEST_F(LobbyShop, TheOrderReachesTheProviderOfItsChannel) {
    const std::pair<std::string_view, JavaCall> cases[] = {
        {"Btn_duanxin", {"MsgRecharge", {"12345678901234567890", "pay", "twsms"}}},
        {"Btn_zhifubao", {"PingRecharge", {"12345678901234567890", "pay", "alipay", "豆", 600}}},
        {"Btn_weixin", {"PingRecharge", {"12345678901234567890", "pay", "wx", "豆", 600}}},
        {"Btn_yinlian", {"PingRecharge", {"12345678901234567890", "pay", "upacp", "豆", 600}}},
    };
    // With 0 as the last number there is no default channel, so tapping the package opens the
    // choice that the loop taps through.
    openShop("1/1/1/1/0/0", {{1, 600}});
    tap("str_0/Button_bg");
    for (const auto& [button, call] : cases) {
        tap(button);
        answerOrder(600);
        tap("btn_ConfirmPlay_OK");
        EXPECT_THAT(java().takeCalls(), Contains(call));
        // The loading panel has to go before the next channel's button is tapped.
        untilGone("payloadingpannel");
    }
}

TEST_F(LobbyShop, OnlyAGrownBalanceAfterThePaymentMeansSuccess) {
    openShop("1/1/1/1/0/0", {{1, 600}});
    tap("str_0/Button_bg");
    paid(kPaySucceeded);
    // The balance is still the 20000 it was before the payment, so the reported success alone
    // shows nothing.
    logIn({.beans = 20'000});
    EXPECT_FALSE(shown("Pay_Success"));

    // The reverse case: a reported cancel is overruled because the balance has grown to 80000.
    paid(kPayCancelled);
    logIn({.beans = 80'000});
    EXPECT_FALSE(shown("PayFailed_Repay"));
    EXPECT_TRUE(shown("Pay_Success"));
    EXPECT_EQ(text("text_tip_pay_success"), "本次成功购买pack1");
    EXPECT_EQ(text("lbl_gold_beans"), "80000");
}

TEST_F(LobbyShop, TheServersResultCountsOnlyForTheChosenPackage) {
    openShop("", {{1, 600}, {2, 1200}});
    tap("str_1/Button_bg");
    shot("pay_no_channel");
    // Message 325 holds a result, a package id and a balance. Cell 1 holds package 2, so this
    // result for package 1 must not bring in the 99.
    reply(325, Bytes().u32(0).u32(1).u32(99));
    EXPECT_EQ(text("beanNum"), "20000");
    // The -4 travels as an unsigned 32-bit number and has to be read back as signed to show as -4.
    reply(325, Bytes().u32(-4).u32(2).u32(99));
    EXPECT_EQ(text("text_tip_failed"), "支付失败(-4)!");
    shot("pay_refused");
    tap("btn_payfailed_ok");
    EXPECT_EQ(text("beanNum"), "20000");
}

TEST_F(LobbyShop, RepliesAboutOffersThatAreGoneAreHarmless) {
    openShop("1/1/1/1/0/0", {});
    answerOrder(600);  // that nobody asked for
    EXPECT_FALSE(shown("ConfirmPlayPanel"));
    tap("btn_back_recharge");

    tap("btn_exchange");
    reply(343, Bytes().u16(1).zeros(8).u32(5));
    EXPECT_EQ(text("beanNum"), "20000");
}

TEST_F(LobbyShop, ARefusedExchangeSaysSoAndCreditsNothing) {
    logIn();
    tap("btn_exchange");
    reply(300, Bytes().u32(100).u16(0).text("13812345678", 64));
    // The goods carry id 3, which request 342 must repeat after the user id.
    m_loginServer.send(4, 341, Bytes().u32(3).u32(10).u32(5).u32(1).text("goods", 64).zeros(128));
    reply(304, Bytes().u32(1));
    tap("str_0/Button_bg");
    tap("btn_detail_ok");
    EXPECT_EQ(untilRequest(342), Bytes().u32(kUserId).u32(3).str());

    reply(343, Bytes().u16(0).zeros(8).u32(99));
    EXPECT_EQ(messageBox(), "兑换失败，请稍后再试。");
    EXPECT_FALSE(shown("remindersuccessPanel"));
    EXPECT_EQ(text("beanNum"), "20000");
    EXPECT_THAT(m_loginServer.take(), testing::IsEmpty()) << "nothing to ask for again";
}

TEST_F(LobbyShop, PicturesFollowTheirPackagesFromListToList) {
    practice::PracticeServer web({});
    const auto package = [&web](int id) {
        return Package{id, 100, web.pictureAddress("package_" + std::to_string(id) + ".png")};
    };
    openShop("", {package(1), package(2)});
    untilGone("Text_Loading");
    // Counted with two cells. The list later grows to three and returns to two, and an equal count
    // then shows that no cell was left behind.
    const std::size_t children = node("scroll_recahrge").childCount();

    relist({package(2), package(3), package(4)});
    untilGone("Text_Loading");
    // Package 2 stood second in the first list and keeps that file though it now fills cell 0.
    EXPECT_EQ(picture(0), "recharge1.png") << "known, so not fetched again";
    EXPECT_EQ(picture(2), "recharge2.png");

    relist({package(77), package(4)});
    // A fixed wait, because Text_Loading stays up while package 77 has no picture.
    wait(100);
    EXPECT_EQ(picture(0), "");
    EXPECT_TRUE(shown("Text_Loading"));
    EXPECT_EQ(node("scroll_recahrge").childCount(), children);
}

TEST_F(LobbyShop, PicturesOfAReplacedListAreDropped) {
    practice::PracticeServer web({});
    untilScene(SCENE_BASE);
    ListPictures pictures("late%d.png", "", node("lobbyPanel"));
    // Both downloads are still open when the next call replaces the list. Had their results been
    // kept, goods_1.png would turn up at index 0, where none.png yields nothing.
    pictures.show({{web.pictureAddress("goods_1.png")}, {web.pictureAddress("goods_2.png")}});
    pictures.show({{web.pictureAddress("none.png")}});
    wait(100);
    EXPECT_FALSE(pictures.at(0));
    EXPECT_FALSE(pictures.at(1));
}

}  // namespace

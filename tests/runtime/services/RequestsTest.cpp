/*
 * Pins down the exact bytes of the requests from the user centre and the shop, and the order in
 * which the text checks apply their rules. A request is called with ordinary UTF-8 arguments, then
 * the single message the server took is compared with a payload built field by field. Text goes
 * out in GB 18030, cut or padded to its field, and passwords as digests. The checks at the end
 * need no server and name the first broken rule.
 */
#include <functional>

#include "tests/runtime/services/ServiceFixture.h"

namespace {

using ServiceRequests = ServiceFixture;

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(ServiceRequests, AreWrittenByteForByteWithTextConvertedOnce) {
    connect();
    // Some requests take no user id and read it from this cache. The 7 at the head of the payloads
    // for 201, 203 and 115 comes from here.
    GameDataCache::sharedCache()->m_dwUserId = 7;
    CUserCenter& user = userCenter();
    CExchange& shop = exchange();
    const std::string name = Bytes().text(kZhangSan, 32).str();
    const std::string account = Bytes().text("acct", 32).str();
    const std::string phone = Bytes().text("138", 32).str();
    const std::string password = Bytes().text(kMd5OfPassword, 33).str();
    const std::string device = Bytes().text("device", 33).str();
    // Compares the whole list of messages taken, so an extra request fails as surely as a wrong
    // byte, and the server is empty again for the next one.
    const auto expectSent = [this](std::uint16_t main, std::uint16_t sub, const Bytes& payload) {
        EXPECT_EQ(m_server.take(), (std::vector<WireMessage>{{main, sub, payload.str()}}));
    };

    user.ToGetCreatePriRoom(9, "张三", "123", "a:张三");
    // The 128-byte field mixes ASCII with converted text: two bytes for the prefix and 126 for the
    // rest. Converting twice would spoil the Chinese part.
    expectSent(2, 106, Bytes().u16(9).raw(name).text("123", 33).raw("a:").text(kZhangSan, 126));
    user.ToGetQuerySelfList(9, 2, "张三", "acct", "r");
    expectSent(2, 108, Bytes().u16(9).u16(2).raw(name).raw(account).text("r", 128));
    user.ToGetCheckPwdSelf(9, std::string(40, '5'), "123");
    // Forty digits are cut to 31 so that the 32-byte field keeps its closing zero.
    expectSent(2, 110, Bytes().u16(9).text(std::string(31, '5'), 32).text("123", 33));

    // The order of arguments is not always the order on the wire. For 220, 225 and 308 the second
    // argument goes first, so ToGetRankinglistInfo(7, 2) writes 2 and then 7. For 352, 354 and 357
    // the order stays as it is.
    const struct {
        // Sub command 105 appears three times because its first word is a character code taken
        // from the last argument: "1" gives 49, other text such as "x" gives 48, the code of "0",
        // and an empty one gives 0.
        std::uint16_t sub;
        // Overlong arguments test each field's own limit. Field 107 is filled with 32 letters and
        // has no closing zero, 214 keeps 31 and a zero, and 322 keeps 19 digits and a zero. 320
        // sends exactly 10 bytes, again without one. 362 and 364 put a length before the text,
        // counted in converted bytes, and stop at 257 and 255.
        std::function<void()> request;
        // The two 223 cases show how long Chinese text is cut. Each pair of characters takes 4
        // bytes, so 93 pairs fill the 372-byte field exactly. After "abc" only 92 pairs fit: 3 +
        // 368 is 371, and the one byte left stays zero instead of taking half a character.
        Bytes payload;
    } cases[] = {
        {105, [&] { user.ToModifyUserInfo("acct", "138", "张三", "1"); }, Bytes().u16(49).raw(name + phone + account)},
        {105, [&] { user.ToModifyUserInfo("acct", "", "", "x"); }, Bytes().u16(48).zeros(64).raw(account)},
        {105, [&] { user.ToModifyUserInfo("acct", "", "", ""); }, Bytes().u16(0).zeros(64).raw(account)},
        {107, [&] { user.ToCheckUserID(std::string(40, 'a'), 2); }, Bytes().raw(std::string(32, 'a'))},
        {109, [&] { user.ToCheckNickName("张三", 2); }, Bytes().raw(name)},
        {111, [&] { user.ToRegisterUserID("acct", "password", "张三", ""); },
         Bytes().u16(48).raw(account + name + password + device).zeros(32)},
        {111, [&] { user.ToRegisterPhone("138", "password", "张三", "1"); },
         Bytes().u16(49).raw(phone + name + password + device + phone)},
        {113, [&] { user.ToUpdatePhone("138", "acct", "password", "张三", "0"); },
         Bytes().u16(48).raw(account + phone + name + password + device)},
        {115, [&] { user.ToResetPassword("138", "4321", "password"); },
         Bytes().u32(7).raw(phone + password).text("4321", 32)},
        {117, [&] { user.ToGetUserInfo("acct"); }, Bytes().u32(0).raw(account)},
        {310, [&] { user.ToGetUserIdCardInfo(5); }, Bytes().u32(5)},
        {312, [&] { user.ToGetCommitIdCardInfo(5, "张三", "11X"); }, Bytes().u32(5).raw(name).text("11X", 32)},
        {330, [&] { user.ToGetBankInfo(5); }, Bytes().u32(5)},
        {332, [&] { user.ToGetCommitBankInfo(BankOperation::kTakeOut, 5, 6, 8); }, Bytes().u16(2).u32(5).u32(6).u32(8)},
        {230, [&] { user.ToGetUserBbsPopNotice("acct"); }, Bytes().raw(account)},
        {212, [&] { user.ToGetUserBbsScroll("acct"); }, Bytes().raw(account)},
        {214, [&] { user.ToGetUserBbsList(std::string(40, 'c')); }, Bytes().text(std::string(31, 'c'), 32)},
        {216, [&] { user.ToGetUserTaskInfo(5); }, Bytes().u32(5)},
        {220, [&] { user.ToGetRankinglistInfo(7, 2); }, Bytes().u32(2).u32(7)},
        {314, [&] { user.ToModifyRankingStatus(5, true); }, Bytes().u32(5).u8(1)},
        {223, [&] { user.ToSubmitFeedBack(5, "url", repeated("张三", 100)); },
         Bytes().u32(5).text("url", 128).raw(repeated(kZhangSan, 93))},
        {223, [&] { user.ToSubmitFeedBack(5, "", "abc" + repeated("张三", 100)); },
         Bytes().u32(5).zeros(128).text("abc" + repeated(kZhangSan, 92), 372)},
        {225, [&] { user.ToGetFeedBackResult(7, 2); }, Bytes().u32(2).u32(7)},
        {204, [&] { user.ToGetUserCanGetSpread(5); }, Bytes().u32(5).raw(device)},
        {206, [&] { user.ToGetUserSpreadAward(5, 6); }, Bytes().u32(5).u32(6).raw(device)},
        {208, [&] { user.ToGetUserSpreadInfo(5); }, Bytes().u32(5)},
        {350, [&] { user.ToGetActivityListReq(); }, Bytes()},
        {352, [&] { user.ToGetUserActivityReq(3, 5); }, Bytes().u32(3).u32(5)},
        {354, [&] { user.ToGetUserActivityLuckyReq(3, 5); }, Bytes().u32(3).u32(5)},
        {357, [&] { user.ToGetUserActivityRecordReq(1, 5, 3); }, Bytes().u32(1).u32(5).u32(3)},
        {362, [&] { user.ToGetUserSendLabaReq(5, "张三"); }, Bytes().u32(5).u16(4).raw(kZhangSan)},
        {362, [&] { user.ToGetUserSendLabaReq(5, std::string(300, 'a')); },
         Bytes().u32(5).u16(257).raw(std::string(257, 'a'))},
        {364, [&] { user.ToGetUserCheckLabaReq(std::string(300, 'a')); }, Bytes().u16(255).raw(std::string(255, 'a'))},
        {368, [&] { user.ToGetUserQueryConfigReq(5, 0x10006, 0, "acct"); },
         Bytes().u32(5).u32(0x10006).u32(0).raw(account)},
        {201, [&] { shop.SignIn(); }, Bytes().u32(7)},
        {203, [&] { shop.GetAward(9999); }, Bytes().u32(7).u32(9999)},
        {301, [&] { shop.UserExchangeInfo(5, "138"); }, Bytes().u32(5).text("138", 64)},
        {340, [&] { shop.UserExchangeProduct(5); }, Bytes().u32(5)},
        {342, [&] { shop.UserExchange(5, 6); }, Bytes().u32(5).u32(6)},
        {308, [&] { shop.UserExchangeRecord(5, 2); }, Bytes().u32(2).u32(5)},
        {360, [&] { shop.UserRechargeProduct(5); }, Bytes().u32(5).u32(1)},
        {320, [&] { shop.UserOrderNumberProduct(5, 6, "0123456789ab"); }, Bytes().u32(5).u32(6).raw("0123456789")},
        {322, [&] { shop.UserCancelOrderNumber(std::string(25, '9')); }, Bytes().text(std::string(19, '9'), 20)},
    };
    // Each request is checked before the next is made, so a mismatch is reported under its own
    // case.
    for (const auto& [sub, request, payload] : cases) {
        request();
        expectSent(4, sub, payload);
    }
}

TEST_F(ServiceRequests, GoNowhereWithoutALobbyObject) {
    connect();
    // The connection stays open, so the empty result comes from the missing lobby object and not
    // from a closed socket.
    g_lpLobby = nullptr;
    userCenter().ToGetBankInfo(5);
    manager().LoginGuest();
    EXPECT_TRUE(m_server.take().empty());
}

TEST(UserCenterChecks, NameTheFirstRuleThatATextBreaks) {
    constexpr auto account = CUserCenter::CheckAccountError;
    constexpr auto password = CUserCenter::CheckNewPasswordError;
    constexpr auto nickname = CUserCenter::CheckNickNameError;
    constexpr auto phone = CUserCenter::CheckMobilePhoneNumberError;
    constexpr auto code = CUserCenter::CheckShareChargeNumberError;
    const struct {
        // The five checks have the same signature, so one pointer type holds them all.
        decltype(account) check;
        const char* text;
        // An empty error means that the text passes. Several texts break more than one rule to fix
        // the order: "1_c" is too short, starts with a digit and has a bad character, yet the
        // length is named. A nickname counts two for a Chinese character and one for others, so
        // eight of them make 16 and pass, and a 9 behind them makes 17. A nickname of one
        // character and a space counts 3 and is called too short before the space is objected to.
        CUserCenter::TextError error;
    } cases[] = {
        {account, "aZ09", {}},
        {account, "a2345678901234", {}},
        {account, "a23456789012345", "长度是4-14个数字或字母"},
        {account, "1_c", "长度是4-14个数字或字母"},
        {account, "1abc", "第一位不得为数字"},
        {account, "ab张", "只能是数字或字母,不区分大小写"},
        {password, "12345678", {}},
        {password, "abcdefghi123456789", {}},
        {password, "abcdefghi1234567890", "请输入8-18位数字和字母组合！"},
        {password, "123456!", "请输入8-18位数字和字母组合！"},
        {password, "1234567!", "密码只能由数字或字母组成"},
        {nickname, "张三", {}},
        {nickname, "一二三四五六七八", {}},
        {nickname, "", "昵称不能为空"},
        {nickname, "张 ", "不得少于2个中文或4个字符"},
        {nickname, "一二三四五六七八9", "不得超过8个中文或16个字符"},
        {nickname, "张 三", "您的昵称包含非法字符"},
        {phone, "13800138000", {}},
        {phone, "", "请输入手机号码"},
        {phone, "138x", "请输入11位数的手机号码"},
        {phone, "1380013800x", "号码中含有非法字符，请重新输入。"},
        {code, "", {}},
        {code, "1234567890", {}},
        {code, "1234567890x", "话费码过长"},
        {code, "-1", "话费码中含有非法字符"},
    };
    // The text is added to the message because the table's rows share this one line.
    for (const auto& [check, text, error] : cases) EXPECT_EQ(check(text), error) << text;
}

}  // namespace

/*
 * Feeds the user centre hand-built payloads under main command 4 and checks which listener
 * operation each sub command reaches, and with which values. Listener turns a callback into a line
 * of its name and chosen fields. heard() sends one payload, lets the lobby run once and returns
 * the lines, so an empty result means that no callback ran. Some replies stand alone, while others
 * are heard only after a request has been made, or are gathered until a finishing message arrives.
 */
#include "tests/runtime/services/ServiceFixture.h"

namespace {

// __func__ comes first, so an expected line begins with the exact method name, odd spellings
// included. Where a record has repeated slots, the last one is noted: it reads correctly only if
// the slots before it have the right number and width.
struct Listener : IUserCenter, Transcript {
    void OnCheckUserID(const CMD_GP_CheckUserIDRep& r, int tag) override {
        note(__func__, r.result, r.account, r.message, tag);
    }
    void OnCheckNickName(const CMD_GP_CheckNickNameRep& r, int tag) override {
        note(__func__, r.result, r.nickname, r.message, tag);
    }
    void OnRegisterUserID(const CMD_GP_RegisterRep& r) override { note(__func__, r.result, r.account, r.message); }
    void OnRegisterPhone(const CMD_GP_RegisterRep& r) override { note(__func__, r.result, r.account, r.message); }
    void OnUpdatePhone(const CMD_GP_UpdatePhoneRep& r) override { note(__func__, r.result, r.account, r.message); }
    void OnModifyUserInfo(const CMD_GP_ModifyUserInfoRep& r, const UserInfoChange& change) override {
        // The last three values come from the change as it was requested, not from the reply, so
        // the line shows that the two were paired.
        note(__func__, r.result, r.message, change.newAccount, change.nickname, change.gender);
    }
    void OnResetPassword(const CMD_GP_ResetPasswordRep& r) override { note(__func__, r.result, r.message); }
    void OnGetUserInfo(const CMD_GP_UserInfoRep& r) override {
        note(__func__, r.result, r.account, r.nickname, r.phone);
    }
    void onRespGetIdCardFinish(const CMD_GP_UserInfoIDCARDRep& r) override { note(__func__, r.userId, r.legalName); }
    void onRespGetCommitIdCardFinish(const CMD_GP_UserAuthenticationRep& r) override {
        note(__func__, r.userId, r.result);
    }
    void onRespGetBankInfoRestlt(const CMD_GP_UserBankInfoRep& r) override {
        note(__func__, r.result, r.userId, r.carried, r.deposit);
    }
    void onRespGetBankChargeRestlt(const CMD_GP_UserBankChargeRep& r) override {
        note(__func__, r.result, r.userId, r.carried);
    }
    void OnRespUserCanSpread(const CMD_GP_UserCanSpreadRep& r) override {
        note(__func__, r.userId, r.result, r.message);
    }
    void OnRespUserGetSpread(const CMD_GP_UserGetSpreadRep& r) override {
        note(__func__, r.userId, r.result, r.message);
    }
    void OnRespUserGetSpreaderInfo(const st_SpreaderInfo& r) override {
        note(__func__, r.userId, r.totalReward, r.totalFriends, r.friends.size(), r.result, r.friends.back().reward,
             r.friends.back().name, r.message);
    }
    void OnRespUserGetScrollInfo(const CMD_GP_UserBbsScrollResult& r) override { note(__func__, r.count, r.lines[9]); }
    void OnRespUserGetPopNoticeInfo(const CMD_GP_UserBbsPopResult& r) override {
        note(__func__, static_cast<int>(r.action), r.title, r.text);
    }
    void OnRespUserGetBbsListInfo(const CMD_GP_UserBbsListResult& r) override {
        note(__func__, r.count, r.types[2], r.ids[2], r.titles[2], r.times[2], r.texts[2]);
    }
    void OnRespUserGetTaskInfo(const CMD_GP_UserTaskInfoRep& r) override { note(__func__, r.userId, r.counters); }
    void onRespGetUserQueryConfigResult(std::uint32_t userId, const std::string& setting) override {
        note(__func__, userId, setting);
    }
    void OnRespRankingRecord(const CMD_GP_UserRankingRecord& r) override {
        note(__func__, r.rank, r.gender, r.beans, r.nickname);
    }
    void OnRespRankingRecordFinish(const CMD_GP_UserRankingRecordFinish& r) override {
        note(__func__, r.totalRows, r.pageRows, r.ownRank, r.updateTime);
    }
    void OnRespRankingStatus(const CMD_GP_UserRepRankingStatus& r) override { note(__func__, r.status); }
    void OnRespModifyRankingStatus(const CMD_GP_UserRepModifyRankingStatus& r) override { note(__func__, r.result); }
    void onRespSubmitFeedBack(const CMD_GP_UserFeedBackResult& r) override { note(__func__, r.result, r.message); }
    void onRespGetFeedBackRecord(const CMD_GP_UserFeedBackRecord& r) override {
        note(__func__, r.marked, r.question, r.answer);
    }
    void onRespGetFeedBackRecordFinish(const CMD_GP_UserFeedBackRecordFinish& r) override {
        note(__func__, r.totalRows, r.pageRows);
    }
    void onRespGetUserActivityResult(const CMD_GP_UserActivity& r) override {
        note(__func__, r.activityId, r.userId, r.result, r.lines.items().size(), r.lines.items().back(), r.names,
             r.parameters);
    }
    void onRespGetUserActivityLuckyResult(const CMD_GP_UserActivityLucky& r) override {
        note(__func__, r.activityId, r.userId, r.result, r.prizeId, r.beans, r.prizeName, r.pictureUrl);
    }
    void onRespGetUserCheckLabaResult(int result, const std::string& text) override { note(__func__, result, text); }
    void onRespGetUserSendLabaResult(const CMD_GP_UserSendLabaRep& r) override { note(__func__, r.result, r.beans); }
    void onRespGetUserSpeakMsgResult(std::uint16_t type, const std::string& text) override {
        note(__func__, type, text);
    }
    void onRespGetUserActivityList(const CMD_GP_UserActivityList& r) override {
        // back() needs an element, so an activity list sent to this listener must bring at least
        // one entry.
        const tagActivityEntry& last = r.entries.items().back();
        note(__func__, r.result, r.entries.items().size(), static_cast<int>(last.type), static_cast<int>(last.state),
             last.id, last.title, last.text, last.pictureUrl, last.pageUrl);
    }
    void onRespGetUserActivityRecordFinish(int result, const std::vector<st_ActivityRecord>& rows) override {
        // Gives one line for the result and one more for each row, so the text taken afterwards
        // can span several lines.
        note(__func__, result);
        for (const auto& row : rows) note(row.product, row.status, row.time, row.quantity, row.totalRows);
    }
};

class UserCenterReplies : public ServiceFixture {
protected:
    // The listener is attached after the login, so the transcript starts empty for the test body.
    UserCenterReplies() {
        connect();
        userCenter().SetListener(&m_listener);
    }

    std::string heard(std::uint16_t sub, std::string_view payload) {
        receive(4, sub, payload);
        return m_listener.take();
    }

    Listener m_listener;
};

// The entries differ only in their id, which counts up from 1. The id of the last entry heard
// therefore tells how many were kept: seven sent and five kept gives id 5.
Bytes activityEntries(int count) {
    Bytes entries;
    for (int id = 1; id <= count; ++id)
        entries.u16(1).u16(3).u32(id).text("a", 50).text("b", 100).text("c", 50).text("d", 50);
    return entries;
}

// Fields that a callback does not note are filled with 9 or with zeros, so a value read from a
// wrong offset shows up in the line. Names sent as gb2312 are expected back in the encoding of
// this source file.
TEST_F(UserCenterReplies, ReachTheirOperationsWithEveryFieldInPlace) {
    // Sub 209 shows how a payload is laid out: three u32 values, the count 12, the result 4, then
    // ten u16 rewards (18 zero bytes and the 5) and ten names of 32 bytes (288 zero bytes and the
    // name). The count of 12 is cut to the ten slots, and the tenth friend is the one noted.
    const struct {
        // Counts beyond a record's capacity are cut: 12 scroll lines become 10, 5 notices become 3
        // and 7 activities become 5. A scroll count of -1 becomes 0, yet the tenth line is still
        // filled in. In the second case of sub 353 seven lines of 100 bytes are sent and five
        // kept, but the names are still found after all 700 bytes.
        std::uint16_t sub;
        // A text wider than its field also covers the empty slots behind it. In sub 215, text("a",
        // 228) is the third title of 100 bytes plus two unused times of 64, and text("b", 1088) is
        // the third time plus two unused texts of 512.
        Bytes payload;
        // Texts with a length in front end where the length says, so "more" is not heard after a
        // length of 4. A speech of 259 bytes, 255 letters and two double-byte characters, is heard
        // as the 255 letters, with no half character at the end.
        std::string expected;
    } cases[] = {
        {114, Bytes().u16(-1).text("a", 32).text("b", 128), "OnUpdatePhone -1 a b"},
        {118, Bytes().u16(1).u16(9).u32(9).text("a", 32).text("b", 32).text("c", 160), "OnGetUserInfo 1 a b c"},
        {311, Bytes().u32(1).text("a", 128), "onRespGetIdCardFinish 1 a"},
        {313, Bytes().u32(1).u16(2), "onRespGetCommitIdCardFinish 1 2"},
        {331, Bytes().u16(1).u32(2).u32(3).u32(4), "onRespGetBankInfoRestlt 1 2 3 4"},
        {333, Bytes().u16(1).u32(2).u32(3).u32(9), "onRespGetBankChargeRestlt 1 2 3"},
        {205, Bytes().u32(1).u16(2).text("a", 128), "OnRespUserCanSpread 1 2 a"},
        {207, Bytes().u32(1).zeros(12).u16(2).text("a", 128), "OnRespUserGetSpread 1 2 a"},
        {209,
         Bytes().u32(1).u32(2).u32(3).u16(12).u16(4).zeros(18).u16(5).zeros(288).text(kZhangSan, 32).text("a", 128),
         "OnRespUserGetSpreaderInfo 1 2 3 10 4 5 张三 a"},
        {211, Bytes().u16(9).u8(1).text("a", 64).text("b", 512), "OnRespUserGetPopNoticeInfo 1 a b"},
        {213, Bytes().u16(12).zeros(900).text("a", 100), "OnRespUserGetScrollInfo 10 a"},
        {213, Bytes().u16(-1).zeros(900).text("a", 100), "OnRespUserGetScrollInfo 0 a"},
        {215, Bytes().u16(5).zeros(4).u16(1).zeros(8).u32(2).zeros(200).text("a", 228).text("b", 1088).text("c", 512),
         "OnRespUserGetBbsListInfo 3 1 2 a b c"},
        {217, Bytes().u32(1).text("t3:2", 512), "OnRespUserGetTaskInfo 1 t3:2"},
        {221, Bytes().u16(1).u8(2).u32(3).u32(9).text("a", 32), "OnRespRankingRecord 1 2 3 a"},
        {222, Bytes().u32(1).u32(2).u32(-3).u32(9).text("a", 64), "OnRespRankingRecordFinish 1 2 -3 a"},
        {315, Bytes().u16(1).u32(9), "OnRespModifyRankingStatus 1"},
        {316, Bytes().u32(9).u8(1), "OnRespRankingStatus 1"},
        {224, Bytes().u16(1).text("a", 128), "onRespSubmitFeedBack 1 a"},
        {226, Bytes().u16(9).u8(1).zeros(160).text("a", 372).text("b", 256), "onRespGetFeedBackRecord 1 a b"},
        {227, Bytes().u16(9).u32(9).u32(1).u32(2), "onRespGetFeedBackRecordFinish 1 2"},
        {351, Bytes().u16(0).u16(2).raw(activityEntries(2)), "onRespGetUserActivityList 0 2 1 3 2 a b c d"},
        {351, Bytes().u16(0).u16(7).raw(activityEntries(7)), "onRespGetUserActivityList 0 5 1 3 5 a b c d"},
        {353, Bytes().u32(1).u32(2).u16(3).u16(1).text("a", 100).text("b", 50).text("c", 128),
         "onRespGetUserActivityResult 1 2 3 1 a b c"},
        {353, Bytes().u32(1).u32(2).u16(3).u16(7).zeros(400).text("a", 300).text("b", 50).text("c", 128),
         "onRespGetUserActivityResult 1 2 3 5 a b c"},
        {355, Bytes().u32(1).u32(2).u16(3).u32(4).u32(5).text("a", 50).text("b", 50),
         "onRespGetUserActivityLuckyResult 1 2 3 4 5 a b"},
        {363, Bytes().u16(1).u32(9).u32(2), "onRespGetUserSendLabaResult 1 2"},
        {365, Bytes().u16(1).u16(4).raw(kZhangSan).raw("more"), "onRespGetUserCheckLabaResult 1 张三"},
        {366, Bytes().u16(2).u16(0), "onRespGetUserSpeakMsgResult 2 "},
        {366, Bytes().u16(1).u16(259).raw(std::string(255, 'a')).raw(kZhangSan),
         "onRespGetUserSpeakMsgResult 1 " + std::string(255, 'a')},
        {369, Bytes().u32(1).u32(9).u16(6).raw("k|").raw(kZhangSan), "onRespGetUserQueryConfigResult 1 k|张三"},
    };
    // The sub command is printed on a mismatch to tell the cases apart, and EXPECT_EQ lets the
    // remaining ones run.
    for (const auto& [sub, payload, expected] : cases) EXPECT_EQ(heard(sub, payload), expected) << sub;
}

TEST_F(UserCenterReplies, AreDroppedWhenTooShortOrUnknown) {
    // Two bytes, where the record delivered in the table above takes fourteen.
    EXPECT_EQ(heard(331, Bytes().u16(0)), "");
    // Three entries are announced and two are sent: the whole list is dropped, not shortened to
    // the two that arrived.
    EXPECT_EQ(heard(351, Bytes().u16(0).u16(3).raw(activityEntries(2))), "");
    // The stated length of 100 runs past the five bytes that follow.
    EXPECT_EQ(heard(366, Bytes().u16(1).u16(100).raw("short")), "");
    EXPECT_EQ(heard(999, Bytes().zeros(100)), "");

    userCenter().SetListener(nullptr);
    // The table above delivers this same payload, so the silence here comes from the missing
    // listener.
    EXPECT_EQ(heard(313, Bytes().u32(1).u16(2)), "");
}

TEST_F(UserCenterReplies, AreMatchedWithTheLatestRequestOfTheirKind) {
    // The message is 64 bytes wide in some replies and 128 in others, hence the parameter. A reset
    // reply has its own builder because its message comes before the account.
    const auto reply = [](std::string_view account, std::size_t message) {
        return Bytes().u16(1).text(account, 32).text("m", message);
    };
    const auto reset = [](std::string_view account) { return Bytes().u16(1).text("m", 128).text(account, 32); };
    // No change has been requested yet, so there is nothing to pair the reply with.
    EXPECT_EQ(heard(106, reply("", 128)), "");

    userCenter().ToCheckUserID("a", 2);
    // Replaces the check before it: the reply naming "a" is heard with tag 3, the one given here,
    // since the account in a reply does not select the request.
    userCenter().ToCheckUserID("b", 3);
    userCenter().ToCheckNickName("c", 4);
    userCenter().ToRegisterPhone("138", "password", "nick", "1");
    userCenter().ToModifyUserInfo("张三", "new", "nick", "0");
    userCenter().ToResetPassword("139", "1234", "password");

    EXPECT_EQ(heard(108, reply("a", 64)), "OnCheckUserID 1 a m 3");
    EXPECT_EQ(heard(110, reply("c", 64)), "OnCheckNickName 1 c m 4");
    EXPECT_EQ(heard(112, reply("138", 64)), "OnRegisterPhone 1 138 m");
    // Sub 112 answers both kinds of registration. An account equal to the requested phone number
    // goes to OnRegisterPhone, and another account goes to OnRegisterUserID.
    EXPECT_EQ(heard(112, reply("other", 64)), "OnRegisterUserID 1 other m");
    // The request named the account in this file's encoding and the reply names it in gb2312, so
    // the two match only once they are brought to the same encoding.
    EXPECT_EQ(heard(106, reply(kZhangSan, 128)), "OnModifyUserInfo 1 m new nick 0");
    // 139 belongs to the password reset, not to the requested change, so no modification is
    // reported.
    EXPECT_EQ(heard(106, reply("139", 128)), "");
    EXPECT_EQ(heard(116, reset("139")), "OnResetPassword 1 m");
    EXPECT_EQ(heard(116, reset("138")), "");
}

TEST_F(UserCenterReplies, LotteryRecordsAreCollectedFromOneRequestToTheNext) {
    // A record is stored silently. The rows are handed over together when sub 358 arrives.
    EXPECT_EQ(heard(356, Bytes().text(kZhangSan, 32).text("a", 32).text("b", 32).u32(1).u32(9).u32(2).zeros(8)), "");
    EXPECT_EQ(heard(358, Bytes().u32(1).zeros(12)), "onRespGetUserActivityRecordFinish 0\n张三 a b 1 2");

    userCenter().ToGetUserActivityRecordReq(2, 7, 1);
    // The finishing payload is the same as before, but the earlier row is not heard again after
    // the new request. The result is now 1, where it was 0 with a row collected.
    EXPECT_EQ(heard(358, Bytes().u32(1).zeros(12)), "onRespGetUserActivityRecordFinish 1");
}

}  // namespace

/*
 * Registers and logs in players over the login port of an in-process practice server and checks
 * the bytes that come back. A PracticeClient sends one message, polls the server and returns what
 * arrived; the helpers then read a record or a result byte from the first reply. The fixture gives
 * its tests a server and one open connection, and the server ties a login to that connection, so
 * the order of the requests matters. The restart test builds its own servers, since it needs two
 * in turn on one folder. Beans and the date are changed directly on the server, not over the wire.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "runtime/services/records/AccountRecords.h"
#include "runtime/session/LoginRecords.h"
#include "runtime/util/CBaseFunc.h"
#include "tests/tools/practice/PracticeClient.h"

namespace {

using practice::PracticeServer;
using Messages = std::vector<WireMessage>;

constexpr char kPhone[] = "13800138000";
// Passwords travel as 32 hex digits, the form that logIn takes. The second one serves as the new
// password in the reset test.
constexpr char kKey[] = "5f4dcc3b5aa765d61d8327deb882cf99";
constexpr char kOtherKey[] = "e10adc3949ba59abbe56e057f20f883e";

// value() throws when the payload does not hold such a record, so a malformed reply fails the test
// instead of passing as an empty record.
template <WireRecord Record>
Record recordOf(const WireMessage& message) {
    return Payload(message.payload).read<Record>().value();
}

// The sub command of the first message tells success: 100 brings the logon record, anything else
// counts as a refusal and gives nullopt. No reply at all makes at(0) throw, so silence is not
// mistaken for a refusal.
std::optional<CMD_GP_LogonSuccess_QX> accepted(const Messages& messages) {
    if (messages.at(0).sub != 100) return std::nullopt;
    return recordOf<CMD_GP_LogonSuccess_QX>(messages.front());
}

/// The result that leads the one reply.
int resultOf(const Messages& messages) {
    // Reads one byte as a char, which may come out negative on some platforms. The tests therefore
    // compare it with 0 alone, where 0 means that the request was granted.
    return messages.at(0).payload.at(0);
}

// The phone goes in twice, with the nickname between, so a test can vary either one and see which
// clash is refused. The key takes a field of 66 here, as in logIn, but one of 33 in the password
// reset.
Bytes phoneRegistration(std::string_view phone, std::string_view nickname) {
    return Bytes().u16('0').text(phone, 32).text(nickname, 32).text(kKey, 66).text(phone, 32);
}

class PracticeLogin : public testing::Test {
protected:
    // Must stand before m_client, which dials the server's port while it is being constructed and
    // is destroyed before the server.
    PracticeServer m_server{{}};
    PracticeClient m_client{m_server};
};

TEST(PracticeStore, AGuestIsFoundAgainAfterARestartAndItsPasswordIsNotOnDisk) {
    const engine::TempFolder folder;
    // Held in an optional so that the test can end one server and start another on the same
    // folder, which outlives both.
    std::optional<PracticeServer> server(std::in_place, PracticeServer::Options{folder.path()});
    const auto guest = accepted(PracticeClient(*server).registerGuest()).value();
    EXPECT_EQ(guest.guest, 1);
    server->accounts().addBeans(guest.userId, 123);

    // The first server has to be gone here: the next one must find the guest and its beans in the
    // folder, not in memory.
    server.reset();
    EXPECT_EQ(engine::readFile(folder.path() + "practice.sqlite")->find(guest.password.view()), std::string::npos);
    server.emplace(PracticeServer::Options{folder.path()});
    EXPECT_NE(engine::readFile(folder.path() + "Settings.json")->find(server->webAddress()), std::string::npos);

    PracticeClient client(*server);
    // Three refusals: the right account with a wrong password, then the right password with an
    // account name full of quotes and with an empty one. The last two would pass if the name were
    // pasted into a query or matched loosely.
    EXPECT_FALSE(accepted(client.logIn(guest.account.view(), kKey)));
    EXPECT_FALSE(accepted(client.logIn("' OR ''='", guest.password.view())));
    EXPECT_FALSE(accepted(client.logIn("", guest.password.view())));
    const auto again = accepted(client.logIn(guest.account.view(), guest.password.view())).value();
    EXPECT_EQ(again.userId, guest.userId);
    // The 123 beans were added before the restart, so this also shows that a change of balance was
    // stored.
    EXPECT_EQ(again.beans, guest.beans + 123);
}

TEST_F(PracticeLogin, IsFollowedByEveryRoomAndEveryConfigurationKey) {
    std::map<int, int> roomsByKind;
    std::set<std::string> keys;
    // One request brings the logon, the rooms and the configuration together. Rooms come one to a
    // 2/103 message, configuration as "key:value|key:value" texts in 2/105.
    for (const WireMessage& message : m_client.registerGuest()) {
        if (message.main == 2 && message.sub == 103) {
            const auto room = recordOf<tagGameServer>(message);
            ++roomsByKind[room.kindId];
            EXPECT_FALSE(room.name.empty());
            EXPECT_GE(CBaseFunc::stovs(room.rule.view(), "|").size(), room.kindId == 991 ? 5u : 1u);
        } else if (message.main == 2 && message.sub == 105) {
            for (const auto& entry : CBaseFunc::stovs(recordOf<CMD_GP_ServerConfig>(message).text.view(), "|")) {
                // Without a colon, find gives npos and the whole entry counts as the key. The set
                // merges a key that comes twice.
                keys.insert(entry.substr(0, entry.find(':')));
            }
        }
    }
    // Compares the whole map, so an extra kind fails as well as a missing one: 4 + 4 + 4 + 1 + 1 +
    // 1 makes 15 rooms.
    EXPECT_EQ(roomsByKind, (std::map<int, int>{{997, 4}, {998, 4}, {994, 4}, {991, 1}, {987, 1}, {986, 1}}));
    EXPECT_EQ(keys, (std::set<std::string>{"wx", "wy", "qqy", "qqz", "qd", "fx", "r3", "r4", "wx_task", "tg", "bk",
                                           "dx2", "f_tw16", "cx", "lb", "sj"}));
}

TEST_F(PracticeLogin, ABrokePlayerIsRelievedAFewTimesADay) {
    const auto guest = accepted(m_client.registerGuest()).value();
    EXPECT_EQ(guest.reliefAmount, 0);
    // Takes far more than the guest owns and logs in again. The checks below count on the balance
    // stopping at zero, since the beans afterwards must equal the relief exactly.
    const auto loginBroke = [&] {
        m_server.accounts().addBeans(guest.userId, -1000000);
        return accepted(m_client.logIn(guest.account.view(), guest.password.view())).value();
    };

    // The reply tells how many reliefs remain after this one, so five logins count down 4, 3, 2,
    // 1, 0 and the sixth gets nothing.
    for (int left = 4; left >= 0; --left) {
        const auto relieved = loginBroke();
        EXPECT_EQ(relieved.reliefTimes, left);
        EXPECT_EQ(relieved.beans, static_cast<std::uint32_t>(relieved.reliefAmount));
        // Must be strictly greater, because a player with no more than a room's minimum is not
        // dealt in.
        EXPECT_GT(relieved.beans, practice::kRooms.front().minimum);
    }
    EXPECT_EQ(loginBroke().beans, 0u);
    m_server.schedule().skipDays(1);
    EXPECT_GT(loginBroke().beans, 0u);
}

TEST_F(PracticeLogin, APhoneIsRegisteredOnceAndItsPasswordCanBeReset) {
    // 4/107 answers 0 while the phone is free and something else once 4/111 has registered it;
    // 4/109 does the same for the nickname.
    EXPECT_EQ(resultOf(m_client.ask(4, 107, Bytes().text(kPhone, 32))), 0);
    EXPECT_EQ(resultOf(m_client.ask(4, 111, phoneRegistration(kPhone, "alice"))), 0);
    EXPECT_NE(resultOf(m_client.ask(4, 107, Bytes().text(kPhone, 32))), 0);
    EXPECT_NE(resultOf(m_client.ask(4, 109, Bytes().text("alice", 32))), 0);
    // A known phone with a new nickname and a new phone with a known nickname are both refused:
    // each must be unique by itself.
    EXPECT_NE(resultOf(m_client.ask(4, 111, phoneRegistration(kPhone, "bobby"))), 0);
    EXPECT_NE(resultOf(m_client.ask(4, 111, phoneRegistration("13900139000", "alice"))), 0);
    EXPECT_EQ(accepted(m_client.logIn(kPhone, kKey)).value().gender, '0');

    EXPECT_EQ(resultOf(m_client.ask(4, 115, Bytes().u32(0).text(kPhone, 32).text(kOtherKey, 33).text("1234", 32))), 0);
    // Both logins are needed: the reset must make the new password work and the old one stop
    // working.
    EXPECT_FALSE(accepted(m_client.logIn(kPhone, kKey)));
    EXPECT_TRUE(accepted(m_client.logIn(kPhone, kOtherKey)));
}

TEST_F(PracticeLogin, AnUpgradedGuestKeepsItsBeansAndLogsInByPhone) {
    const auto guest = accepted(m_client.registerGuest()).value();
    m_server.accounts().addBeans(guest.userId, 5);
    // The guest's account packed into its field of 32, so that the same bytes can be appended raw
    // to both requests.
    const std::string name = Bytes().text(guest.account.view(), 32).str();
    EXPECT_EQ(
        resultOf(m_client.ask(4, 113, Bytes().u16('1').raw(name).text(kPhone, 32).text("alice", 32).text(kKey, 66))),
        0);
    // The 32 zeros and the phone fill the space that the rename in
    // NobodyReadsOrChangesAnotherPlayersAccount fills with one text of 64.
    EXPECT_EQ(resultOf(m_client.ask(4, 105, Bytes().u16(0).zeros(32).text(kPhone, 32).raw(name))), 0);

    const auto member = accepted(m_client.logIn(kPhone, kKey)).value();
    EXPECT_EQ(member.beans, guest.beans + 5);
    EXPECT_EQ(member.guest, 0);
    const Bytes info = Bytes().zeros(8).text(kPhone, 32).text("alice", 32).text(kPhone, 160);
    // Compares the full list, so exactly one message may come, and each of its bytes counts,
    // padding included.
    EXPECT_EQ(m_client.ask(4, 117, Bytes().u32(0).text(kPhone, 32)), (Messages{{4, 118, info.str()}}));
}

TEST_F(PracticeLogin, OnlyAValidIdNumberVerifiesAName) {
    const std::uint32_t id = accepted(m_client.registerGuest()).value().userId;
    const auto nameAfterSubmitting = [&](std::string_view number) {
        // The reply to the submission is ignored; what counts is the name that 4/310 reads back
        // afterwards.
        m_client.ask(4, 312, Bytes().u32(id).text("name", 32).text(number, 32));
        return recordOf<CMD_GP_UserInfoIDCARDRep>(m_client.ask(4, 310, Bytes().u32(id)).at(0)).legalName.str();
    };
    // The two numbers differ in the last character alone, the check digit. The weighted sum of the
    // first seventeen digits is 167, and 167 mod 11 is 2, which stands for X, so a final 1 is
    // wrong.
    EXPECT_EQ(nameAfterSubmitting("110105194912310021"), "");
    EXPECT_EQ(nameAfterSubmitting("11010519491231002X"), "name");
}

TEST_F(PracticeLogin, NobodyReadsOrChangesAnotherPlayersAccount) {
    const auto victim = accepted(PracticeClient(m_server).registerGuest()).value();
    // The requests name the victim in their payload. The server must go by who is logged in on the
    // connection, not by what the message claims.
    const Bytes askName = Bytes().u32(victim.userId);
    const Bytes rename = Bytes().u16(0).text("hacked", 64).text(victim.account.view(), 32);
    EXPECT_TRUE(m_client.ask(4, 310, askName).empty());
    EXPECT_TRUE(m_client.ask(4, 105, rename).empty());

    // Until here the connection had no login and got no answer. From now on it belongs to another
    // guest: 4/310 stays silent, while the other requests are answered with a refusal.
    m_client.registerGuest();
    EXPECT_TRUE(m_client.ask(4, 310, askName).empty());
    EXPECT_NE(resultOf(m_client.ask(4, 105, rename)), 0);
    EXPECT_NE(resultOf(m_client.ask(4, 117, Bytes().u32(0).text(victim.account.view(), 32))), 0);
    EXPECT_NE(
        resultOf(m_client.ask(4, 115, Bytes().u32(0).text(victim.account.view(), 32).text(kKey, 33).text("1", 32))), 0);
}

}  // namespace

/*
 * Follows a login from the request on the wire to the listener's callbacks and the account kept in
 * Java storage. Requests are compared byte by byte with what the scripted server took, and replies
 * are injected through receive. The rule behind most tests is that an account is remembered only
 * once the server has accepted it, with its password as an MD5 digest. Other tests cover the
 * stored server address, the manager's registration with the lobby and the private room replies.
 */
#include "engine/base/Log.h"
#include "tests/runtime/services/ServiceFixture.h"

namespace {

struct Listener : ILoginListener, Transcript {
    void OnRespConnectLogin(int code) override { note(__func__, code); }
    void OnRespReConnectLogin() override { note(__func__); }
    // Nickname and message are joined because the replies used here fill one or the other: the
    // first on success, the second on refusal.
    void OnRespLogin(int code, const st_Login& login) override { note(__func__, code, login.nickname + login.message); }
    void OnRespServerList() override { note(__func__); }
    void OnRespServerConfig(int code, const std::string& config) override { note(__func__, code, config); }
    void OnRespCreateRoomList(const CMD_GP_QuerySelfRep& reply) override { note(__func__, reply.result); }
    void OnCreateSelfCallBack(const CMD_GP_CreateSelfRep& reply) override { note(__func__, reply.result); }
    void OnCheckSelPsdCallBack(const CMD_GP_CheckPwdSelfRep& reply) override { note(__func__, reply.result); }
};

class LoginManager : public ServiceFixture {
protected:
    LoginManager() { manager().SetListener(&m_listener); }

    void expectLogin(std::string_view account, std::string_view md5) {
        // The digest field has 33 bytes, 32 hex digits and a closing zero. The account is padded
        // with zeros to 32.
        const Bytes request = Bytes().u32(0x10001).text(account, 32).text(md5, 33).text("device", 33);
        EXPECT_EQ(m_server.take(), (std::vector<WireMessage>{{1, 1, request.str()}}));
    }

    void accept(std::string_view account, std::string_view password = "", bool guest = false) {
        // The password field matters only for a guest, who did not choose one and learns it from
        // this reply.
        receive(1, 100,
                Bytes().text(account, 32).text("nick", 32).text(password, 35).u8('1').u8(guest).u8(0).u32(7).zeros(22));
    }

    std::string remembered() const {
        return m_java.stored("KW_DATA_CUR_NAME") + ":" + m_java.stored("KW_DATA_CUR_KEY");
    }

    Listener m_listener;
};

TEST_F(LoginManager, AGuestIsRegisteredRememberedAndLogsInAgain) {
    std::string log;
    // Collects everything logged during both logins, so that the end of the test can search it for
    // secrets.
    engine::redirectLog([&](std::string_view line) { log += line; });

    manager().LoginGuest();
    const Bytes request =
        Bytes().u16(100).u8(0).u32(0x10001).text("channel", 64).text(kMd5OfNothing, 33).text("device", 33);
    EXPECT_EQ(m_server.take(), (std::vector<WireMessage>{{1, 3, request.str()}}));
    accept(kZhangSan, "password", true);
    receive(2, 104, "");
    receive(2, 105, Bytes().u8(0).text("bk:1", 512));
    EXPECT_EQ(m_listener.take(),
              "OnRespConnectLogin 0\nOnRespLogin 0 nick\nOnRespServerList\nOnRespServerConfig 0 bk:1");
    // The reply carried the plain password, but storage gets its digest. The name is stored as
    // UTF-8 though it came in GB 18030.
    EXPECT_EQ(remembered(), std::string("张三:") + kMd5OfPassword);

    // The stored key is already a digest and must go out unchanged, whereas the plain password
    // given to LoginAuto in the next test is hashed first.
    manager().LoginAuto(m_java.stored("KW_DATA_CUR_NAME"), m_java.stored("KW_DATA_CUR_KEY"));
    expectLogin(kZhangSan, kMd5OfPassword);
    accept(kZhangSan);
    EXPECT_EQ(remembered(), std::string("张三:") + kMd5OfPassword);

    // The redirect refers to the local string, so it has to end before that string does.
    engine::redirectLog({});
    EXPECT_EQ(log.find("password"), std::string::npos);
    EXPECT_EQ(log.find(kMd5OfPassword), std::string::npos);
}

TEST_F(LoginManager, OnlyAnAcceptedAccountIsRemembered) {
    manager().LoginAuto("alice", "password");
    expectLogin("alice", kMd5OfPassword);
    receive(1, 101, Bytes().u32(3).text("no", 128));
    // The listener gets code 1 for a refusal, not the server's own 3.
    EXPECT_EQ(m_listener.take(), "OnRespConnectLogin 0\nOnRespLogin 1 no");
    EXPECT_EQ(remembered(), ":");

    // Remembering does not depend on a listener: the acceptance is stored although nobody hears of
    // it.
    manager().SetListener(nullptr);
    accept("alice");
    const std::string alice = std::string("alice:") + kMd5OfPassword;
    EXPECT_EQ(remembered(), alice);

    connect();
    // Neither a guest nor the account that asked to log in, so the password in this reply must not
    // replace what is stored.
    accept("no guest", "other", false);
    EXPECT_EQ(remembered(), alice);

    manager().LoginTesting("bob", "");
    expectLogin("bob", kMd5OfNothing);
    // The names are compared with case, so an answer for Bob does not confirm the login of bob.
    accept("Bob");
    EXPECT_EQ(remembered(), alice);
    accept("bob");
    EXPECT_EQ(remembered(), std::string("bob:") + kMd5OfNothing);
}

TEST_F(LoginManager, TheRememberedAddressSurvivesALoginWithoutOne) {
    connect();
    manager().SetAddress("", 0);
    connect();
    // The second connection must have reached the same server, which is possible only with the
    // address kept from the first.
    EXPECT_EQ(m_server.connections(), 2);
    EXPECT_EQ(m_java.stored("LOGIN_IP"), "127.0.0.1");
    EXPECT_EQ(m_java.stored("LOGIN_PORT"), std::to_string(m_server.port()));
}

TEST_F(LoginManager, AFailedConnectionIsReportedAndItsAddressForgotten) {
    m_server.stopListening();
    manager().LoginGuest();
    EXPECT_EQ(m_listener.take(), "OnRespConnectLogin 2");
    // The address is dropped from storage so that a later start does not fall back on one that
    // failed.
    EXPECT_EQ(m_java.stored("LOGIN_IP"), "");
}

TEST_F(LoginManager, AReleasedManagerIsNoLongerTheSink) {
    CLoginServerDataMgr::ReleaseCLoginServerDataMgr(&manager());
    EXPECT_EQ(m_lobby.GetLogin(), nullptr);
    // The call to manager creates the new object and registers it, so it must come before the
    // lobby is asked. The null check above is needed because a new object may get the old one's
    // address.
    const ILogin* fresh = &manager();
    EXPECT_EQ(m_lobby.GetLogin(), fresh);
}

TEST_F(LoginManager, PrivateRoomRepliesArePassedOn) {
    connect();
    // Throws away the lines caused by connecting, so that only the three replies are compared.
    m_listener.take();
    receive(2, 107, Bytes().u16(1).zeros(194));
    receive(2, 109, Bytes().u16(2).zeros(968));
    receive(2, 111, Bytes().u16(3).zeros(34));
    EXPECT_EQ(m_listener.take(), "OnCreateSelfCallBack 1\nOnRespCreateRoomList 2\nOnCheckSelPsdCallBack 3");
}

}  // namespace

/*
 * Lets a test play the login server. The fixture points the login manager at its own port,
 * connect() opens the session with a guest login, and receive() sends one message and runs the
 * single lobby update that delivers it. Listeners note what they hear in a Transcript, which the
 * test takes and compares as text.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <utility>

#include "runtime/platform/MemoryJava.h"
#include "runtime/services/CExchange.h"
#include "runtime/services/CLoginServerDataMgr.h"
#include "runtime/services/CUserCenter.h"
#include "runtime/session/GameDataCache.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedServer.h"

inline constexpr char kZhangSan[] = "\xD5\xC5\xC8\xFD";  // 张三 in gb2312
inline constexpr char kMd5OfNothing[] = "d41d8cd98f00b204e9800998ecf8427e";
inline constexpr char kMd5OfPassword[] = "5f933566e6a228758725650790720349";

/// Writes down what a listener hears: a line of words for each call.
class Transcript {
public:
    void note(const auto&... values) {
        (add(values), ...);
        // A space follows each value, so the last one becomes the line end: note("x", 1) adds "x
        // 1\n". At least one value is needed, as back() must not be called on an empty string.
        m_strText.back() = '\n';
    }

    /// The lines since the last call.
    std::string take() {
        // Without the final line end, one call compares equal to one plain line and silence to an
        // empty string.
        if (!m_strText.empty()) m_strText.pop_back();
        return std::exchange(m_strText, {});
    }

private:
    void add(const auto& value) { m_strText += fmt::format("{} ", value); }
    template <std::size_t N>
    void add(const FixedText<N>& text) {
        add(text.view());
    }

    std::string m_strText;
};

/// The real lobby object and login manager, on loopback with a scripted login server.
class ServiceFixture : public testing::Test {
protected:
    ServiceFixture() {
        m_java.setAnswer("GetInfoFormJava", 0, "device");
        m_java.setAnswer("GetChannel", "channel");
        manager().SetAddress(ScriptedServer::kHost, m_server.port());
    }

    static CLoginServerDataMgr& manager() { return *CLoginServerDataMgr::sharedCLoginServerDataMgr(); }
    static CUserCenter& userCenter() { return *CUserCenter::sharedCUserCenter(); }
    static CExchange& exchange() { return *CExchange::sharedCExchange(); }

    void connect() {
        manager().LoginGuest();
        m_server.take();
    }

    void receive(std::uint16_t main, std::uint16_t sub, std::string_view payload) {
        m_server.send(main, sub, payload);
        m_lobby.OnUpdate(0);
    }

    MemoryJava m_java;
    ScriptedServer m_server;
    // Created after the Java store and the server, but before the constructor body sets the
    // answers and the address.
    ILobby& m_lobby = *(g_lpLobby = ILobby::CreateLobby());
};

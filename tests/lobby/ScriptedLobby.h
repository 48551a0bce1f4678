#pragma once

#include "runtime/session/Commands.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Bytes.h"

/// The lobby against a login server whose every byte is written by hand.
class ScriptedLobby : public ScriptedJourney {
protected:
    static constexpr std::uint32_t kUserId = 7;

    struct Welcome {
        std::uint32_t beans = 20'000;
        bool guest = true;
        char gender = '1';
        int relief = 0;
        int reliefsLeft = 0;
        std::uint32_t userId = kUserId;
    };

    /// Waits for the client's login or guest registration, and accepts it.
    void logIn() { logIn(Welcome{}); }
    void logIn(const Welcome& welcome) {
        untilLoginRequest();
        receive(m_loginServer, 1, 100,
                Bytes()
                    .text("guest7", 32)
                    .text("Seven", 32)
                    .text("secret", 33)
                    .zeros(2)
                    .u8(welcome.gender)
                    .u8(welcome.guest)
                    .zeros(1)
                    .u32(welcome.userId)
                    .zeros(8)
                    .u32(welcome.beans)
                    .u32(welcome.relief)
                    .u16(welcome.reliefsLeft)
                    .zeros(4));
        answerRoutine();
    }

    /// Answers, as a server does, what the lobby asks for on every connection and login: the notice board, which
    /// has nothing on it, and the legal name, which is not known. The client's other messages are passed over.
    void answerRoutine() {
        for (const WireMessage& message : m_loginServer.take()) {
            if (message.main != 4) continue;
            if (message.sub == 214) m_loginServer.send(4, 215, Bytes().zeros(2048));
            if (message.sub == 310) m_loginServer.send(4, 311, Bytes().u32(kUserId).zeros(128));
        }
        wait(100);
    }

    WireMessage untilLoginRequest(Caller caller = {}) {
        std::optional<WireMessage> message;
        until([&] { return (message = m_loginServer.takeOne()) && message->main == 1; }, kPatience, caller);
        return *message;
    }

    /// Lists one room, which `m_gameServer` runs. The list ends with `endList`.
    void listRoom(int kind, int serverId, std::string_view rule, int online = 0) {
        listRoom(m_gameServer, kind, serverId, rule, online);
    }
    /// Lists one room that another server runs.
    void listRoom(const ScriptedServer& room, int kind, int serverId, std::string_view rule, int online = 0) {
        m_loginServer.send(2, 103,
                           Bytes()
                               .u16(0)
                               .u16(kind)
                               .u16(serverId)
                               .u16(0)
                               .u16(room.port())
                               .u32(0)
                               .u32(online)
                               .text(ScriptedServer::kHost, 32)
                               .text("room", 32)
                               .text(rule, 128));
    }
    void endList() { receive(m_loginServer, 2, 104); }

    void configure(std::string_view entries) { receive(m_loginServer, 2, 105, Bytes().u8(0).text(entries, 512)); }

    /// A reply of the user centre or the shop, and the payload of the next such request.
    void reply(int sub, std::string_view payload) { receive(m_loginServer, 4, sub, payload); }
    std::string untilRequest(int sub, Caller caller = {}) { return untilSent(m_loginServer, 4, sub, caller); }

    /// The text in the message box, or "" when it is hidden.
    std::string messageBox() { return shown("msgBoxNode") ? text("msgBoxNode/lbl_msg") : ""; }
    /// The tip, or "" once it has faded.
    std::string tip() {
        return shown("FadeOutTipsNode") && node("fadeOutTipsPanel").opacity() > 0 ? text("lbl_tips") : "";
    }
};

#pragma once

#include "runtime/session/GameKinds.h"
#include "tests/lobby/ScriptedLobby.h"

/// A real table against a game server whose every byte is written by hand. The own user is `kUserId`.
class ScriptedTable : public ScriptedLobby {
protected:
    static constexpr int kUnseated = 0xFFFF;
    enum Status { kLeft = 1, kSeated = 2, kReady = 3, kPlaying = 5, kOffline = 6 };

    struct User {
        std::uint32_t id = kUserId;
        int chair = kUnseated;
        int status = kSeated;
        std::string_view nickname = "Seven";
        char gender = '1';
        std::int32_t beans = 20'000;
        int won = 0;
        int lost = 0;
        int fled = 0;
    };

    /// From the launch to the table's logon, which is passed over.
    void openTable(int kind) {
        logIn();
        listRoom(kind, 1, "500|100");
        endList();
        enter(kind);
        untilSent(m_gameServer, 1, 2);
    }

    /// Completes the logon and gives the own user that chair.
    void sitAt(int chair, std::int32_t beans = 20'000) {
        comes({.beans = beans});
        fromServer(1, 102);
        status(kUserId, chair, kSeated);
        sent();
    }

    void fromServer(int main, int sub, std::string_view payload = {}) { receive(m_gameServer, main, sub, payload); }
    void game(int sub, std::string_view payload = {}) { fromServer(100, sub, payload); }
    std::vector<WireMessage> sent() { return m_gameServer.take(); }

    void comes(const User& user) {
        Bytes head = Bytes().zeros(4).u32(user.id).zeros(20).text(user.nickname, 32).u8(user.gender).zeros(5);
        fromServer(2, 100, head.u16(user.chair).u8(user.status).zeros(3).raw(scoreOf(user)).zeros(64));
    }
    void scores(const User& user) { fromServer(2, 102, Bytes().zeros(4).u32(user.id).raw(scoreOf(user))); }
    void status(std::uint32_t id, int chair, int status) {
        fromServer(2, 101, Bytes().u32(id).u16(0).u16(chair).u8(status));
    }

    /// Those of the paths that are shown.
    std::vector<std::string> shownOf(std::vector<std::string> paths) {
        std::erase_if(paths, [this](const std::string& path) { return !shown(path); });
        return paths;
    }

private:
    static Bytes scoreOf(const User& user) {
        return Bytes().u32(user.beans).zeros(8).u32(user.won).u32(user.lost).u32(0).u32(user.fled).zeros(4);
    }
};

#pragma once

#include <algorithm>

#include "runtime/session/GameKinds.h"
#include "tests/games/rules/CardText.h"
#include "tests/lobby/ScriptedLobby.h"

/// A climbing table against a game server whose every byte is written by hand. The player sits on chair 2: chair 1 is
/// then at location 0, and chair 0 at the last location. The player on chair N is called "PN".
class ScriptedClimbing : public ScriptedLobby {
protected:
    static constexpr int kOwnChair = 2;
    static constexpr int kBeans = 4321;
    using Messages = std::vector<WireMessage>;

    void sitDownAt(int kind) {
        m_iSeats = kind == kKindThree ? 3 : 4;
        logIn();
        listRoom(kind, 1, "0|100");
        endList();
        enter(kind);
        untilSent(m_gameServer, 1, 2);
        introduce(kOwnChair, 0xFFFF, 0);
        receive(m_gameServer, 1, 102);
        receive(m_gameServer, 2, 101, Bytes().u32(kUserId).u16(0).u16(kOwnChair).u8(2));
        for (int chair = 0; chair < m_iSeats; ++chair) {
            if (chair != kOwnChair) introduce(chair, chair, 3);
        }
        receive(m_gameServer, 101, 101, Bytes().u8(0));
        sent();
        sounds();
    }

    /// Drops the connection, and takes the player back into a running hand, or with `status` 2 into none.
    void reconnect(int status = 5) {
        m_gameServer.drop();
        untilSent(m_gameServer, 1, 2);
        for (int step = 0; step < m_iSeats; ++step) {
            const int chair = (kOwnChair + step) % m_iSeats;
            introduce(chair, chair, status);
        }
        receive(m_gameServer, 1, 102);
        receive(m_gameServer, 101, 101, Bytes().u8(status == 5 ? 100 : 0));
        sent();
    }

    void game(int sub, std::string_view payload = {}) { receive(m_gameServer, 100, sub, payload); }
    Messages sent() { return m_gameServer.take(); }
    static Messages just(int sub, const Bytes& payload) { return {{100, std::uint16_t(sub), payload.str()}}; }

    /// The cards of a text (see CardText.h) in a field as large as a hand, or as given.
    std::string field(std::string_view cards, std::size_t size = 0) const {
        const Cards bytes = climbing::Read(cards);
        return Bytes().text(std::string(bytes.begin(), bytes.end()), size ? size : m_iSeats == 3 ? 40 : 27).str();
    }
    static std::size_t count(std::string_view cards) { return climbing::Read(cards).size(); }

    void deal(std::string_view cards, int flag = 0) {
        if (m_iSeats == 3) return game(101, Bytes().u8(flag).u8(kOwnChair).u8(count(cards)).raw(field(cards)));
        game(100, Bytes().u16(0).u8(flag).u8(0).u8(count(cards)).raw(field(cards)));
        wait(600);
    }
    void turn(int chair, int phase = 2, int seconds = 20) {
        game(102, Bytes().u8(chair + 1).u32(seconds).u32(phase).zeros(m_iSeats == 3 ? 2 : 0));
    }
    Bytes outCard(int chair, std::string_view cards = "", int type = 0) const {
        return Bytes().u8(chair).u8(count(cards)).u16(0).u8(type).raw(field(cards)).zeros(8);
    }

    std::string row(std::string_view path) { return climbing::Write(cardsIn(path)); }
    std::string handText() { return climbing::Write(hand()); }
    std::string selectedText() { return climbing::Write(selected()); }
    std::string clockAt(int location) {
        const std::string digits = "clockNode_" + std::to_string(location) + "/clockDigits";
        return shown(digits) ? text(digits) : "";
    }

    /// The names of all the seat marks that show, without their "tag_".
    std::vector<std::string> tags() {
        std::vector<std::string> names;
        for (const engine::Node* shownNode : drive::shownNodes()) {
            if (shownNode->name().starts_with("tag_")) names.push_back(shownNode->name().substr(4));
        }
        return names;
    }
    /// How often a sound has played since the last call.
    int heard(std::string_view name) {
        const auto isIt = [&](const std::string& file) { return file.find(name) != file.npos; };
        return static_cast<int>(std::ranges::count_if(sounds(), isIt));
    }

    int m_iSeats = 4;

private:
    void introduce(int who, int chair, int status) {
        Bytes record;
        record.zeros(4).u32(who == kOwnChair ? kUserId : 100 + who).zeros(20).text("P" + std::to_string(who), 32);
        record.u8('1').zeros(5).u16(chair).u8(status).zeros(3).u32(kBeans).zeros(92);
        receive(m_gameServer, 2, 100, record);
    }
};

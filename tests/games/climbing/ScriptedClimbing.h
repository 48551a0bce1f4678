#pragma once

#include <algorithm>

#include "framework/ui/ButtonRows.h"
#include "tests/games/rules/CardText.h"
#include "tests/games/table/ScriptedTable.h"

/// A scripted climbing table. The player sits on chair 2: chair 1 is
/// then at location 0, and chair 0 at the last location. The player on chair N is called "PN".
class ScriptedClimbing : public ScriptedTable {
protected:
    static constexpr int kOwnChair = 2;
    static constexpr int kBeans = 4321;
    using Messages = std::vector<WireMessage>;

    void sitDownAt(int kind) {
        m_iSeats = kind == kKindThree ? 3 : 4;
        openTable(kind);
        sitAt(kOwnChair, kBeans);
        introduceOthers(kReady);
        fromServer(101, 101, Bytes().u8(0));
        sounds();
    }

    /// Drops the connection, and takes the player back into a running hand, or with kSeated into none.
    void reconnect(Status everybody = kPlaying, std::int32_t beans = kBeans) {
        m_gameServer.drop();
        untilSent(m_gameServer, 1, 2);
        comes({.chair = kOwnChair, .status = everybody, .beans = beans});
        introduceOthers(everybody);
        fromServer(1, 102);
        fromServer(101, 101, Bytes().u8(everybody == kPlaying ? 100 : 0));
        sent();
    }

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
    /// The player takes a moment to see the buttons of the own turn, which take no tap before.
    void turn(int chair, int phase = 2, int seconds = 20) {
        game(102, Bytes().u8(chair + 1).u32(seconds).u32(phase).zeros(m_iSeats == 3 ? 2 : 0));
        if (chair == kOwnChair) wait(ButtonRows::kSettleMs);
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
    void introduceOthers(Status theirs) {
        for (int chair = 0; chair < m_iSeats; ++chair) {
            const std::string name = "P" + std::to_string(chair);
            if (chair != kOwnChair) comes({.id = 100u + chair, .chair = chair, .status = theirs, .nickname = name});
        }
    }
};

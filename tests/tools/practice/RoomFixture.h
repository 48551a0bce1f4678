/*
 * Runs a practice server on virtual time and keeps what one player hears from it. logOn opens the
 * connection and must come first; say sends a message and appends the replies to heard, and wait
 * does the same while time passes. The tests then search heard or empty it with takeCommands.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "tests/tools/practice/PracticeClient.h"
#include "tools/practice/room/GameServers.h"

/// A practice server on a virtual clock, and one player who speaks to its rooms in bytes.
class RoomFixture : public testing::Test {
protected:
    static constexpr std::string_view kPassword = "0123456789abcdef0123456789abcdef";
    static constexpr int kStartingBeans = 1'000'000;

    struct InstalledClock {
        InstalledClock() { engine::useClock(&virtualClock); }
        ~InstalledClock() { engine::useClock(nullptr); }
        engine::VirtualClock virtualClock;
    };

    /// A number in a payload, little-endian and signed when it has four bytes.
    static int numberAt(const WireMessage& message, std::size_t offset, int width = 1) {
        // Starts at the highest byte and works down: the bytes 0x10 0x27 at width 2 give 0x27 << 8
        // | 0x10, which is 10,000. The cast keeps a byte above 127 from spreading its sign over
        // the rest.
        std::uint32_t number = 0;
        while (width-- > 0) number = number << 8 | static_cast<std::uint8_t>(message.payload.at(offset + width));
        return static_cast<int>(number);
    }

    /// Dials the first room of the kind. What was heard before is forgotten.
    void logOn(int kind, std::string_view password = kPassword) {
        heard.clear();
        // The kind must be in kRooms, since the result of find is dereferenced unchecked. emplace
        // drops the old connection before it dials.
        client.emplace(server, server.roomPort(*std::ranges::find(practice::kRooms, kind, &practice::RoomInfo::kind)));
        say(1, 2, Bytes().u32(0x10001).u32(0x10001).u32(userId).text(password, 33));
    }

    void askForSeat() {
        // 0xFFFF for table and chair leaves the choice to the server.
        say(2, 1, Bytes().u16(0xFFFF).u16(0xFFFF).u16(0));
        askForTable();
    }
    void askForTable() { say(101, 1, Bytes().u8(0)); }

    // Needs an open connection; after client.reset() a new logOn must come first.
    void say(std::uint16_t main, std::uint16_t sub, std::string_view payload = {}) {
        std::ranges::move(client->ask(main, sub, payload), std::back_inserter(heard));
    }

    void wait(double seconds) {
        // Goes in quarter seconds, rounding up, so 0.3 takes two steps. The server is polled
        // without a client too, which lets time run for an absent player.
        for (double waited = 0; waited < seconds; waited += 0.25) {
            clock.virtualClock.advance(0.25);
            server.poll();
            if (client) std::ranges::move(client->take(), std::back_inserter(heard));
        }
    }

    std::vector<WireMessage> all(std::uint16_t main, std::uint16_t sub) const {
        std::vector<WireMessage> found = heard;
        std::erase_if(found, [=](const WireMessage& message) { return message.main != main || message.sub != sub; });
        return found;
    }

    WireMessage last(std::uint16_t main, std::uint16_t sub) const {
        const auto found = all(main, sub);
        // With no match, size() - 1 wraps to a huge index and at throws, which fails the test.
        return found.at(found.size() - 1);
    }

    /// The commands heard since the last call, as "2/100 1/102".
    std::string takeCommands() {
        std::string commands;
        for (const WireMessage& message : std::exchange(heard, {})) {
            commands +=
                (commands.empty() ? "" : " ") + std::to_string(message.main) + '/' + std::to_string(message.sub);
        }
        return commands;
    }

    practice::Visit& visit() { return server.desk<practice::GameServers>().latestVisit(); }
    tagUserScore score() { return server.accounts().score(userId); }

    // The order of these members matters: the clock is installed before the server is built and
    // removed after it is gone, and userId needs the server.
    InstalledClock clock;
    practice::PracticeServer server{{}};
    const std::uint32_t userId =
        server.accounts().create({.name = "player", .nickname = "玩家", .beans = kStartingBeans}, kPassword).id;
    std::optional<PracticeClient> client;
    std::vector<WireMessage> heard;
};

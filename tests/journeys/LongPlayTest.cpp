// Long play on the virtual clock: idle hours in the lobby, rooms entered and left, and hands of all five games. In
// the lobby between the steps, the scene may hold no more nodes than it did after the warm-up.
//
//     HALL_LONG=1 build/bin/journeys --gtest_filter='LongPlay.*'
//
// plays 1,000 hands, enters 200 rooms and idles for 8 hours, and prints "long-play: STEP NODES HEAP DATABASE LINES" at
// each look: the bytes that the heap holds then, those of them that the practice server's database holds, and the
// lines in the speaker history, which is kept whole by design. Without
// HALL_LONG it plays the short form that CI runs.

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>

#include "engine/scene/Director.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/GameKinds.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Screen.h"
#include "tools/practice/PracticeServer.h"

namespace {

using engine::Node;

struct Plan {
    int hands;
    int handsPerVisit;
    int roomEntries;
    int idleHours;
};

constexpr Plan kLong{.hands = 1'000, .handsPerVisit = 10, .roomEntries = 200, .idleHours = 8};
constexpr Plan kShort{.hands = 10, .handsPerVisit = 2, .roomEntries = 10, .idleHours = 1};

constexpr int kKinds[] = {kKindMain, kKindThree, kKindSY, kKindTS, kKindBull};
constexpr int kBeans = 20'000;
constexpr std::uint32_t kHour = 60 * 60'000;
constexpr std::uint32_t kLongestHand = 20 * 60'000;
constexpr std::uint32_t kSettling = 15'000;
constexpr int kSamples = 5;
constexpr std::uint32_t kBetweenSamples = 2'000;

/// Of those that are up, the player presses the first, and plays a hint at once.
constexpr std::string_view kMoves[] = {"btn_end_onceMore", "btn_ready", "btn_donotHard", "btn_option",
                                       "btn_buqiang",      "btn_5bei",  "btn_pinyipin"};
constexpr std::string_view kWaysOut[] = {"btn_exittip_Leave", "btn_exit_comfirm", "btn_exitGameRoom", "btn_Back"};

std::size_t countBelow(const Node& node) {
    std::size_t count = 1;
    for (const Node* child : node.children()) count += countBelow(*child);
    return count;
}

bool pressFirstShown(std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (drive::isShown(name) && drive::nodeAt(name).isEnabled()) {
            drive::tap(name);
            return true;
        }
    }
    return false;
}

class LongPlay : public Journey {
protected:
    /// The fewest nodes that the lobby holds over a few seconds once it has settled, as lines that come and go add a
    /// node for a while. Prints them with the heap.
    std::size_t look(std::string_view step) {
        wait(kSettling);
        std::size_t nodes = SIZE_MAX;
        for (int sample = 0; sample < kSamples; ++sample, wait(kBetweenSamples)) {
            nodes = std::min(nodes, countBelow(*engine::Director::shared().runningScene()));
        }
        // What the test's own sound card and Java side have noted down is no part of the client's heap.
        sounds();
        java().takeCalls();
        const GameDataCache& session = *GameDataCache::sharedCache();
        std::printf("long-play: %.*s %zu %zu %lld %zu\n", static_cast<int>(step.size()), step.data(), nodes,
                    mallinfo2().uordblks, sqlite3_memory_used(), session.m_vSpeakerHistory.size());
        std::fflush(stdout);
        return nodes;
    }

    void visit(int kind, int hands) {
        practiceServer().accounts().addBeans(userId(), kBeans - practiceServer().accounts().score(userId()).beans);
        enter(kind);
        const engine::Node& endPanel = node("endPanel");
        for (int hand = 0; hand < hands; ++hand) {
            bool ended = endPanel.isShown();
            until(
                [&] {
                    if (!std::exchange(ended, endPanel.isShown()) && ended) return true;
                    if (pressFirstShown(kMoves) && drive::isShown("btn_outCard")) drive::tap("btn_outCard");
                    return false;
                },
                kLongestHand);
        }
        leave();
    }

    void leave() {
        until([this] {
            pressFirstShown(kWaysOut);
            return scene() == SCENE_BASE;
        });
    }

    static std::uint32_t userId() { return GameDataCache::sharedCache()->m_dwUserId; }
    static Plan plan() { return std::getenv("HALL_LONG") ? kLong : kShort; }
};

TEST_F(LongPlay, LeavesTheLobbyWithNoMoreNodesThanAfterTheWarmUp) {
    const Plan planned = plan();
    untilScene(SCENE_BASE);
    wait(kHour);
    const std::size_t settled = look("warm");

    for (int hour = 1; hour < planned.idleHours; ++hour) {
        wait(kHour);
        EXPECT_LE(look("idle"), settled) << "after " << hour + 1 << " hours";
    }
    for (int entry = 0; entry < planned.roomEntries; ++entry) {
        visit(kKinds[entry % std::size(kKinds)], 0);
        if (entry % 10 == 9) {
            EXPECT_LE(look("rooms"), settled) << "after " << entry + 1 << " rooms";
        }
    }
    for (int played = 0, visits = 0; played < planned.hands; played += planned.handsPerVisit, ++visits) {
        visit(kKinds[visits % std::size(kKinds)], planned.handsPerVisit);
        EXPECT_LE(look("hands"), settled) << "after " << played + planned.handsPerVisit << " hands";
    }
}

}  // namespace

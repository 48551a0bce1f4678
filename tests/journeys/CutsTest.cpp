// The same seeded hand again and again, with the connection cut after the first message from the deal, then after
// the second, and so on to the last. Each time the client comes back to the hand, finishes it and shows the server's
// balance.
//
//     HALL_CUT_EVERY=1 build/bin/journeys --gtest_filter='*/EveryCut.*/997'    one game: a journey needs a process
//
// Without HALL_CUT_EVERY only every 20th message is tried, as in CI.

#include <cstdlib>
#include <random>

#include "games/bull/ScoreConversion.h"
#include "tests/journeys/ClimbingJourney.h"
#include "tools/practice/bull/BullGame.h"

namespace {

using practice::ClimbingGame;
using Cards = uiCardList::Cards;

constexpr int kDecks = 2;
constexpr unsigned kSeed = 11;
constexpr int kBeans = 20'000;

int cutEvery() {
    const char* text = std::getenv("HALL_CUT_EVERY");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 20;
}

/// Two decks, shuffled from a fixed seed. The own hand is the first.
ClimbingGame::Deal seededDeal(int kind) {
    Cards deck;
    for (PokerDef::Card card = 1; card <= PokerDef::kBigJoker; ++card) deck.insert(deck.end(), kDecks, card);
    std::ranges::shuffle(deck, std::mt19937(kSeed));

    const int seats = kind == kKindThree ? 3 : 4;
    ClimbingGame::Deal deal{.hands = std::vector<Cards>(seats), .first = 1};
    const std::size_t bottom = kind == kKindThree ? 6 : 0;
    deal.bottom.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(bottom));
    for (std::size_t at = bottom; at < deck.size(); ++at) deal.hands[at % seats].push_back(deck[at]);
    return deal;
}

class EveryCut : public ClimbingJourney, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { sitDownAt(GetParam()); }

    bool isHandRunning() {
        const auto* table = visit().table();
        return table && table->isHandRunning();
    }

    /// Plays the hand, whose connection is cut after `cutAfter` messages from the deal (never for 0), and gives the
    /// number of messages from the deal to the end.
    int playCutAfter(int cutAfter) {
        // The same hand is lost time and again, which would leave the player unable to afford the room.
        practiceServer().accounts().addBeans(GameDataCache::sharedCache()->m_dwUserId, kBeans - balance());
        startHand(seededDeal(GetParam()));
        const int before = visit().line().messagesSent();
        if (cutAfter > 0) visit().line().cut(cutAfter);
        // A hand that ended while the player was away is not told again: he is back at a table that waits for him.
        const engine::Node& endPanel = node("endPanel");
        const auto isOver = [&] { return endPanel.isShown() || (shown("btn_ready") && !isHandRunning()); };
        playUntil(isOver);
        // Told or not, the balance is the server's.
        EXPECT_EQ(text("text_endAllBeanNum"), std::to_string(balance())) << "cut after " << cutAfter;
        const int sent = visit().line().messagesSent() - before;
        // The cut may come after the end, too: the next hand begins on a mended connection.
        untilGone("tipLabel");
        until([this] { return shown("btn_end_onceMore") || shown("btn_ready"); });
        return sent;
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, EveryCut, testing::ValuesIn(kClimbingKinds), testing::PrintToStringParamName());

TEST_P(EveryCut, TheHandIsFinishedWithTheServersBalance) {
    const int messages = playCutAfter(0);
    ASSERT_GT(messages, 10);
    RecordProperty("messages", messages);
    for (int cutAfter = 1; cutAfter <= messages; cutAfter += cutEvery()) {
        SCOPED_TRACE("cut after " + std::to_string(cutAfter) + " of " + std::to_string(messages) + " messages");
        playCutAfter(cutAfter);
        if (HasFatalFailure()) return;
    }
}

/// A player in the first room of the bull game, who neither bids nor bets more than he must.
class EveryBullCut : public Journey {
protected:
    void SetUp() override {
        untilScene(SCENE_BASE);
        enter(kKindBull);
        until("btn_ready");
        tap("btn_ready");
    }

    /// The same cards and bids each round.
    void rig() {
        rooms().bullRigging() = {.botBids = {{3, 0, 2, 0}}, .hands = {{3, 20, 38, 43, 5}, {2, 21, 39, 4, 45}}};
    }

    /// Plays a round whose connection is cut after `cutAfter` messages from its start (never for 0), and gives the
    /// number of messages that the round took.
    int playCutAfter(int cutAfter) {
        rig();
        until("btn_buqiang", kPatience);
        const int before = rooms().latestVisit().line().messagesSent();
        if (cutAfter > 0) rooms().latestVisit().line().cut(cutAfter);
        const engine::Node& endPanel = node("endPanel");
        const auto decide = [&] {
            // A round that ended while the player was away leaves him at a table that waits for him.
            for (const char* button : {"btn_ready", "btn_buqiang", "btn_5bei", "btn_pinyipin"}) {
                if (shown(button) && enabled(button)) tap(button);
            }
            return endPanel.isShown();
        };
        until(decide, 5 * 60'000);
        const int sent = rooms().latestVisit().line().messagesSent() - before;
        // The next round may begin at another table, which waits for the player.
        until([this] {
            if (shown("btn_ready") && !shown("tipLabel")) tap("btn_ready");
            return shown("btn_buqiang");
        });
        EXPECT_EQ(text("player_1/txt_beans"), DouNiu::ScoreConversion(balance())) << "cut after " << cutAfter;
        return sent;
    }

    practice::GameServers& rooms() { return practiceServer().desk<practice::GameServers>(); }
    int balance() { return practiceServer().accounts().score(GameDataCache::sharedCache()->m_dwUserId).beans; }
};

TEST_F(EveryBullCut, TheRoundIsFinishedWithTheServersBalance) {
    const int messages = playCutAfter(0);
    ASSERT_GT(messages, 10);
    RecordProperty("messages", messages);
    for (int cutAfter = 1; cutAfter <= messages; cutAfter += cutEvery() / 4 + 1) {
        SCOPED_TRACE("cut after " + std::to_string(cutAfter) + " of " + std::to_string(messages) + " messages");
        playCutAfter(cutAfter);
        if (HasFatalFailure()) return;
    }
}

}  // namespace

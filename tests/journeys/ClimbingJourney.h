#pragma once

#include <algorithm>

#include "runtime/session/GameDataCache.h"
#include "runtime/session/GameKinds.h"
#include "tests/journeys/Journey.h"
#include "tools/practice/PracticeServer.h"
#include "tools/practice/climbing/ClimbingGame.h"
#include "tools/practice/room/GameServers.h"

inline constexpr int kClimbingKinds[] = {kKindMain, kKindThree, kKindSY, kKindTS};

/// A player at a climbing table of the practice server, who follows the hints.
class ClimbingJourney : public Journey {
protected:
    static constexpr std::uint32_t kLongestHand = 20 * 60'000;

    void sitDownAt(int kind) {
        untilScene(SCENE_BASE);
        enter(kind);
        until("btn_ready");
    }

    /// Gets ready, from the end panel if that is up, and waits until the cards lie in the hand.
    void startHand() {
        tap(shown("endPanel") ? "btn_end_onceMore" : "btn_ready");
        until([this] { return !hand().empty() && drive::ownHand().isDealFinished(); });
    }
    void startHand(practice::ClimbingGame::Deal deal) {
        game().rigNextHand(std::move(deal));
        startHand();
    }

    /// Makes the player's moves until `stop` holds, which is asked in every frame.
    void playUntil(const std::function<bool()>& stop, Caller caller = {}) {
        const auto mayStop = [&] { return stop() || isAskedToMove(); };
        for (until(mayStop, kLongestHand, caller); !stop(); until(mayStop, kLongestHand, caller)) move();
    }
    void playToTheEnd(Caller caller = {}) {
        const engine::Node& endPanel = node("endPanel");
        playUntil([&] { return endPanel.isShown(); }, caller);
    }
    void playHand() {
        startHand();
        playToTheEnd();
    }

    bool isAskedToMove() { return shown("BtnPanel/btn_donotHard") || shown("BtnPanel/btn_option"); }

    /// Declines to roar, or plays the first hint. Without one, the hint button has passed already.
    void move() {
        if (shown("btn_donotHard")) return tap("btn_donotHard");
        tap("btn_option");
        if (shown("btn_outCard")) tap("btn_outCard");
    }

    // The server's side.
    practice::Visit& visit() { return practiceServer().desk<practice::GameServers>().latestVisit(); }
    practice::ClimbingGame& game() { return dynamic_cast<practice::ClimbingGame&>(visit().table()->game()); }
    int balance() { return practiceServer().accounts().score(GameDataCache::sharedCache()->m_dwUserId).beans; }

    /// The hand, the plays on the table and the seats' figures are the server's.
    void expectTableAsOnServer() {
        const practice::Hand& truth = game().hand();
        const int own = visit().table()->playerChair();
        EXPECT_THAT(hand(), testing::UnorderedElementsAreArray(truth.seats[own].cards));
        for (int chair = 0; chair < truth.seatCount(); ++chair) {
            const std::string location = std::to_string((chair - own + 1 + truth.seatCount()) % truth.seatCount());
            const practice::Seat& seat = truth.seats[chair];
            SCOPED_TRACE("location " + location);
            EXPECT_THAT(cardsIn("playedCards_" + location), testing::UnorderedElementsAreArray(seat.played));
            EXPECT_EQ(text("text_cardNum_" + location), std::to_string(seat.cards.size()));
            EXPECT_EQ(text("text_zhuafen_" + location), std::to_string(seat.points));
            EXPECT_EQ(shown("tag_buchu_" + location), seat.passed);
        }
    }
};

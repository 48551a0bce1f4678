/*
 * Seats the player and some strangers at chairs that the table does not have, and checks that
 * neither names, nor a result, nor ready marks appear for them. The one test runs for five kinds
 * of table, so the fixture works out the seat count and builds the end-of-hand record for each
 * kind. Towards the end the player moves to a real chair, which shows that the table had kept the
 * valid neighbour all along.
 */
#include "tests/games/table/ScriptedTable.h"

using namespace testing;

namespace {

/// A chair that the table does not have is no seat, whoever is given it. The five tables by game kind.
class ChairsBeyondTheTable : public ScriptedTable, public WithParamInterface<int> {
protected:
    // The win is three times the loss, so a hand of four adds up to zero.
    static constexpr std::int32_t kWin = 777;
    static constexpr std::int32_t kLoss = -259;

    int seats() const {
        if (GetParam() == kKindThree) return 3;
        return GetParam() == kKindBull ? 5 : 4;
    }

    /// Chair 0 has won kWin, and every other chair lost kLoss.
    Bytes endOfHand() const {
        Bytes record;
        // One flag for each chair, with chair 0 set: 1 0 0 0 0 at the table for five.
        const auto winners = [&] { return record.u8(1).zeros(seats() - 1); };
        // Both lambdas append to the same record, so the order of the calls below is the layout of
        // the message. A padding of 4 makes each chair's score take 8 bytes.
        const auto scores = [&](int padding) {
            record.u32(kWin).zeros(padding);
            for (int chair = 1; chair < seats(); ++chair) record.u32(kLoss).zeros(padding);
        };
        switch (GetParam()) {
            case kKindBull:
                record.u8(0).array({3, 3, 3, 3, 3}, 5).zeros(25);
                winners();
                scores(0);
                break;
            case kKindThree:
                record.u8(1).u8(0).u32(1).zeros(3 * 40);
                winners();
                scores(4);
                break;
            default:
                record.u8(1).zeros(4).u32(1).zeros(4 * 27);
                winners();
                // The gap between flags and scores is 28 bytes for kKindTS and 12 for the other
                // two kinds that come here.
                record.zeros(GetParam() == kKindTS ? 8 + 16 + 4 : 8 + 4);
                scores(4);
        }
        return record;
    }

    /// The bull table and the three-player table hear of the hand's start; the others begin with the deal.
    void startHand() {
        if (GetParam() == kKindBull || GetParam() == kKindThree) game(100, Bytes().zeros(6));
    }

    // Matches by prefix, so a mark at a location that should not exist would be listed as well.
    std::vector<std::string> readyMarks() {
        std::vector<std::string> names;
        for (const engine::Node* shownNode : drive::shownNodes()) {
            if (shownNode->name().starts_with("tag_ready_")) names.push_back(shownNode->name());
        }
        return names;
    }

    // Finds the words inside longer texts too, so a score shown with a sign before it still
    // counts.
    bool onScreen(std::string_view words) {
        return std::ranges::any_of(texts(),
                                   [&](const std::string& shown) { return shown.find(words) != std::string::npos; });
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, ChairsBeyondTheTable, Values(kKindMain, kKindThree, kKindBull, kKindSY, kKindTS),
                         PrintToStringParamName());

TEST_P(ChairsBeyondTheTable, SeatNobodyAndGiveNobodyTheOwnResult) {
    openTable(GetParam());
    // The first number past the last chair, such as 4 at a table for four.
    sitAt(seats());
    comes({.id = 100, .chair = 0, .status = kPlaying, .nickname = "Ada"});
    for (int chair : {seats(), 0xFFFE, kUnseated}) {
        // The ids differ by chair, so these are three strangers and not one who moves.
        comes({.id = 200u + chair, .chair = chair, .status = kPlaying, .nickname = "Stray"});
    }
    EXPECT_FALSE(onScreen("Ada")) << "while the own chair is no seat, no chair has a place";
    EXPECT_FALSE(onScreen("Stray"));

    startHand();
    game(GetParam() == kKindBull ? 101 : 113, endOfHand());
    // Gives the result time to appear, for checking at once could pass too early.
    wait(2'500);
    EXPECT_FALSE(onScreen(std::to_string(kWin))) << "chair 0 won, not the player";

    // Ada is not announced again. She appears because the own chair now gives the others their
    // places.
    status(kUserId, 1, kSeated);
    EXPECT_TRUE(onScreen("Ada"));
    EXPECT_FALSE(onScreen("Stray"));
    status(100, 0, kReady);
    for (int chair : {seats(), 0xFFFE, kUnseated}) status(200u + chair, chair, kReady);
    // Seen from chair 1, chair 0 is at location 0 whatever the number of seats. The player is
    // seated but not ready, so has no mark.
    EXPECT_THAT(readyMarks(), ElementsAre("tag_ready_0")) << "Ada's alone";
}

}  // namespace

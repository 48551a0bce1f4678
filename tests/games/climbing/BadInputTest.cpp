/*
 * Feeds a table server messages with chairs that do not exist, cut-off records, oversized counts
 * and random bytes, then checks that nothing wrong is shown, heard or sent. The fixture sits down
 * at the table kind given as parameter and deals 3 4 5, so that the bad payloads meet a hand in
 * play. After the random messages a reconnect and a fresh deal must still lead to a normal play.
 */
#include <random>

#include "tests/games/climbing/ScriptedClimbing.h"

using testing::IsEmpty;

namespace {

constexpr int kNobody = -1;

class BadInput : public ScriptedClimbing, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        sitDownAt(GetParam());
        if (m_iSeats == 3) game(100, Bytes().zeros(6));
        deal("3 4 5");
    }

    // Compares name, text and image of the shown nodes, not their positions.
    std::vector<std::string> screen() {
        std::vector<std::string> lines;
        for (const engine::Node* shownNode : drive::shownNodes()) {
            lines.push_back(shownNode->name() + ' ' + shownNode->text() + ' ' + shownNode->imageName());
        }
        return lines;
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, BadInput, testing::Values(kKindMain, kKindThree, kKindTS),
                         testing::PrintToStringParamName());

TEST_P(BadInput, AChairOutsideTheTableOrAShortRecordShowsNothing) {
    turn(kNobody);
    const auto before = screen();
    // Drops the sounds made so far, so that the check at the end hears only what the bad records
    // cause.
    sounds();
    // m_iSeats is the first chair past the table, and 255 the largest that a byte holds.
    for (int chair : {m_iSeats, 255}) {
        game(115, outCard(chair, "A", 1));
        game(119, Bytes().u8(chair).u8(1).raw(field("A")));
        for (int sub : {116, 117, 121}) game(sub, Bytes().u8(chair).u8(1).zeros(4));
        game(118, Bytes().u8(5).u8(chair));
        game(114, Bytes().u8(2).u8(0).u8(chair));
        game(m_iSeats == 3 ? 126 : 123, Bytes().u8(chair).zeros(10));
        turn(chair);
        if (m_iSeats == 3) {
            game(101, Bytes().u8(0).u8(chair).u8(1).raw(field("A")));
            game(102, Bytes().u8(chair + 1).u32(20).u32(1).u16(1));
        }
    }
    for (int sub : {106, 113, 115, 119}) game(sub, Bytes().u8(1).u8(1).zeros(3).u8(1));
    game(115, Bytes().u8(1).u8(2).u16(0).u8(2).array({55, 200}, 48));

    EXPECT_THAT(screen(), testing::ContainerEq(before));
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_P(BadInput, ACountBeyondTheArrayReachesNoFurtherThanItsCards) {
    // Count 255 with two real cards: the row must read 99, with nothing made from the bytes behind
    // them.
    game(115, Bytes().u8(1).u8(255).u16(0).u8(2).raw(field("9 9")).array({1, 1, 1, 1, 1, 1, 1, 1}, 8));
    EXPECT_EQ(row("playedCards_0"), "99");
    game(119, Bytes().u8(1).u8(255).raw(field("K")).u8(1));
    EXPECT_EQ(row("shownCards_0"), "K");

    game(110, Bytes().u32(-1).u32(0).u32(1'000'000).u32(0));
    game(124, Bytes().u8(1).u8(0).array({0, 0, 255}, 9));
    pick(climbing::Read("4"));
    EXPECT_EQ(selectedText(), "4");
}

/// Small numbers, which pass for chairs, kinds and cards, so that most records are taken.
TEST_P(BadInput, AnyMessagesInAnyOrderLeaveATableThatPlaysOn) {
    // Seeded with the table kind, so a failing sequence comes again on the next run.
    std::mt19937 random(GetParam());
    for (int message = 0; message < 1500; ++message) {
        std::string payload(random() % 4 ? 300 : random() % 60, '\0');
        const unsigned most = random() % 3 ? 4 : random() % 256 + 1;
        for (char& byte : payload) byte = static_cast<char>(random() % most);
        const int sub = 100 + static_cast<int>(random() % 28);
        // A four-seat snapshot opens with the own chair as a u16, which random bytes would seldom
        // give. An empty payload is fine too, since position 0 is valid for replace().
        if (sub == 106 && m_iSeats == 4) payload.replace(0, 2, Bytes().u16(kOwnChair).str());
        m_gameServer.send(100, sub, payload);
        if (message % 5 == 0) client().runFrame();
    }
    reconnect(kSeated);
    if (m_iSeats == 3) game(100, Bytes().zeros(6));
    deal("3 4 5");
    turn(kOwnChair);
    tap("btn_option");
    tap("btn_outCard");
    EXPECT_EQ(sent(), just(115, outCard(kOwnChair, "3", 1)));
}

}  // namespace

#include "engine/scene/Director.h"
#include "tests/games/climbing/ScriptedClimbing.h"

using climbing::Read;

namespace {

/// The server plays for the player, and still gives the player's turns, with their buttons and clock.
class Trusteeship : public ScriptedClimbing, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        sitDownAt(GetParam());
        if (m_iSeats == 3) game(100, Bytes().zeros(6));
        deal("3 4 9 9");
        game(115, outCard(1, "8", 1));
        turn(kOwnChair);
        pick(Read("9"));
    }

    /// The trust message of the own chair, either way: the three-player game's has no number at its end.
    Bytes trust(bool on) const {
        Bytes message;
        message.u8(kOwnChair).u8(on ? 1 : 0);
        if (m_iSeats == 4) message.u32(0);
        return message;
    }

    /// A finger on the middle of the node, on whatever lies over it there.
    void touch(std::string_view path) {
        const engine::Node& target = node(path);
        engine::Director::shared().touches().tap(target.toWorld(target.size().centre()));
        wait(20);
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, Trusteeship, testing::Values(kKindMain, kKindThree, kKindSY, kKindTS),
                         testing::PrintToStringParamName());

TEST_P(Trusteeship, TheBandCoversTheTurnAndATouchOnItEndsTheTrustInsteadOfPlaying) {
    game(117, trust(true));
    turn(kOwnChair);
    ASSERT_TRUE(shown("tuoguanPanel"));
    ASSERT_TRUE(shown("btn_outCard")) << "the server's turn shows its buttons under the band";

    for (const char* covered : {"btn_outCard", "btn_donot", "btn_option", "clockNode_1"}) {
        touch(covered);
        EXPECT_EQ(sent(), just(117, trust(false))) << covered;
    }
    EXPECT_TRUE(shown("tuoguanPanel")) << "until the server says that the trust has ended";

    game(117, trust(false));
    EXPECT_FALSE(shown("tuoguanPanel"));
    tap("btn_outCard");
    EXPECT_EQ(sent(), just(115, outCard(kOwnChair, "9", 1))) << "the turn goes on with the cards picked before";
}

}  // namespace

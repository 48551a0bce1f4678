#include "runtime/session/GameKinds.h"
#include "tests/journeys/Journey.h"

using namespace testing;

namespace {

/// A game of the lobby's first page, as a player finds it there, and what its second room's table shows.
struct Kind {
    int kind;
    std::string_view button;
    std::string_view onlineLabel;
    SCENEID table;
    std::string_view baseScoreLabel;
    std::string_view baseScore;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.kind;
}

/// A newcomer with 20000 beans picks a game and a room with the lobby's own buttons, and is dealt cards there.
class GameEntry : public Journey, public WithParamInterface<Kind> {};

INSTANTIATE_TEST_SUITE_P(Kinds, GameEntry,
                         Values(Kind{kKindThree, "btn_game_dg3", "lbl_online_dg3", SCENE_DAGONG3, "text_difen", "500"},
                                Kind{kKindBull, "btn_game_douniu", "lbl_online_ox", SCENE_DOUNIU, "text_dizhu", "50"}),
                         [](const TestParamInfo<Kind>& each) { return std::to_string(each.param.kind); });

TEST_P(GameEntry, AGameAndARoomTappedInTheLobbyLeadToAHand) {
    const Kind& game = GetParam();
    untilScene(SCENE_BASE);
    until([&] { return !text(game.onlineLabel).empty(); });  // the rooms are listed
    tap(game.button);

    EXPECT_EQ(text("selectRoomPanel/2/lbl_need_beans"), "最少50000欢乐豆");
    tap("selectRoomPanel/2");
    EXPECT_TRUE(shown("enterRoomFailedPanel"));
    tap("btn_enterfailed_close");

    EXPECT_EQ(text("selectRoomPanel/1/lbl_need_beans"), "最少10000欢乐豆");
    tap("selectRoomPanel/1");
    EXPECT_TRUE(shown("loadingNode"));
    wait(450);
    EXPECT_EQ(scene(), SCENE_BASE) << "the table opens half a second after the tap";
    untilScene(game.table, 200);

    until("btn_ready");
    tap("btn_ready");
    until([this] { return !hand().empty(); });
    EXPECT_EQ(text(game.baseScoreLabel), game.baseScore) << "the table is the second room's";
}

}  // namespace

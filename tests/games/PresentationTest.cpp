/*
 * Opens the climbing games' real layouts and checks what the player sees and hears of a play, an
 * alert and a result. Each test calls open() for a game, which builds a new table with its effects
 * and end panel, then triggers something and compares the recorded sounds or the nodes on the
 * table with the expected ones. Taking the sounds empties the record, so a check covers what came
 * since the last one.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Missing.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/Widgets.h"
#include "games/climbing/EndPanel.h"
#include "games/climbing/PlayEffects.h"
#include "games/main4/CDaGun4.h"
#include "games/main4/Presentation.h"
#include "games/sy/CDaGunSY.h"
#include "games/sy/Presentation.h"
#include "games/three/CDaGong3.h"
#include "games/three/Presentation.h"
#include "games/ts/CDaGunTS.h"
#include "games/ts/Presentation.h"
#include "runtime/util/musicUtils.h"
#include "tests/framework/OnScreen.h"
#include "tests/games/rules/CardText.h"

using namespace climbing;
using namespace engine;
using testing::IsEmpty;

namespace {

struct Game {
    const char* layout;
    const char* soundConfig;
    const Presentation& presentation;
    RulesEngine rules;
};

const Game kMain{"DaGunScene.csb", "music.xml", QXDaGun4::kPresentation, QXDaGun4::CDaGun4()};
const Game kThree{"DaGunScene3.csb", "music.xml", DaGong3::kPresentation, CDaGong3()};
const Game kSY{"DaGunSceneCY.csb", "music_cy.xml", QXDaGunSY::kPresentation, QXDaGunSY::CDaGunSY()};
const Game kTS{"DaGunSceneTS.csb", "music_ts.xml", QXDaGunTS::kPresentation, QXDaGunTS::CDaGunTS()};

/// A game's real layout and sounds, with a man on chair 0, a woman on chair 1 and nobody else.
class Presenting : public OnScreen {
protected:
    Presenting() { useAudioDevice(&m_audio); }
    // A test of this fixture also fails if something reported missing is still unclaimed at its
    // end. The device is given up here, before m_audio itself is destroyed.
    ~Presenting() override {
        EXPECT_THAT(takeMissing(), IsEmpty());
        useAudioDevice(nullptr);
    }

    void open(const Game& game) {
        // A test may open several games in turn, so the old table goes first, and the effects and
        // the panel are made anew for the new one.
        scene().removeAllChildren();
        musicUtils::setFilePath(game.soundConfig);
        m_pTable = &scene().add();
        LayoutLoader::loadInto(*m_pTable, game.layout);
        // Chairs 2 and 3 give no player, so a test can ask for sounds at an empty chair.
        m_effects.emplace(*m_pTable, game.presentation,
                          [this](int chair) { return chair < 2 ? &m_players[chair] : nullptr; });
        m_panel.emplace(*m_pTable, game.presentation.endPanel);
    }

    /// The sounds since the last call, without folder, "snd_" and ending.
    std::string heard() {
        std::string names;
        for (const std::string& file : m_audio.takePlayed()) {
            // The 4 skips "snd_" itself: "sound/snd_m_one_1.ogg" becomes "m_one_1". Several names
            // are joined by spaces in the order played.
            const std::size_t start = file.rfind("snd_") + 4;
            names += (names.empty() ? "" : " ") + file.substr(start, file.rfind('.') - start);
        }
        return names;
    }

    /// The text that the player sees, once the end panel is up.
    Text& seen(const std::string& name) {
        m_panel->show();
        // A text that exists but is hidden does not count, which is why the panel is shown before
        // the search.
        Node* node = m_pTable->findIf("endPanel/" + name, &Node::isShown);
        return node ? dynamic_cast<Text&>(*node) : m_pTable->get<Text>("a shown " + name);
    }

    RecordingAudioDevice m_audio;
    std::array<tagUserInfoHead, 2> m_players{{{.gender = '1'}, {.gender = '0'}}};
    Node* m_pTable = nullptr;
    std::optional<PlayEffects> m_effects;
    std::optional<EndPanel> m_panel;

    /// The own chair is 2.
    std::vector<EndLine> m_lines{
        {1, "left", '0', -300, -900}, {2, "me", '1', 300, -50}, {3, "right", '1', 0, 20}, {0, "top", {}, 7, 8}};
};

TEST_F(Presenting, EachPlayHasItsGamesAnimationAndVoice) {
    // An empty picture means that the play puts nothing on the stage. `declared` is the type that
    // the play is announced as: 3344wW with its jokers is declared a CARDTYPE_TWOSTR and has to
    // sound like 334455.
    struct Case {
        const Game& game;
        const char* cards;
        const char* sounds;
        const char* picture = "";
        int declared = 0;
    };
    // The same shape can differ by game: 333444 is a plane in main, while 444555 is a hema in SY
    // and TS, and SY has the plane for three triples. An effect's sound comes before the voice.
    const Case cases[]{
        {kMain, "A", "m_one_1"},
        {kMain, "W", "m_one_2"},
        {kMain, "KK", "m_two_13"},
        {kMain, "TTw", "m_three_10"},
        {kMain, "334455", "dao m_twostr", "Dao_1.png"},
        {kMain, "333444", "plane m_threestr", "feiji.png"},
        {kMain, "3344wW", "dao m_twostr", "Dao_1.png", CARDTYPE_TWOSTR},
        {kMain, "5hThKh", "510k m_bomb_k105_1", "baozi_1.png"},
        {kMain, "5hTsKh", "510k m_bomb_k105_2", "baozi_1.png"},
        {kMain, "9999", "m_bomb_normal_4"},
        {kMain, "99999", "bomb1 m_bomb_more", "Bobm_1.png"},
        {kThree, "w", "m_one_2"},
        {kSY, "W", "m_one_3"},
        {kSY, "TTJJ", "dao m_twostr_10j", "Dao_1.png"},
        {kSY, "667788", "dao m_twostr_678", "Dao_1.png"},
        {kSY, "444555", "hema m_threestr_56", "hema.png"},
        {kSY, "444555666", "plane m_threestr_1", "feiji.png"},
        {kSY, "5cTcKc", "510k m_bomb_meik105", "baozi_1.png"},
        {kSY, "99999", "bomb1 m_bomb_normal_4", "Bobm_1.png"},
        {kSY, "9999999", "rocket m_bomb_7xi", "rocket_1.png"},
        {kTS, "667788", "dao m_twostr", "Dao_1.png"},
        {kTS, "444555", "hema m_threestr_1", "hema.png"},
        {kTS, "99999", "bomb1 m_bomb_more", "Bobm_1.png"},
        {kTS, "999999wW", "lianzha m_bomb_str_2", "Yaobaibobm.png"},
        {kTS, "99999999", "rocket m_bomb_8xi", "rocket_1.png"},
        {kTS, "wwWW", "rocket m_bomb_kingbomb", "rocket_1.png"},
        {kTS, "5555TTTTKKKK", "m_bomb_4510k"},
        {kTS, "55555TTTTTKKKKK", "lianzha m_bomb_str", "Yaobaibobm.png"},
    };
    for (const Case& play : cases) {
        SCOPED_TRACE(std::string(play.game.layout) + ' ' + play.cards);
        open(play.game);
        const Node& stage = m_pTable->get("showsNode");

        m_effects->announcePlay(play.game.rules, Read(play.cards), play.declared, 0);
        EXPECT_EQ(heard(), play.sounds);
        EXPECT_EQ(stage.childCount(), *play.picture ? 1u : 0u);
        for (const Node* show : stage.children()) EXPECT_THAT(show->imageName(), testing::EndsWith(play.picture));

        // The class name is needed because the loop's `play` hides the member. After 1.6 s the
        // picture must have gone by itself.
        OnScreen::play(1.6);
        EXPECT_EQ(stage.childCount(), 0u);
    }
}

TEST_F(Presenting, EveryVoiceInATableHasItsSound) {
    for (const Game* game : {&kMain, &kThree, &kSY, &kTS}) {
        open(*game);
        for (int chair : {0, 1}) {
            for (const auto table : game->presentation.voices) {
                for (const PlayVoice& voice : table) m_effects->PlayOtherSound(voice.name, chair);
            }
            for (const AlertVoice& alert : game->presentation.alerts) m_effects->announceAlert(alert.kind, chair);
        }
        // Asked inside the loop, so that a missing sound is put down to the game that lacks it.
        EXPECT_THAT(takeMissing(), IsEmpty()) << game->layout;
    }
}

TEST_F(Presenting, AlertsAndResultsDifferByGameAndAnEmptyChairIsSilent) {
    const auto announce = [this](const Game& game, int chair) {
        open(game);
        m_effects->announceAlert(AlertKind::kSevenOfAKind, chair);
        m_effects->announceAlert(AlertKind::kChadi, chair);
        m_effects->announceResult(true, chair);
        m_effects->announceResult(false, chair);
        return heard();
    };
    // Main is silent for seven of a kind, so its list begins with the second alert. In the last
    // case chair 3 is empty: the alerts are not heard, yet the two results still sound.
    EXPECT_EQ(announce(kMain, 1), "g_chadi g_win lost");
    EXPECT_EQ(announce(kSY, 0), "m_bomb_7xi_beep m_chadi win lost");
    EXPECT_EQ(announce(kTS, 3), "win lost");
}

TEST_F(Presenting, WithAnimationsOffOnlyTheVoicesRemainAndAnAlarmStillGoes) {
    open(kMain);
    const Node& alarms = m_pTable->get("warningNode_2");
    m_effects->SetAlarm(2, true);
    m_effects->SetAlarm(2, true);
    EXPECT_EQ(alarms.childCount(), 1u);

    m_pTable->get<CheckBox>("check_playAnimation").setSelected(false);
    m_effects->announcePlay(kMain.rules, Read("99999"), CARDTYPE_BOMB, 0);
    m_effects->announcePartner();
    m_effects->announceTakeOver(1);
    // The effect's sound, bomb1, goes with the animation and the voice stays. The partner's
    // announcement leaves no sound, and the take-over speaks with the woman's voice of chair 1.
    EXPECT_EQ(heard(), "m_bomb_more g_jiefeng");
    EXPECT_EQ(m_pTable->get("showsNode").childCount(), 0u);

    // Turning an alarm off works without animations too: the node that was there goes, and the new
    // alarm adds none.
    m_effects->SetAlarm(2, false);
    m_effects->SetAlarm(2, true);
    EXPECT_EQ(alarms.childCount(), 0u);
}

TEST_F(Presenting, TheVerdictFollowsTheGame) {
    struct Case {
        const Game& game;
        tagEndInfo info;
        const char* verdict;
    };
    // A kind's number is read by game: 3 gives 逃跑 in main and TS, while in three that is kind 2.
    // Main's kind 1 has no verdict unless the side was shut out. Both the letter x and the sign ×
    // occur, so the texts have to match exactly.
    const Case cases[]{
        {kMain, {.multiple = 1, .kind = 1, .shutOut = true}, "半拱x1"},
        {kMain, {.multiple = 4, .kind = 2, .won = true}, "干直拱x4"},
        {kMain, {.multiple = 3, .kind = 1}, ""},
        {kMain, {.multiple = 2, .kind = 3}, "逃跑"},
        {kThree, {.multiple = 2, .kind = 3}, "直拱x2"},
        {kThree, {.multiple = 2, .kind = 2}, "逃跑"},
        {kSY, {.multiple = 2, .kind = 1}, "找朋友x1"},
        {kSY, {.kind = 2, .bound = true, .cleared = true}, "清×2"},
        {kTS, {.kind = 2}, "硬牌x4"},
        {kTS, {.kind = 1, .cleared = true, .shutOut = true}, "光头×4"},
        {kTS, {.kind = 3, .bound = true}, "逃跑"},
    };
    for (const Case& end : cases) {
        open(end.game);
        m_panel->SetEndInfo(end.info, m_lines, 100);
        EXPECT_EQ(seen("text_endFanShu").text(), end.verdict);
        // Comparing addresses works because `end.game` refers to the constants themselves; among
        // these games only kThree has a result at 0.
        EXPECT_EQ(m_panel->hasResult(0), &end.game == &kThree);
    }
}

TEST_F(Presenting, TheThreePlayerPanelHasThreeLinesAndACloseButtonToMatch) {
    open(kThree);
    m_lines.pop_back();
    m_panel->SetEndInfo({.won = false}, m_lines, 100);

    EXPECT_EQ(seen("text_endBeanNum_0").text(), "-300");
    EXPECT_EQ(seen("text_endBeanNum_2").text(), "+0");
    EXPECT_EQ(m_pTable->get("losePanel/endFace_0").imageName(), "player08.png");
    EXPECT_FALSE(m_pTable->findIf("PlayerPanel_3", &Node::isShown));
    EXPECT_EQ(m_pTable->get("losePanel/PlayerPanel_0").position(), m_pTable->get("playerNode_0").position());
    EXPECT_EQ(m_pTable->get("btn_end_close").imageName(), "btn_close02.png");
}

TEST_F(Presenting, TheTSPanelShowsTotalsAndEachChairsSpecialPlaysOnItsLine) {
    open(kTS);
    tagEndInfo info{
        .kind = 1, .won = true, .sevens = {0, 3, 0, 0}, .eights = {1}, .kingBombHolder = 3, .fiveTenKs = {0, 0, 6, 0}};
    m_panel->SetEndInfo(info, m_lines, 100);

    // This panel shows the second number of a line, here -50, where the three-player panel shows
    // the first.
    EXPECT_EQ(seen("text_endBeanNum_1").text(), "-50");
    EXPECT_EQ(m_pTable->get("getNum").text(), "50");
    EXPECT_EQ(seen("text_tian_2").text(), "x1");
    EXPECT_EQ(seen("text_8x_3").text(), "x1");
    EXPECT_EQ(seen("Text_47_1_3").style().color, (Color{231, 122, 123}));

    info.kingBombHolder.reset();
    info.sevens[1] = 4;
    info.fiveTenKs[2] = 7;
    m_panel->SetEndInfo(info, m_lines, 100);
    EXPECT_EQ(seen("text_tian_2").text(), "x0");
    // The 4 of chair 1 is expected as x3, and the 7 of chair 2 as x6.
    EXPECT_EQ(seen("text_7x_0").text(), "x3");
    EXPECT_EQ(seen("510k_1_1").text(), "x6");
}

}  // namespace

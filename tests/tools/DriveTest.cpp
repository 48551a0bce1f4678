
/*
 * Runs the text commands of the drive tool against a real client whose lobby is replaced by an
 * empty test screen. Tests put widgets on that screen, send lines through `ask` and compare the
 * JSON replies with what the screen noted in `heard`. Options such as the clock or data folder
 * must be set before the first call of `bench` or `ask`, because that call starts the client.
 */
#include "engine/base/TempFolder.h"
#include "engine/widgets/Widgets.h"
#include "framework/scene/SceneCommon.h"
#include "framework/scene/SceneFlow.h"
#include "framework/ui/uiBase.h"
#include "runtime/util/musicUtils.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Error.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Stands in for the lobby: an empty screen that notes what reaches it.
struct Bench : uiBase, EditBoxDelegate {
    void OnUpdate(float seconds) override {
        // Lets tests measure how much time a command has really run, at 60 frames a second.
        ++frames;
        uiBase::OnUpdate(seconds);
    }
    void DoOnMessageBoxNotify(int id, int index) override { note("notify", id, index); }
    void OnRechargeResultNotify(int id, int result, std::string_view) override { note("paid", id, result); }
    void editBoxEditingDidEnd(EditBox& box) override { heard.push_back(box.text()); }
    // Joins the parts with blanks, so notify with 990 and -1 is noted as "notify 990 -1".
    void note(const std::string& what, int id, int index) {
        heard.push_back(what + ' ' + std::to_string(id) + ' ' + std::to_string(index));
    }

    int frames = 0;
    std::vector<std::string> heard;
};

struct BenchLayer : SceneBase {
    void initSceneUi() override { createRootUi<Bench>(); }
};

class Drive : public Journey {
protected:
    // The client is started first and the scene registered after it, so that this layer is the one
    // shown. The cast holds because BenchLayer makes a Bench its root.
    Bench& bench() {
        client();
        ISceneFlow::registerScene(SCENE_BASE, SceneCommon::create<BenchLayer>);
        untilScene(SCENE_BASE);
        return static_cast<Bench&>(*CSceneFlow::sharedSceneFlow()->getCurScene()->rootUi());
    }

    // The position is that of the widget's centre in its parent's coordinates, so a 100 by 50
    // widget at {100, 100} reaches from 50 to 150 across and from 75 to 125 up.
    template <class T = Button>
    T& put(Node& parent, const std::string& name, Vec2 centre, Size size = {100, 50}) {
        T& widget = parent.add<T>();
        widget.setName(name);
        widget.setSize(size);
        widget.setAnchor(kCentreAnchor);
        widget.setPosition(centre);
        // Other widgets get no callback, so a tap on them is noted by a button behind them, if at
        // all.
        if (std::is_same_v<T, Button>)
            widget.setClickCallback([this, name](Widget&) { bench().heard.push_back(name); });
        return widget;
    }

    std::string ask(std::string_view line) { return drive::runCommand(client(), line); }
};

TEST_F(Drive, TimeIsVirtualAndAddsUpAcrossShortWaits) {
    // Starts the tick counter 256 ms before it wraps round to 0.
    m_options.clock = 0xFFFF'FF00;
    const Bench& ui = bench();
    const std::uint32_t start = GetTickCount();
    // Each wait is shorter than a frame of about 16.7 ms, so the remainder must be carried over:
    // 100 waits of 10 ms make one second, or 60 frames.
    for (int step = 0; step < 100; ++step) ASSERT_EQ(ask("wait 10"), R"({"scene": 2})");
    EXPECT_EQ(ui.frames, 60);
    // Unsigned subtraction gives the right difference across the wrap, and the next check shows
    // that the wrap did happen.
    EXPECT_NEAR(GetTickCount() - start, 1000, 1);
    EXPECT_LT(GetTickCount(), start);
}

TEST_F(Drive, UntilStopsAtTheFrameThatShowsTheNode) {
    Bench& ui = bench();
    Node& late = put(ui, "late", {});
    late.setVisible(false);
    late.scheduleOnce("show", 1, [&] { late.setVisible(true); });
    // The node appears after one second, so 500 ms are too few. The next command goes on from
    // there and stops at frame 60 in all, far short of its own limit.
    EXPECT_THAT(ask("until late 500"), HasSubstr("error"));
    EXPECT_EQ(ask("until late 5000"), R"({"scene": 2})");
    EXPECT_EQ(ui.frames, 60);
}

TEST_F(Drive, APathFindsTheFirstShownMatchAndElseAHiddenOne) {
    // The closed panel comes first in the tree, so its "ok" would win if hidden nodes counted
    // equally.
    Node& closed = put<Panel>(bench(), "closed", {});
    Node& open = put<Panel>(bench(), "open", {100, 100});
    put(closed, "ok", {});
    // An unnamed node lies between the panel and the button, and the path "open/ok" passes over
    // it.
    put(open.add(), "ok", {0.5f, 0}).setText("好 \"了\"");
    closed.setVisible(false);

    // The panel's lower left corner is at (50, 75). The button's centre is half a unit to the
    // right of that, at (50.5, 75), which puts its own corner at (0.5, 50).
    EXPECT_EQ(
        ask("get ok"),
        R"({"name": "ok", "shown": true, "enabled": true, "text": "好 \"了\"", "image": "", "rect": [0.5, 50, 100, 50]})");
    EXPECT_EQ(ask("get open/ok"), ask("get ok"));
    EXPECT_THAT(ask("get closed/ok"), HasSubstr(R"("shown": false)"));
    EXPECT_THAT(ask("tree"), testing::AllOf(HasSubstr(ask("get ok")), testing::Not(HasSubstr("closed"))));
}

TEST_F(Drive, ATapReachesOnlyWhatAPlayerCouldTouch) {
    Bench& ui = bench();
    put(ui, "under", {100, 100});
    // Reaches from 70 to 170 across, and so lies over the centre of "under" at 100, where the tap
    // would land.
    put(ui, "over", {120, 100});
    put(ui, "hidden", {300, 100}).setVisible(false);
    put(ui, "dimmed", {500, 100}).setEnabled(false);
    put(ui, "astray", {1400, 100});
    // The picture sits on the middle of the button, so tapping "icon" is heard as "framed".
    put<ImageView>(put(ui, "framed", {700, 100}), "icon", {50, 25});
    auto& list = put<ScrollView>(ui, "list", {640, 500}, {200, 100});
    // The list shows 100 units of a content 1000 high, and "last" sits 25 above the content's
    // lower edge.
    list.setInnerSize({200, 1000});
    put(list, "last", {100, 25});

    EXPECT_EQ(ask("tap under"), R"({"error": "\"under\" is covered by \"over\""})");
    for (const char* line : {"tap hidden", "tap dimmed", "tap astray", "tap absent"})
        EXPECT_THAT(ask(line), HasSubstr("error"));
    for (const char* line : {"tap over", "tap icon", "tap last"}) EXPECT_EQ(ask(line), "{}");
    EXPECT_THAT(ui.heard, ElementsAre("over", "framed", "last"));
}

TEST_F(Drive, TypingReplacesTheTextAndEndsTheEditing) {
    Bench& ui = bench();
    // The box lies inside a picture, so typing into "host" has to find the box within it.
    auto& box = put<EditBox>(put<ImageView>(ui, "host", {200, 200}), "box", {50, 25});
    box.setDelegate(&ui);
    // The limit counts characters, not bytes: the two blanks and four Chinese characters fit, and
    // the rest of the first line is cut off.
    box.setMaxLength(6);
    put(ui, "button", {500, 500});

    // The carriage return is not typed, and a line without text empties the box.
    for (const char* line : {"type host 你好  世界 x", "type box a\r", "type host"}) EXPECT_EQ(ask(line), "{}");
    EXPECT_THAT(ask("type button x"), HasSubstr("error"));
    EXPECT_THAT(ui.heard, ElementsAre("你好  世界", "a", ""));
}

TEST_F(Drive, PicksEqualCardsOneByOneAndNothingWhenOneIsLacking) {
    // There is no row of cards on the screen yet.
    EXPECT_THAT(ask("hand"), HasSubstr("error"));
    // The card pictures must be in the cache before the row is built from them.
    SpriteFrameCache::shared().addSheet("sheet/bigCard.plist");
    auto& row =
        bench().addChild(uiCardList::createCardList(uiCardList::DIRECTION_BOTTOM, true, 1, 29, uiCard::CARD_RES_BIG));
    row.setCards(Cards{54, 5, 5, 5, 3}, false);

    // The row has a single 54, so the whole pick is refused and the 3 stays unselected too.
    EXPECT_THAT(ask("pick 3 54 54"), HasSubstr("error"));
    // The second pick takes another 5, as one is already selected. The sole 3 is tapped again and
    // drops out, which leaves 54, 5, 5.
    for (const char* line : {"pick 5 3", "wait 100", "pick 5 3 54"}) ask(line);
    EXPECT_EQ(ask("hand"), R"({"cards": [54, 5, 5, 5, 3], "selected": [54, 5, 5]})");
}

TEST_F(Drive, PassesOnWhatTheDeviceReports) {
    Bench& ui = bench();
    // The bench hears nothing of "net 0", which shows in the reported network state instead.
    for (const char* line : {"notify 990 -1", "wait 20", "paid 2", "net 0"}) ask(line);
    Director::shared().pressKey(Key::Escape);
    ask("wait 20");
    EXPECT_THAT(ui.heard, ElementsAre("notify 990 -1", "paid 988 2", "notify 998 0"));
    EXPECT_FALSE(SysFunc::GetCurNet().connected());
}

TEST_F(Drive, TheBackgroundStopsTheFramesAndOnlyATablesMusicComesBack) {
    const Bench& ui = bench();
    musicUtils::setFilePath("music.xml");
    musicUtils::PlayMusic("snd_BGM", true);
    // Refers to the device's own entry, so the checks below see its state change.
    const auto& music = *client().audio().active(sounds().at(0));

    for (const char* line : {"background 1", "wait 1000", "background 0", "wait 100"}) ask(line);
    // Of the waits, only the 100 ms in the foreground produce frames: 6 at 60 a second.
    EXPECT_EQ(ui.frames, 6);
    EXPECT_TRUE(music.paused);

    // Without this stored value the music stayed paused on return, and with it the next return
    // resumes it.
    java().store("QXHaveMusic", "1");
    for (const char* line : {"background 1", "background 0"}) ask(line);
    EXPECT_FALSE(music.paused);
}

TEST_F(Drive, EventsAreToldOnceAndStoredValuesAreKeptInTheDataFolder) {
    const TempFolder data;
    // The folder "new" does not exist yet, so the client has to create it.
    m_options.dataFolder = data.path() + "new";
    // Asks for a node that is not there, to leave an entry under "missing".
    bench().get("nowhere");
    SysFunc::SaveIntData("userid", 7);
    EXPECT_EQ(ask("events"), R"({"sounds": [], "java": [["SaveIntData", "userid", 7]], "missing": ["node nowhere"]})");
    EXPECT_EQ(ask("events"), R"({"sounds": [], "java": [], "missing": []})");
    EXPECT_EQ(ask("store userid"), R"({"value": "7"})");
    // A second store reads the file afresh, which shows that the value was written and not just
    // held in memory.
    EXPECT_EQ(MemoryJava(data.path() + "new/stored.json").stored("userid"), "7");
}

TEST_F(Drive, AnswersEveryBadLineWithAnError) {
    bench();
    // Among these are a negative time, a card number above 255, a folder that does not exist and a
    // byte that is not valid UTF-8.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait 1x", "wait 1 2", "net 2", "pick 256", "type", "shot",
                             "shot /no/such/folder/x.png", "get \xff", "enter 991", "enter 997"}) {
        // The pattern allows printable ASCII alone, so the bad byte must not come back in the
        // reply.
        EXPECT_THAT(ask(line), testing::MatchesRegex(R"(\{"error": "[ -~]+"\})")) << line;
    }
}

TEST(DriveOptions, AreReadOrRefused) {
    using Line = std::vector<std::string_view>;
    // The clock is given the greatest 32-bit value, which a signed parse would refuse or change.
    const auto options =
        drive::parseOptions(Line{"--server", "host:9001", "--clock", "4294967295", "--size", "800x600"});
    EXPECT_EQ(options.server->host, "host");
    EXPECT_EQ(options.server->port, 9001);
    EXPECT_EQ(options.clock, 0xFFFF'FFFF);
    EXPECT_EQ(options.height, 600);

    // In turn: a missing value, an unknown option, a server without a host, a port above 65535 and
    // an empty size.
    for (const Line& line :
         {Line{"--seed"}, {"--speed", "1"}, {"--server", "9001"}, {"--server", "a:70000"}, {"--size", "0x0"}}) {
        EXPECT_THROW(drive::parseOptions(line), drive::Error) << line.back();
    }
}

}  // namespace

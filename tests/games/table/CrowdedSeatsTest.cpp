// What a seat shows at the busiest moment of a hand must not stand on what it or another seat shows then: a face with
// its name and marks, the count of its cards with the alarm of the last one, a call such as "不出", a clock, a play, a
// chat bubble; nor may the bar along the top, its figures or a speaker line stand on any of them or on each other, and
// nothing may be cut by the edge of the screen. Checked on a wide screen, on a 4:3 one, and on a small one.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/Director.h"
#include "runtime/services/WireText.h"
#include "runtime/session/GameDataCache.h"
#include "runtime/session/GameKinds.h"
#include "tests/games/climbing/ScriptedClimbing.h"

using engine::Rect;

namespace {

struct Screen {
    int width;
    int height;
};
constexpr Screen kScreens[] = {{1280, 720}, {1024, 768}, {800, 450}};

/// Something on the screen that must keep clear of others. Things of one seat and one kind form a group, such as a
/// face with its name plate and the marks on it.
struct Thing {
    std::string group;
    std::string name;
    Rect rect;
};

/// Pairs of groups that may meet, because they never show at once or one is meant to lie over the other.
using MayMeet = std::function<bool(const Thing&, const Thing&)>;

std::string describe(const Thing& thing) {
    return fmt::format("{} {} [{} {} {} {}]", thing.group, thing.name, thing.rect.x, thing.rect.y, thing.rect.width,
                       thing.rect.height);
}

std::vector<std::string> clashes(const std::vector<Thing>& things, const MayMeet& mayMeet) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < things.size(); ++i) {
        for (std::size_t j = i + 1; j < things.size(); ++j) {
            const Thing& one = things[i];
            const Thing& other = things[j];
            if (one.group == other.group || mayMeet(one, other) || mayMeet(other, one)) continue;
            // Touching counts: on a small screen, rounding to pixels lets touching edges overlap.
            if (one.rect.intersects(other.rect)) found.push_back(describe(one) + " on " + describe(other));
        }
    }
    return found;
}

std::string seatOf(const Thing& thing) {
    return thing.group.substr(thing.group.find(' ') + 1);
}
std::string kindOf(const Thing& thing) {
    return thing.group.substr(0, thing.group.find(' '));
}

template <class Base>
class Crowded : public Base, public testing::WithParamInterface<std::tuple<int, Screen>> {
protected:
    Crowded() {
        const Screen screen = std::get<Screen>(this->GetParam());
        this->m_options.width = screen.width;
        this->m_options.height = screen.height;
    }

    int kind() const { return std::get<int>(this->GetParam()); }

    /// Adds the named nodes, each with its own rectangle; `parent` takes the node's holder instead. A name that the
    /// table lacks fails the test, for a check that finds nothing to check passes whatever the layout does.
    void collect(std::string_view group, std::initializer_list<std::string_view> names, bool parent = false) {
        for (std::string_view name : names) {
            engine::Node* node = drive::findNode(name);
            if (!node) {
                ADD_FAILURE() << "the table has no " << name;
                continue;
            }
            if (parent) node = node->parent();
            m_things.push_back({std::string(group), std::string(name), node->worldRect()});
        }
    }

    /// What the node holds, such as an animation; with `row`, the cards of the row in it, wherever they lie. A holder
    /// that is missing or empty fails the test.
    void collectInside(std::string_view group, std::string_view holder, bool row = false) {
        engine::Node* node = drive::findNode(holder);
        if (node && row) node = node->children().empty() ? nullptr : node->children().front();
        std::optional<Rect> inside;
        for (const engine::Node* child : node ? node->children() : std::vector<engine::Node*>{}) {
            inside = inside ? engine::around(*inside, child->worldRect()) : child->worldRect();
        }
        if (!inside) {
            ADD_FAILURE() << "nothing shows in " << holder;
            return;
        }
        m_things.push_back({std::string(group), std::string(holder), *inside});
    }

    void expectApart(const MayMeet& mayMeet) {
        const std::vector<std::string> found = clashes(m_things, mayMeet);
        EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
        // What lies at the edge of the screen is either wholly on it or, like a title bar pulled away, wholly off it.
        const Rect screen = Rect::of(engine::Director::shared().viewSize());
        for (const Thing& thing : m_things) {
            const Rect& rect = thing.rect;
            const bool inside = rect.x >= screen.x && rect.right() <= screen.right() && rect.y >= screen.y &&
                                rect.top() <= screen.top();
            EXPECT_TRUE(inside || !rect.intersects(screen)) << describe(thing) << " is cut by the edge of the screen";
        }
    }

    /// A speaker line that stays for half a minute.
    void announce(std::string_view words) {
        GameDataCache::sharedCache()->m_iSpeakerShowSeconds = 30;
        this->fromServer(2, 302, Bytes().u16(2).zeros(2).raw(toWire(words)).u8(0));
    }

    void says(std::uint32_t sender, std::string_view words) {
        Bytes record = Bytes().u16(std::uint16_t(words.size())).zeros(2).u32(3).u32(sender).zeros(4);
        this->fromServer(2, 200, record.text(words, 128));
    }

    std::vector<Thing> m_things;
};

/// The longest of the quick-talk phrases.
constexpr std::string_view kChat = "大家好，很高兴见到各位！";

/// A long play: five pairs in a row.
constexpr std::string_view kPlay = "3 3 4 4 5 5 6 6 7 7";

class CrowdedClimbingTable : public Crowded<ScriptedClimbing> {};

std::string location(int at) {
    return std::to_string(at);
}

TEST_P(CrowdedClimbingTable, KeepsEachSeatsCallClockPlayAndBubbleApart) {
    sitDownAt(kind());
    // The welcome line of the room, which runs on as the hand begins.
    announce("欢迎来到练习场，祝您玩得开心！");
    for (int chair = 0; chair < m_iSeats; ++chair) status(chair == kOwnChair ? kUserId : 100 + chair, chair, kPlaying);
    deal(std::string(kPlay) + " 8 9 T J Q K A 2");
    // Each seat in turn plays; its clock runs on until the next turn is given.
    for (int chair = 0; chair < m_iSeats; ++chair) {
        turn(chair);
        game(115, outCard(chair, kPlay, CARDTYPE_TWOSTR));
        wait(400);
    }
    // One card left everywhere: the alarms go off.
    if (m_iSeats == 4) game(110, Bytes().u32(1).u32(1).u32(1).u32(1));
    if (m_iSeats == 3) game(124, Bytes().u8(1).u8(0).u8(1).u8(1).u8(1).zeros(6));
    for (int chair = 0; chair < m_iSeats; ++chair) says(chair == kOwnChair ? kUserId : 100 + chair, kChat);
    // For the picture: every clock at once.
    for (int at = 0; at < m_iSeats; ++at) node("clockNode_" + location(at) + "/clockDial").parent()->setVisible(true);

    for (int at = 0; at < m_iSeats; ++at) {
        const std::string n = location(at);
        collect("face " + n, {"img_face_" + n, "tag_zhaungjia_" + n, "tag_hard_" + n, "tag_mingji_" + n,
                              "tag_duanxian_" + n, "tag_tuoguan_" + n});
        collect("face " + n, {"text_playerName_" + n, "text_zhuafen_" + n}, true);
        collect("count " + n, {"text_cardNum_" + n}, true);
        collectInside("alarm " + n, "warningNode_" + n);
        collect("call " + n, {"tag_ready_" + n, "tag_yingpai_" + n, "tag_buyingpai_" + n, "tag_buchu_" + n});
        collect("order " + n, {"tag_order1_" + n});
        collect("clock " + n, {"clockNode_" + n + "/clockDial"});
        collect("play " + n, {"playedCards_" + n});
        collect("bubble " + n, {"chatBg_" + n});
    }
    const std::vector<Thing> seats = m_things;
    const MayMeet mayMeet = [](const Thing& one, const Thing& other) {
        // Plays meet in the middle, the later over the earlier. A call stands where its seat's play would, and the
        // place that a seat finished in where its clock was, for it gets no more turns.
        if (kindOf(one) == "play" && kindOf(other) == "play") return true;
        if (seatOf(one) != seatOf(other)) return false;
        return (kindOf(one) == "call" && kindOf(other) == "play") ||
               (kindOf(one) == "order" && kindOf(other) == "clock");
    };
    // The bar as it rests, and pulled away for the task of the hand, which comes down in its place.
    for (const bool pulled : {false, true}) {
        SCOPED_TRACE(pulled ? "with the task" : "with the bar");
        if (pulled) {
            game(m_iSeats == 3 ? 125 : 122, Bytes().u8(17).u32(80));
            wait(600);
        }
        shot(fmt::format("crowded-{}-{}x{}{}", kind(), m_options.width, m_options.height, pulled ? "-task" : ""));
        m_things = seats;
        collect("speaker", {"speakerBar"});
        collect("tools", {"btn_exitGameRoom", "btn_gameSet", "timeOfDay"});
        collect("tab", {"btn_change"});
        if (pulled) collect("task", {"TaskPanel"});
        if (m_iSeats == 4) {
            collect("figures", {"textDifen", "textBenlunfen"}, true);
            collect("figures", {"JiaopaiNode"}, true);
        } else {
            collect("figures", {"text_difen", "text_benlunfen"}, true);
        }
        EXPECT_TRUE(shown("speakerText"));
        expectApart(mayMeet);
    }
}

INSTANTIATE_TEST_SUITE_P(, CrowdedClimbingTable,
                         testing::Combine(testing::Values(kKindMain, kKindThree, kKindSY, kKindTS),
                                          testing::ValuesIn(kScreens)),
                         [](const auto& test) {
                             const Screen screen = std::get<Screen>(test.param);
                             return fmt::format("{}_{}x{}", std::get<int>(test.param), screen.width, screen.height);
                         });

/// The own chair is 2 of five, so chairs 0 to 4 sit at the locations 4, 0, 1, 2, 3.
class CrowdedBullTable : public Crowded<ScriptedTable> {
protected:
    static constexpr int kOwnChair = 2;
    static constexpr int kSeats = 5;

    static std::uint32_t userOn(int chair) { return chair == kOwnChair ? kUserId : 100 + chair; }
};

TEST_P(CrowdedBullTable, KeepsEachSeatsBidCardsBullScoreAndBubbleApart) {
    openTable(kKindBull);
    sitAt(kOwnChair);
    announce("欢迎来到练习场，祝您玩得开心！");
    for (int chair : {0, 1, 3, 4}) comes({.id = userOn(chair), .chair = chair, .nickname = "Cleopatra the Great"});
    game(204, Bytes().zeros(5).u32(10).u32(500).u32(8).zeros(10));

    game(100, Bytes().zeros(6));
    game(102, Bytes().u8(0).u8(4).array({3, 20, 38, 43}, 4));
    wait(1'200);
    game(104, Bytes().u8(100).u32(8).u32(1));
    for (int chair = 0; chair < kSeats; ++chair) game(201, Bytes().u8(chair).u32(chair % 4));
    game(105, Bytes().u8(1).u32(3));
    game(104, Bytes().u8(100).u32(8).u32(2));
    for (int chair : {0, 2, 3, 4}) game(202, Bytes().u8(chair).u32(25));
    game(103, Bytes().u8(kOwnChair).u8(5));
    game(104, Bytes().u8(100).u32(8).u32(3));
    for (int chair = 0; chair < kSeats; ++chair) game(108, Bytes().u8(chair).u8(10));
    for (int chair = 0; chair < kSeats; ++chair) game(111, Bytes().u8(chair).u8(10).array({2, 21, 39, 17, 6}, 5));
    Bytes end = Bytes().u8(0).array({3, 3, 3, 3, 3}, 5);
    for (int chair = 0; chair < kSeats; ++chair) end.array({2, 21, 39, 17, 6}, 5);
    end.array({1, 0, 1, 1, 0}, 5);
    for (std::int32_t score : {12'500, -25'000, 12'500, 12'500, -12'500}) end.u32(score);
    game(101, end);
    wait(1'500);
    for (int chair = 0; chair < kSeats; ++chair) says(userOn(chair), kChat);
    shot(fmt::format("crowded-{}-{}x{}", kind(), m_options.width, m_options.height));

    for (int at = 0; at < kSeats; ++at) {
        const std::string n = location(at);
        const std::string seat = "player_" + n + "/";
        collect("face " + n, {"img_face_" + n, "tag_zhaungjia_" + n, "tag_duanxian_" + n});
        collect("face " + n, {"text_playerName_" + n, seat + "txt_beans"}, true);
        collect("call " + n, {"tag_qiangzhuang_" + n, seat + "icon_beishu", "tag_ready_" + n});
        collect("bull " + n, {"tag_niu_" + n});
        collect("score " + n, {seat + "BitmapFontLabel_end"});
        collect("bubble " + n, {"chatBg_" + n});
    }
    // The rows of the other seats are by location, less the own one. The own cards have gone from the hand to the
    // row that shows them once the round is over.
    for (int row = 0; row < kSeats - 1; ++row)
        collectInside("cards " + location(row < 1 ? row : row + 1), "porkNode_" + location(row), true);
    collectInside("cards 1", "porkNode_hand", true);
    collect("clock", {"clockNode/clockDial"});
    collect("buttons",
            {"btn_buqiang", "btn_qiang_1", "btn_qiang_2", "btn_qiang_3", "btn_qiang_4", "btn_5bei", "btn_25bei"});
    collect("rules", {"Img_Rule_Type"});
    collect("speaker", {"speakerBar"});
    collect("bar", {"btn_Back", "btn_menu_Stretch", "btn_Rule_Type", "btn_set", "text_dizhu", "text_chashuifei",
                    "Text_ID_img", "timeOfDay"});
    const MayMeet mayMeet = [](const Thing& one, const Thing& other) {
        // The rules drop over the table for a moment when asked for, but must leave the decisions and their clock.
        if (kindOf(one) == "rules") return kindOf(other) != "buttons" && kindOf(other) != "clock";
        // A seat's bull lies on its cards, and so may its bubble for a moment: they are backs until the round ends.
        const bool onOwnCards = kindOf(other) == "cards" && seatOf(one) == seatOf(other);
        return onOwnCards && (kindOf(one) == "bull" || kindOf(one) == "bubble");
    };
    expectApart(mayMeet);
}

INSTANTIATE_TEST_SUITE_P(, CrowdedBullTable, testing::Combine(testing::Values(kKindBull), testing::ValuesIn(kScreens)),
                         [](const auto& test) {
                             const Screen screen = std::get<Screen>(test.param);
                             return fmt::format("{}x{}", screen.width, screen.height);
                         });

}  // namespace

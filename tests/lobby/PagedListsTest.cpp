#include <sstream>

#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "runtime/platform/NotifyIds.h"
#include "tests/lobby/ScriptedLobby.h"
#include "tools/practice/core/WebServer.h"

namespace {

using testing::ElementsAreArray;

/// The lobby's lists that replies of the login server fill, a page at a time or, for the shops, all at once.
enum class List { kRanking, kFeedback, kExchangeRecords, kLotteryRecords, kPrivateRooms, kGoods, kPackages };
constexpr std::string_view kListNames[] = {"Ranking",      "Feedback", "ExchangeRecords", "LotteryRecords",
                                           "PrivateRooms", "Goods",    "Packages"};

/// What a player and the server do, one word a step:
/// - visit: opens the list from the lobby; again: opens it once more from where it is (a tab, a refresh, a search);
/// - leave: goes back to the lobby; more: the gesture that asks for the next page;
/// - answer: the server answers the oldest request that it has not answered yet, with the rows of the page that the
///   request asked for, each labelled with the visit that asked;
/// - expire: lets more time pass than a list waits for a page, and less than the connection may owe an answer.
struct Script {
    std::string_view name;
    std::string_view steps;
    /// The pages asked for, in the order of the requests, counted from 1.
    std::vector<int> asked;
    /// The visits and pages whose rows are on show, each row once, in order. A list that turns its pages shows the
    /// last alone.
    std::vector<std::pair<int, int>> shown;
};

const Script kScripts[] = {
    {"VisitLeaveAndVisitAgainBeforeThePageHasCome", "visit leave visit answer answer", {1, 1}, {{2, 1}}},
    {"OpenedTwiceBeforeThePageHasCome", "visit again answer answer", {1, 1}, {{2, 1}}},
    {"AnAnswerThatWasGivenUpIsNotTakenForTheNextVisits", "visit expire leave visit answer answer", {1, 1}, {{2, 1}}},
    {"AnAnswerThatWasGivenUpIsNotShownWhenItComes", "visit expire answer", {1}, {}},
    {"AnAnswerThatWasGivenUpIsNotTakenForTheNextRequests", "visit expire again answer answer", {1, 1}, {{2, 1}}},
    {"TheNextPageOfAVisit", "visit answer more answer", {1, 2}, {{1, 1}, {1, 2}}},
    {"MoreWhileAPageIsOnItsWay", "visit answer more more answer more more answer", {1, 2, 3}, {{1, 1}, {1, 2}, {1, 3}}},
    {"APageThatNeverComesIsAskedForAgainAndItsLateAnswerDropped",
     "visit answer more expire more answer answer",
     {1, 2, 2},
     {{1, 1}, {1, 2}}},
    {"ALatePageIsNotTakenForTheFirstPageOfTheNextVisit",
     "visit answer more expire again answer answer",
     {1, 2, 1},
     {{2, 1}}},
};

void PrintTo(List list, std::ostream* out) {
    *out << kListNames[static_cast<int>(list)];
}
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

constexpr int kPages = 3;
/// Longer than a list waits for a page, and shorter than the login connection may owe an answer.
constexpr std::uint32_t kListGivesUp = 12'000;
constexpr int kActivity = 42;
constexpr int kRoomServer = 77;

std::string label(int visit, int page, int row) {
    return "v" + std::to_string(visit) + "p" + std::to_string(page) + "-" + std::to_string(row);
}

/// Plays a player and a server on one of the lists.
class ListScript : public ScriptedLobby {
protected:
    virtual List list() const = 0;

    /// The rows that the server puts on a page. The feedback and the records come six to a page, and a page of five
    /// rooms is a full one; the ranking takes its size from what the server says.
    int rowsPerPage() const {
        switch (list()) {
            case List::kRanking: return 2;
            case List::kPrivateRooms: return 5;
            default: return 6;
        }
    }
    bool turnsItsPages() const { return list() == List::kExchangeRecords || list() == List::kLotteryRecords; }

    void enter() {
        if (list() == List::kLotteryRecords) {
            m_web.get("/", [](const practice::WebRequest& request) -> practice::WebReply {
                const std::string folder = engine::packageBesideProgram() + "practice";
                const auto file = engine::readFile(folder + request.path);
                return {practice::WebReply::kOk, file ? *file : engine::readFile(folder + "/fu_1.png").value()};
            });
            m_web.start();
        }
        logIn();
        if (list() == List::kPrivateRooms) {
            listRoom(991, kRoomServer, "0|0|2|low/1|5");
            endList();
        }
        if (list() == List::kLotteryRecords) {
            tap("btn_activity");
            reply(351, Bytes()
                           .u16(0)
                           .u16(1)
                           .u16(2)
                           .u16(2)
                           .u32(kActivity)
                           .zeros(150)
                           .text(m_web.address() + "/a", 50)
                           .zeros(50));
        }
    }

    void visit() {
        ++m_iVisit;
        m_strSearch.clear();
        switch (list()) {
            case List::kRanking: return tap("btn_rankinglist");
            case List::kFeedback: return tap("btn_help");
            case List::kExchangeRecords: return tap("btn_exchange"), tap("btn_exchange_record");
            case List::kLotteryRecords:
                tap("btn_checkmoredetail");
                reply(353, Bytes()
                               .u32(kActivity)
                               .u32(kUserId)
                               .u16(0)
                               .u16(0)
                               .text(m_web.address() + "/|lucky|fu", 50)
                               .text("m:1", 128));
                until("btn_activity_record");
                return tap("btn_activity_record");
            case List::kPrivateRooms: return tap("btn_private_game");
            case List::kGoods: return tap("btn_exchange");
            case List::kPackages: return tap("btn_mall");
        }
    }

    void again() {
        ++m_iVisit;
        switch (list()) {
            case List::kRanking: return notify(QX_NOTIFY_ID_BACK_KEY), tap("btn_rankinglist");
            case List::kFeedback: return tap("btn_help_problem"), tap("btn_help_suggestion");
            case List::kExchangeRecords: return tap("btn_exchange_product"), tap("btn_exchange_record");
            case List::kLotteryRecords: return tap("btn_activity_info"), tap("btn_activity_record");
            case List::kPrivateRooms: return type("img_edit", m_strSearch = std::to_string(m_iVisit));
            // The shops ask again only when they are opened again.
            case List::kGoods: return tap("btn_back_exchange"), tap("btn_exchange");
            case List::kPackages: return tap("btn_back_recharge"), tap("btn_mall");
        }
    }

    void leave() {
        switch (list()) {
            case List::kRanking: return tap("btn_back_ranking");
            case List::kFeedback: return tap("btn_back_help");
            case List::kExchangeRecords: return tap("btn_back_exchange");
            case List::kLotteryRecords: return tap("btn_activity_back_detail");
            case List::kPrivateRooms: return tap("btn_back_private_room");
            case List::kGoods: return tap("btn_back_exchange");
            case List::kPackages: return tap("btn_back_recharge");
        }
    }

    void more() {
        switch (list()) {
            case List::kRanking: return tap("ListView_rankinglist/Text_name");
            case List::kFeedback: return bounce("listview_feedback");
            case List::kExchangeRecords: return tap("GoNextPage");
            case List::kLotteryRecords: return tap("ActivityNextPage");
            case List::kPrivateRooms: {
                // The last room, which is near the end; it is full, so touching it leads nowhere else.
                const std::string name = "lastRoom" + std::to_string(++m_iTouches);
                node("ListRoom").children().back()->setName(name);
                return tap(name);
            }
            case List::kGoods:
            case List::kPackages: ADD_FAILURE() << "a list of one page"; return;
        }
    }

    void bounce(std::string_view path) {
        const engine::Vec2 middle = node(path).worldRect().centre();
        engine::TouchDispatcher& touches = engine::Director::shared().touches();
        touches.begin(middle);
        touches.move(middle + engine::Vec2{0, 2000});
        touches.end(middle + engine::Vec2{0, 2000});
        wait(1000);
    }

    /// What the client sends to ask for a page, counted from 1. A search asks for the text typed.
    WireMessage request(int page, std::string_view search = "") const {
        switch (list()) {
            case List::kRanking: return {4, 220, Bytes().u32(page).u32(kUserId).str()};
            case List::kFeedback: return {4, 225, Bytes().u32(page).u32(kUserId).str()};
            case List::kExchangeRecords: return {4, 308, Bytes().u32(page).u32(kUserId).str()};
            case List::kLotteryRecords: return {4, 357, Bytes().u32(page).u32(kUserId).u32(kActivity).str()};
            case List::kPrivateRooms:
                return {2, 108,
                        Bytes().u16(kRoomServer).u16(page - 1).text(search, 32).text(search, 32).zeros(128).str()};
            case List::kGoods: return {4, 340, Bytes().u32(kUserId).str()};
            case List::kPackages: return {4, 360, Bytes().u32(kUserId).u32(1).str()};
        }
        return {};
    }

    void answer(int visit, int page) {
        const int total = kPages * rowsPerPage();
        const int rows = rowsPerPage();
        const auto label = [visit, page](int row) { return ::label(visit, page, row); };
        switch (list()) {
            case List::kRanking:
                for (int row = 0; row < rows; ++row) {
                    const int rank = (page - 1) * rows + row + 1;
                    reply(221, Bytes().u16(rank).u8('1').u32(1000).zeros(4).text(label(row), 32));
                }
                return reply(222, Bytes().u32(total).u32(rows).u32(0).zeros(4).text("08:00", 64));
            case List::kFeedback:
                for (int row = 0; row < rows; ++row) reply(226, Bytes().zeros(163).text(label(row), 372).zeros(256));
                return reply(227, Bytes().zeros(6).u32(total).u32(rows));
            case List::kExchangeRecords:
                for (int row = 0; row < rows; ++row) {
                    reply(307, Bytes().text(label(row), 32).zeros(64).u32(1).u32(total).u32(0));
                }
                return reply(309, Bytes().u32(rows).u32(0));
            case List::kLotteryRecords:
                for (int row = 0; row < rows; ++row) {
                    reply(356, Bytes().text(label(row), 32).zeros(64).u32(1).u32(0).u32(total).zeros(8));
                }
                return reply(358, Bytes().u32(rows).zeros(12));
            case List::kPrivateRooms: {
                Bytes bytes = Bytes().u16(0).u16(0).u16(page - 1).u16(0).u16(rows);
                std::string details;
                for (int row = 0; row < 10; ++row) bytes.text("room", 32);
                for (int row = 0; row < rows; ++row) details += (row ? "|id:" : "id:") + label(row) + ",c:5";
                return receive(m_loginServer, 2, 109, bytes.text(details, 640));
            }
            case List::kGoods:
                for (int row = 0; row < rows; ++row) {
                    reply(341, Bytes().u32(row + 1).u32(10).u32(5).u32(0).text(label(row), 64).zeros(128));
                }
                return reply(304, Bytes().u32(rows));
            case List::kPackages:
                for (int row = 0; row < rows; ++row) {
                    reply(361, Bytes().zeros(4).u32(row + 1).u32(600).u8(0).text(label(row), 32).zeros(32 + 128 + 64));
                }
                return reply(319, Bytes().u32(rows));
        }
    }

    /// The labels of the rows on show, in order.
    std::vector<std::string> shownRows() {
        const auto rowsOf = [this](std::string_view path, std::string_view field) {
            std::vector<std::string> labels;
            for (const engine::Node* row : node(path).children()) {
                if (row->isVisible()) labels.push_back(row->find(field)->text());
            }
            return labels;
        };
        switch (list()) {
            case List::kRanking: return rowsOf("ListView_rankinglist", "Text_name");
            case List::kFeedback: {
                std::vector<std::string> labels;  // each question is followed by its answer
                const std::vector<std::string> items = rowsOf("listview_feedback", "lbl_feedback_content");
                for (std::size_t item = 0; item < items.size(); item += 2) labels.push_back(items[item]);
                return labels;
            }
            case List::kExchangeRecords: return rowsOf("ListView_Product", "Text_product");
            case List::kLotteryRecords: return rowsOf("ListView_Product_2", "Text_product");
            case List::kPrivateRooms: return rowsOf("ListRoom", "Text_ID");
            case List::kGoods: return cellsOf("scroll_exchange");
            case List::kPackages: return cellsOf("scroll_recahrge");
        }
        return {};
    }

    /// The names on the cells of a shop's grid.
    std::vector<std::string> cellsOf(std::string_view grid) {
        std::vector<std::string> labels;
        for (const engine::Node* cell : node(grid).children()) {
            if (cell->name().starts_with("str_") && cell->isVisible())
                labels.push_back(cell->find("tradeName")->text());
        }
        return labels;
    }

    /// Takes the requests for pages that the client has sent, and checks that each is one that asks for a page of the
    /// visit on show.
    void takeRequests() {
        const WireMessage kind = request(1);
        for (WireMessage& message : m_loginServer.take()) {
            if (message.main != kind.main || message.sub != kind.sub) continue;
            int page = 1;
            while (page <= kPages + 1 && request(page, m_strSearch) != message) ++page;
            EXPECT_LE(page, kPages) << "not a request for a page of visit " << m_iVisit << ": " << message;
            m_vAsked.push_back(page);
            m_vAskedBy.push_back(m_iVisit);
            m_vAnswered.push_back(false);
        }
    }

    void play(std::string_view steps) {
        std::istringstream words{std::string(steps)};
        for (std::string step; words >> step;) {
            if (step == "answer") {
                answerOldest();
            } else if (step == "visit") {
                visit();
            } else if (step == "again") {
                again();
            } else if (step == "leave") {
                leave();
            } else if (step == "more") {
                more();
            } else if (step == "expire") {
                wait(kListGivesUp);
            } else {
                ADD_FAILURE() << "no such step: " << step;
            }
            takeRequests();
        }
    }

    void answerOldest() {
        const auto waiting = std::ranges::find(m_vAnswered, false);
        ASSERT_NE(waiting, m_vAnswered.end()) << "the server has answered every request";
        *waiting = true;
        const auto index = waiting - m_vAnswered.begin();
        answer(m_vAskedBy[index], m_vAsked[index]);
    }

    std::mutex m_lock;
    practice::WebServer m_web{m_lock};
    /// The pages asked for, in the order of the requests, by which visit, and which of the requests the server has
    /// answered.
    std::vector<int> m_vAsked;
    std::vector<int> m_vAskedBy;
    std::vector<bool> m_vAnswered;
    int m_iVisit = 0;
    /// What the private rooms are searched for.
    std::string m_strSearch;
    int m_iTouches = 0;
};

class PagedLists : public ListScript, public testing::WithParamInterface<std::tuple<List, Script>> {
protected:
    List list() const override { return std::get<List>(GetParam()); }
};

// Each row is shown once, as the answer to the visit that asked for it, and each page is asked for in turn, whatever
// the visits, and however late the answers.
TEST_P(PagedLists, EachRowIsShownOnceAndEachPageIsAskedForInTurn) {
    const Script& script = std::get<Script>(GetParam());
    enter();
    play(script.steps);

    std::vector<std::string> expected;
    for (std::size_t index = 0; index < script.shown.size(); ++index) {
        if (turnsItsPages() && index + 1 < script.shown.size()) continue;
        const auto [visit, page] = script.shown[index];
        for (int row = 0; row < rowsPerPage(); ++row) expected.push_back(label(visit, page, row));
    }
    EXPECT_THAT(shownRows(), ElementsAreArray(expected));
    EXPECT_THAT(m_vAsked, ElementsAreArray(script.asked));
}

std::string nameOf(const testing::TestParamInfo<std::tuple<List, Script>>& info) {
    return std::string(kListNames[static_cast<int>(std::get<List>(info.param))]) + "_" +
           std::string(std::get<Script>(info.param).name);
}

/// Where a list shows that it waits for its first page; empty for a list that shows nothing.
std::string_view loadingMarkOf(List list) {
    switch (list) {
        case List::kRanking: return "rankinglistNode/Text_loading";
        case List::kGoods: return "exchangeNode/Text_Loading";
        case List::kPackages: return "rechargeNode/Text_Loading";
        default: return {};
    }
}

class ListWaits : public ListScript, public testing::WithParamInterface<List> {
protected:
    List list() const override { return GetParam(); }
};

// A list waits some seconds for a page, and then says why it shows none rather than look empty or loading for ever.
TEST_P(ListWaits, AListWhoseAnswerDoesNotComeSaysSoAfterItsWait) {
    const std::string_view mark = loadingMarkOf(list());
    enter();
    visit();
    takeRequests();
    ASSERT_THAT(m_vAsked, ElementsAreArray({1}));
    wait(9'500);
    EXPECT_EQ(tip(), "");
    if (!mark.empty()) {
        EXPECT_TRUE(shown(mark));
    }
    shot("waiting-" + std::string(kListNames[static_cast<int>(list())]));

    wait(2'000);
    EXPECT_EQ(tip(), "您的网络不给力，请稍后再试。");
    if (!mark.empty()) {
        EXPECT_FALSE(shown(mark));
    }
    shot("given-up-" + std::string(kListNames[static_cast<int>(list())]));
    answerOldest();
    EXPECT_THAT(shownRows(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllLists, ListWaits,
                         testing::Values(List::kRanking, List::kFeedback, List::kExchangeRecords, List::kLotteryRecords,
                                         List::kPrivateRooms, List::kGoods, List::kPackages),
                         [](const testing::TestParamInfo<List>& list) {
                             return std::string(kListNames[static_cast<int>(list.param)]);
                         });

/// The scripts that never ask for a further page, for the lists that have one page.
std::vector<Script> onePageScripts() {
    std::vector<Script> scripts;
    for (const Script& script : kScripts) {
        if (script.steps.find("more") == std::string_view::npos) scripts.push_back(script);
    }
    return scripts;
}

INSTANTIATE_TEST_SUITE_P(AllLists, PagedLists,
                         testing::Combine(testing::Values(List::kRanking, List::kFeedback, List::kExchangeRecords,
                                                          List::kLotteryRecords, List::kPrivateRooms),
                                          testing::ValuesIn(kScripts)),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(OnePageLists, PagedLists,
                         testing::Combine(testing::Values(List::kGoods, List::kPackages),
                                          testing::ValuesIn(onePageScripts())),
                         nameOf);

}  // namespace

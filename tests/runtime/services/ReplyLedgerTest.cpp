/*
 * Tests the book-keeping that matches server replies to the requests still waiting for them. A
 * request written while the ledger is open gets a ticket, and a reply is credited to the oldest
 * open ticket of its kind. Row replies leave the ticket open and the closing reply settles it. The
 * first test runs once for each entry of a table, the second covers requests that get no ticket.
 */
#include <gtest/gtest.h>

#include "runtime/services/ReplyLedger.h"
#include "runtime/session/Commands.h"

namespace {

/// A request, the rows of its answer, and the reply that ends it.
struct Answered {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    CommandWord main;
    CommandWord request;
    std::vector<std::uint16_t> rows;
    CommandWord end;
};

// An entry without rows is settled by its first reply. Request and end numbers need not be
// neighbours: 342 is closed by 305.
const Answered kAnswered[] = {
    {"Guest", LoginMain::kLogon, LoginLogonSub::kRegister, {}, LoginLogonSub::kFailure},
    {"Rooms", LoginMain::kServerList, LoginListSub::kQueryRooms, {}, LoginListSub::kQueryRoomsReply},
    {"Goods", LoginMain::kUser, 340, {341, 302}, 304},
    {"Exchange", LoginMain::kUser, 342, {}, 305},
    {"Ranking", LoginMain::kUser, 220, {221}, 222},
    {"Prizes", LoginMain::kUser, 357, {356}, 358},
    {"SpeakerCheck", LoginMain::kUser, 364, {}, 365},
};

class LedgerTest : public testing::TestWithParam<Answered> {
protected:
    ReplyLedger m_ledger;
};

TEST_P(LedgerTest, RowsAndTheEndAnswerTheOldestRequestOfTheirKindAndTheEndSettlesIt) {
    const Answered& kind = GetParam();
    m_ledger.opened();
    m_ledger.sent(kind.main, kind.request);
    const ReplyLedger::Ticket first = m_ledger.lastSent();
    // Left open until the last lines, so matching must go by kind and not simply by the order of
    // sending.
    m_ledger.sent(LoginMain::kUser, 216);  // another kind between them
    m_ledger.sent(kind.main, kind.request);
    const ReplyLedger::Ticket second = m_ledger.lastSent();
    ASSERT_NE(first, 0U);
    ASSERT_NE(first, second);

    // For Goods the replies 341, 302, 304 belong to the first ticket, and the same three again to
    // the second.
    for (const ReplyLedger::Ticket ticket : {first, second}) {
        for (const std::uint16_t row : kind.rows) {
            m_ledger.received(kind.main, row);
            EXPECT_EQ(m_ledger.answering(), ticket);
        }
        m_ledger.received(kind.main, kind.end);
        EXPECT_EQ(m_ledger.answering(), ticket);
    }
    // Both requests are settled by now, so a surplus end must yield ticket 0 and leave the 216
    // request untouched.
    m_ledger.received(kind.main, kind.end);
    EXPECT_EQ(m_ledger.answering(), 0U) << "answers nothing that is owed";
    // Settles the 216 request from the middle, the last one open.
    m_ledger.received(LoginMain::kUser, 217);
    EXPECT_FALSE(m_ledger.longestWait()) << "nothing is owed";
}

INSTANTIATE_TEST_SUITE_P(Kinds, LedgerTest, testing::ValuesIn(kAnswered),
                         [](const testing::TestParamInfo<Answered>& kind) { return std::string(kind.param.name); });

// The pop notice comes only on some days, the marquee also unasked, and the user configuration once per setting.
TEST(Ledger, CountsNeitherWhatMayGoUnansweredNorWhatIsWrittenWhileClosed) {
    ReplyLedger ledger;
    ledger.opened();
    for (const std::uint16_t sub : {230, 212, 368}) {
        ledger.sent(LoginMain::kUser, sub);
        EXPECT_EQ(ledger.lastSent(), 0U) << sub;
    }
    EXPECT_FALSE(ledger.longestWait());

    ledger.closed();
    // Request 220 is a kind that gets a ticket while the ledger is open, so the 0 here comes from
    // closing alone.
    ledger.sent(LoginMain::kUser, 220);
    EXPECT_EQ(ledger.lastSent(), 0U);
    EXPECT_FALSE(ledger.longestWait());
}

}  // namespace

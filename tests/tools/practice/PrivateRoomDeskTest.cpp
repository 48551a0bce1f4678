/*
 * Creates private rooms over the login port and checks which rules, passwords and balances the
 * server turns down.
 */
#include "tests/tools/practice/RoomFixture.h"

namespace {

class PrivateRoomDeskTest : public RoomFixture {
protected:
    PrivateRoomDeskTest() { lobby.logIn("player", kPassword); }

    WireMessage create(std::string_view rule) {
        return lobby.ask(2, 106, Bytes().u16(31).text("mine", 32).text("77", 33).text(rule, 128)).at(0);
    }
    bool admits(std::string_view roomId, std::string_view password) {
        return numberAt(lobby.ask(2, 110, Bytes().u16(31).text(roomId, 32).text(password, 33)).at(0), 0, 2) == 0;
    }

    PracticeClient lobby{server};
};

TEST_F(PrivateRoomDeskTest, ItChecksForItselfWhatTheLobbyChecks) {
    for (const char* rule : {"", "a:0,m:10000", "a:20,m:14999", "a:20,m:1000001"}) {
        EXPECT_NE(numberAt(create(rule), 0, 2), 0) << rule;
    }
    // The six characters from byte 36 of the reply are the room id that 2/110 expects.
    const std::string roomId = create("a:20,m:1000000").payload.substr(36, 6);
    EXPECT_TRUE(admits(roomId, "77"));
    EXPECT_FALSE(admits(roomId, ""));
    EXPECT_FALSE(admits("520009", "")) << "it is full";
    // Leaves 999,999 beans, one short of the rule's m:1000000, so even the right password fails.
    server.accounts().addBeans(userId, -1);
    EXPECT_FALSE(admits(roomId, "77"));
}

}  // namespace

/*
 * Takes a player through the private rooms: paging and searching the list, entering a locked room
 * and creating one. The helpers work on the list as it is on the screen, so openList comes first
 * in each test. Refusals are read from the tip label, and an admitted player is awaited at the
 * table's scene.
 */
#include "tests/journeys/Journey.h"
#include "tools/practice/room/GameServers.h"

using namespace testing;

namespace {

class PrivateRoomsJourney : public Journey {
protected:
    void openList() {
        until([&] { return shown("lbl_online_private") && !text("lbl_online_private").empty(); });
        tap("btn_private_game");
        until("ListRoom/Panel_Room_list");
    }

    std::vector<std::string> listedNames() {
        std::vector<std::string> names;
        for (const engine::Node* row : node("ListRoom").children()) names.push_back(row->get("text_Name").text());
        return names;
    }

    /// All rows have one name, so the wanted one is given another.
    void tapRoom(std::string_view name) {
        // The other rows get their usual name back, or a row marked by an earlier call would still
        // answer to the path. Rows that share the wanted name are all marked.
        for (engine::Node* row : node("ListRoom").children()) {
            row->setName(row->get("text_Name").text() == name ? "wanted" : "Panel_Room_list");
        }
        tap("ListRoom/wanted");
        wait(100);
    }

    // No button is tapped: typing alone starts the search, and the rows may be read once the
    // loading text has gone.
    void search(std::string_view words) {
        type("img_edit", words);
        untilGone("text_loading_list");
    }

    void answerPassword(std::string_view password) {
        type("Image_text_password", password);
        tap("btn_inputpsw_ok");
        untilGone("loadingInfo");
    }

    // The change of scene alone is not enough, as the tests go on to read the table's labels.
    void untilSeated() {
        untilScene(SCENE_DOUNIU);
        until("text_dizhu");
    }
};

TEST_F(PrivateRoomsJourney, TheListGrowsAPageAtATimeAndIsSearchedByNameAndId) {
    openList();
    EXPECT_THAT(listedNames(), SizeIs(5));
    shot("private-list");

    // The refused taps also page the list: 5 rows, then 10, then 12. The last page brings only
    // two, so nothing more is offered.
    tapRoom("张阿姨的牌局");
    EXPECT_EQ(text("lbl_tips"), "您选择的房间已满");
    EXPECT_THAT(listedNames(), SizeIs(10));
    tapRoom("高手过招");
    EXPECT_EQ(text("lbl_tips"), "您的欢乐豆没有达到房主设置的最低限制!");
    EXPECT_THAT(listedNames(), SizeIs(12));
    EXPECT_FALSE(shown("moreRooms"));

    search("茶馆");
    EXPECT_THAT(listedNames(), ElementsAre("桂花茶馆", "江城茶馆"));
    // The id is taken from the first row of the previous result, so this search depends on the one
    // before it.
    search(text("ListRoom/Text_ID"));
    EXPECT_THAT(listedNames(), ElementsAre("桂花茶馆"));
    search("没有这间");
    EXPECT_TRUE(shown("noRooms"));
    shot("private-none");

    tap("btn_back_private_room");
    EXPECT_TRUE(shown("selectGamePanel"));
}

TEST_F(PrivateRoomsJourney, ALockedRoomIsEnteredAfterAWrongPassword) {
    openList();
    tapRoom("暗号1234");
    shot("private-password");
    answerPassword("4321");
    EXPECT_EQ(text("lbl_tips"), "密码错啦，您是手抖输错还是走错房间了！");

    // The wrong password leaves the player in the lobby, and the room has to be tapped again to be
    // asked anew.
    tapRoom("暗号1234");
    answerPassword("1234");
    untilSeated();
    EXPECT_EQ(text("Text_Id_Info"), "ID:520011");
    tap("btn_ready");
    until("btn_buqiang");
}

TEST_F(PrivateRoomsJourney, ACreatedRoomIsPlayedOnItsTermsAndStaysInTheList) {
    // The rigging is set before the room is created, so that it holds from the table's start.
    practiceServer().desk<practice::GameServers>().bullRigging().arrival = DouNiu::kNoStep;
    openList();
    tap("btn_new_room");
    type("img_edit_room", "我的小屋");
    tap("CheckBox_2");
    type("img_limit", "16000");
    type("img_password", "77");
    shot("private-create");
    tap("btn_room_Ok");
    // The creator is seated without being asked for the password 77 just set.
    untilSeated();
    EXPECT_EQ(text("text_dizhu"), "20");

    tap("btn_menu_Stretch");
    tap("btn_Back");
    untilScene(SCENE_BASE);
    wait(2000);
    tap("btn_refresh_roomList");
    untilGone("text_loading_list");
    // These paths name no row, so they read the first one, the same row whose lock is checked
    // below. The new room must therefore head the list.
    EXPECT_EQ(text("ListRoom/text_Name"), "我的小屋");
    EXPECT_EQ(text("ListRoom/Text_Score"), "16000");
    EXPECT_TRUE(node("ListRoom").children().front()->get("Image_lock").isVisible());
}

}  // namespace

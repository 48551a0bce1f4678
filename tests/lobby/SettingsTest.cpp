/*
 * Checks which sound settings are stored at launch and by the lobby's mute switch, and that a
 * table picks them up. Values are stored before untilScene, since launch fills in what is absent;
 * sound then reads all four back as one string.
 */
#include "engine/widgets/Slider.h"
#include "tests/games/table/ScriptedTable.h"

namespace {

class LobbySettings : public ScriptedTable {
protected:
    /// Muted, music volume, effect volume and battery saving, as stored.
    std::string sound() {
        return java().stored("KW_QX_MUSIC_OFF") + ' ' + java().stored("KW_DATA_MUSIC") + ' ' +
               java().stored("KW_DATA_EFFECT") + ' ' + java().stored("KW_DATA_LESS_ELEC");
    }

    // The cast is to a reference, so a node that is no slider throws.
    float slider(std::string_view name) { return dynamic_cast<engine::Slider&>(node(name)).percent(); }
};

TEST_F(LobbySettings, TheVolumesOfATablesSlidersOutliveALaunchAndTheLobbysSettings) {
    // As the sliders of the last table left them.
    java().store("KW_QX_MUSIC_OFF", "0");
    java().store("KW_DATA_MUSIC", "70");
    java().store("KW_DATA_EFFECT", "40");
    untilScene(SCENE_BASE);
    EXPECT_EQ(sound(), "0 70 40 0");
    tap("btn_setting");
    EXPECT_EQ(image("btn_setting_jingyin"), "switch_off.png");
    EXPECT_EQ(sound(), "0 70 40 0");
    tap("btn_back_setting");

    sounds();
    openTable(kKindMain);
    tap("btn_gameSet");
    EXPECT_EQ(slider("slider_music"), 70);
    EXPECT_EQ(slider("slider_effect"), 40);
    const std::vector<std::string> played = sounds();
    ASSERT_FALSE(played.empty());
    EXPECT_FLOAT_EQ(client().audio().active(played.front())->volume, 0.7f) << played.front();
}

TEST_F(LobbySettings, TheDefaultVolumesGoOnlyWhereNoneIsStoredAndTheSwitchSetsThemAsBefore) {
    java().store("KW_DATA_EFFECT", "40");
    untilScene(SCENE_BASE);
    // The leading space is the mute flag, which is still not stored; 33 fills the missing music
    // volume.
    EXPECT_EQ(sound(), " 33 40 0");

    tap("btn_setting");
    tap("btn_setting_jingyin");
    EXPECT_EQ(sound(), "1 0 0 1");
    tap("btn_setting_jingyin");
    // Unmuting sets 33 and 100, so the 40 stored earlier does not come back.
    EXPECT_EQ(sound(), "0 33 100 0");
}

}  // namespace

/*
 * Plays sounds by resource name through a recording device and checks which files start, at what
 * volume, and what stops them. The fixture writes the sound files and the XML table that maps
 * names to them, installs the device and then loads the table. Names that lead to no file turn up
 * in the engine's list of missing things instead of failing the call.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Files.h"
#include "engine/base/Missing.h"
#include "engine/base/TempFolder.h"
#include "runtime/platform/MemoryJava.h"
#include "runtime/util/musicUtils.h"

namespace {

using testing::ElementsAre;

class MusicUtilsTest : public testing::Test {
protected:
    MusicUtilsTest() {
        engine::Files::shared().configure(folder.path(), folder.path());
        // The files can be empty, since the device records what is played.
        for (const char* name : {"bgm.ogg", "deal.ogg", "talk.ogg"})
            engine::writeFileAtomically(folder.path() + name, "");
        // Two entries share the name snd_deal and the later one counts. The last entry has no
        // filename, so its name resolves to nothing.
        engine::writeFileAtomically(folder.path() + "music.xml", R"(<sounds>
            <a resname="snd_deal" filename="overruled.ogg"/><b resname="snd_deal" filename="deal.ogg"/>
            <c resname="snd_BGM" filename="bgm.ogg"/><d resname="snd_fileless"/></sounds>)");
        engine::useAudioDevice(&device);
        musicUtils::setFilePath("music.xml");
    }
    // The engine holds a pointer to the device, which must be withdrawn before the member is
    // destroyed.
    ~MusicUtilsTest() override { engine::useAudioDevice(nullptr); }

    engine::TempFolder folder;
    engine::RecordingAudioDevice device;
    MemoryJava java;
};

TEST_F(MusicUtilsTest, ResolvesNames) {
    for (const char* name : {"game.snd_deal", "snd_deal", "snd_fileless"}) musicUtils::PlayEffect(name);
    // With true the argument is a file name and skips the table.
    musicUtils::PlayEffect("talk.ogg", true);
    // The root element is never closed. Loading this file drops the old table as well, so snd_deal
    // is missing afterwards.
    engine::writeFileAtomically(folder.path() + "damaged.xml", "<sounds>");
    musicUtils::setFilePath("damaged.xml");
    musicUtils::PlayEffect("snd_deal");

    EXPECT_THAT(device.takePlayed(), ElementsAre("deal.ogg", "deal.ogg", "talk.ogg"));
    EXPECT_THAT(engine::takeMissing(), ElementsAre("sound snd_fileless", "file damaged.xml", "sound snd_deal"));
}

TEST_F(MusicUtilsTest, MusicAndEffectsHaveVolumesOfTheirOwn) {
    musicUtils::PlayMusic("game.snd_BGM", true);
    musicUtils::PlayEffect("snd_deal");
    EXPECT_EQ(device.active("deal.ogg")->volume, 0);

    // The stored text is a percentage: "50" becomes 0.5, and it also reaches deal.ogg, which is
    // already playing.
    java.store("KW_DATA_EFFECT", "50");
    musicUtils::PlayEffect("talk.ogg", true);
    // This name is not in the table, yet it changes the music's volume, whereas snd_other below
    // changes the effects'.
    musicUtils::SetVolume("game.snd_niu_BGM", 0.25f);
    EXPECT_EQ(device.active("deal.ogg")->volume, 0.5f);

    musicUtils::SetVolume("game.snd_other", 0.75f);
    EXPECT_EQ(device.active("talk.ogg")->volume, 0.75f);
    EXPECT_EQ(device.active("bgm.ogg")->volume, 0.25f);
}

TEST_F(MusicUtilsTest, StopsWhatIsNamedAndUnloadsOnlyAfterAnEffect) {
    musicUtils::PlayMusic("snd_BGM", true);
    // Starting the same music twice must not leave a second copy that the single stop below would
    // miss.
    musicUtils::PlayMusic("snd_BGM", true);
    musicUtils::stopMusic("game.snd_BGM");
    EXPECT_FALSE(device.active("bgm.ogg"));

    musicUtils::PlayMusic("snd_BGM", true);
    musicUtils::stopMusic("snd_deal");
    // No effect has been played yet, so this leaves the music alone. After an effect the same call
    // ends the music too.
    musicUtils::unloadAllEffect();
    musicUtils::PlayEffect("snd_deal");
    musicUtils::stopMusic("snd_deal");
    EXPECT_TRUE(device.active("bgm.ogg"));
    EXPECT_FALSE(device.active("deal.ogg"));

    musicUtils::unloadAllEffect();
    EXPECT_FALSE(device.active("bgm.ogg"));
}

}  // namespace

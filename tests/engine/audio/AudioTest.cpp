/*
 * Checks the two audio interfaces over a replaceable device. A recording device shows which sounds
 * are paused, and the real mixer runs on SDL's dummy driver or on a driver that does not exist.
 * Each test registers its own device before it plays anything, and the fixture supplies the sound
 * files and unregisters the device at the end.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Files.h"
#include "engine/base/Missing.h"
#include "engine/base/TempFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// 256 samples of 8-bit mono at 8000 Hz.
const std::string kWave = "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\1\0\0"s +
                          std::string(256, '\x80');

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Files::shared().configure(folder.path(), folder.path());
        for (const char* name : {"a.wav", "b.wav", "c.wav"}) writeFileAtomically(folder.path() + name, kWave);
        // The file exists but breaks off after its first four bytes, so it can be found but not
        // decoded.
        writeFileAtomically(folder.path() + "damaged.wav", "RIFF");
    }
    // The devices are locals of the test bodies and are gone by now, so the registered pointer
    // must not stay for the next test.
    ~AudioTest() override { useAudioDevice(nullptr); }

    TempFolder folder;
};

TEST_F(AudioTest, EachInterfacePausesAndResumesOnlyItsOwnSounds) {
    RecordingAudioDevice device;
    useAudioDevice(&device);
    SimpleAudio& simple = SimpleAudio::shared();
    Audio::shared().play("a.wav");
    simple.playBackgroundMusic("b.wav");
    simple.playEffect("c.wav");
    // Asks the device anew at each call, so the same check serves after every change.
    const auto paused = [&] {
        return std::array{device.active("a.wav")->paused, device.active("b.wav")->paused,
                          device.active("c.wav")->paused};
    };

    Audio::shared().pauseAll();
    EXPECT_THAT(paused(), ElementsAre(true, false, false));
    simple.pauseBackgroundMusic();
    simple.pauseAllEffects();
    // The other two were paused through the other interface, so this must wake a.wav alone.
    Audio::shared().resumeAll();
    EXPECT_THAT(paused(), ElementsAre(false, true, true));
    simple.resumeBackgroundMusic();
    EXPECT_THAT(paused(), ElementsAre(false, false, true));
}

TEST_F(AudioTest, TheMixerKeepsSoundsApartAndSkipsBadFiles) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = makeMixerDevice();
    useAudioDevice(device.get());
    Audio& audio = Audio::shared();

    const SoundId first = audio.play("a.wav", true);
    ASSERT_TRUE(device->isActive(first));
    audio.stop(first);
    const SoundId inItsPlace = audio.play("b.wav", true);
    // This id is stale by now. Stopping it again must not touch b.wav, even if that sound took
    // over the freed place.
    audio.stop(first);
    EXPECT_TRUE(device->isActive(inItsPlace));
    const SoundId besideIt = audio.play("a.wav", true);
    EXPECT_TRUE(device->isActive(inItsPlace) && device->isActive(besideIt));
    // Has to stop the sounds too, since they play from the data that is being freed.
    audio.uncacheAll();
    EXPECT_FALSE(device->isActive(inItsPlace) || device->isActive(besideIt));

    EXPECT_EQ(audio.play("damaged.wav"), kNoSound);
    EXPECT_EQ(audio.play("gone.wav"), kNoSound);
    EXPECT_THAT(takeMissing(), ElementsAre("sound damaged.wav", "sound gone.wav"));
}

TEST_F(AudioTest, WithoutASoundCardAllIsSilent) {
    ::setenv("SDL_AUDIODRIVER", "none such", 1);
    // The driver name is unknown to SDL, so the sound cannot be opened. Playing then gives no
    // sound, the later calls must accept that, and the intact file is not reported as missing.
    const auto device = makeMixerDevice();
    useAudioDevice(device.get());
    EXPECT_EQ(Audio::shared().play("a.wav"), kNoSound);
    Audio::shared().setVolume(kNoSound, 0.5f);
    Audio::shared().uncacheAll();
    EXPECT_THAT(takeMissing(), ElementsAre());
}

}  // namespace
}  // namespace engine

/*
 * Ties two check boxes and two sliders to stored strings. InitSetScrollBar loads the values into
 * the widgets and attaches listeners that store each change; slider changes also set the volume of
 * music or effects at once. Afterwards the widgets are the source that the getters read, so
 * InitSetScrollBar has to run before their answers reflect what is stored.
 */
#include "framework/table/SettingsDialog.h"

#include <cmath>

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Slider.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/musicUtils.h"

using namespace engine;

namespace {

// Joins a widget's name in the dialog to the key under which its value is stored.
struct Setting {
    std::string_view widget;
    std::string_view key;
    std::string_view initial;

    /// The initial value is stored when there is none.
    int load() const {
        std::string value = SysFunc::LoadStringData(key);
        // An empty string counts as no value. The assignment inside the call also leaves the
        // initial value in `value` for the conversion below.
        if (value.empty()) SysFunc::SaveStringData(key, value = initial);
        return CBaseFunc::ston(value);
    }
};

constexpr Setting kAnimations{"check_playAnimation", stored::kAnimate, stored::kDefaultAnimate};
constexpr Setting kAutoReady{"check_autoReady", stored::kAutoStart, stored::kDefaultAutoStart};
constexpr Setting kMusic{"slider_music", stored::kMusicVolume, stored::kDefaultMusicVolume};
constexpr Setting kEffects{"slider_effect", stored::kEffectVolume, stored::kDefaultEffectVolume};

constexpr float kFullVolume = 100;

}  // namespace

void SettingsDialog::InitSetScrollBar() {
    close();
    for (const Setting& setting : {kAnimations, kAutoReady}) {
        auto& box = dialog().get<CheckBox>(setting.widget);
        box.setSelected(setting.load() != 0);
        // The key is copied because `setting` refers to an element of the loop's temporary list,
        // which is gone when the event comes. Any event but Selected stores "0".
        box.setEventCallback([key = setting.key](Widget&, WidgetEvent event) {
            SysFunc::SaveStringData(key, event == WidgetEvent::Selected ? "1" : "0");
        });
    }

    // Both sliders get their positions before either has a listener, so on the first call this
    // filling cannot store anything, and storeVolume later finds both set.
    ReSetSrollBarPos();
    dialog().get<Slider>(kMusic.widget).setEventCallback([this](Widget&, WidgetEvent) {
        storeVolume(kMusic.widget, kMusic.key);
        for (const char* music : {"game.snd_BGM", "game.snd_niu_BGM"}) musicUtils::SetVolume(music, musicVolume());
    });
    dialog().get<Slider>(kEffects.widget).setEventCallback([this](Widget&, WidgetEvent) {
        storeVolume(kEffects.widget, kEffects.key);
        musicUtils::SetEffectsVolume(static_cast<float>(percentOf(kEffects.widget)) / kFullVolume);
    });
}

void SettingsDialog::ReSetSrollBarPos() const {
    for (const Setting& setting : {kMusic, kEffects}) {
        dialog().get<Slider>(setting.widget).setPercent(static_cast<float>(setting.load()));
    }
}

void SettingsDialog::storeVolume(std::string_view slider, std::string_view key) const {
    SysFunc::SaveStringData(key, std::to_string(percentOf(slider)));
    // The sound-off flag is derived from both sliders, so each change of one looks at the other
    // too: music 0 with effects 30 stores "0", and only 0 with 0 stores "1".
    const bool silent = percentOf(kMusic.widget) == 0 && percentOf(kEffects.widget) == 0;
    SysFunc::SaveStringData(stored::kSoundOff, silent ? "1" : "0");
}

void SettingsDialog::open() const {
    dialog().setVisible(true);
    m_table.rigistNodeToClickToHide(dialog(), false);
}

bool SettingsDialog::playsAnimations() const {
    return dialog().get<CheckBox>(kAnimations.widget).isSelected();
}

bool SettingsDialog::getsReadyByItself() const {
    return dialog().get<CheckBox>(kAutoReady.widget).isSelected();
}

float SettingsDialog::musicVolume() const {
    return static_cast<float>(percentOf(kMusic.widget)) / kFullVolume;
}

int SettingsDialog::percentOf(std::string_view slider) const {
    // Rounded rather than cut, so that a slider at 34.99 counts as 35. One below 0.5 counts as 0,
    // which is silence for storeVolume.
    return static_cast<int>(std::lround(dialog().get<Slider>(slider).percent()));
}

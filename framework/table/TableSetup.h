#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

/// What the common table must know of a game. The defaults are those of the climbing games.
struct TableSetup {
    int kindId = 0;
    int seats = 0;

    std::string_view layout;
    std::string_view layoutReader = "DaGunSceneReader";
    /// Loaded before the layout, and unloaded when the table is left.
    std::vector<std::string_view> sheets = {"sheet/bigCard.plist", "sheet/smallCard.plist",
                                            "sheet/animation/clock.plist"};
    /// The sheets and pictures that the table's animations load, each for as long as it plays.
    std::vector<std::string> showPictures;

    std::string_view soundConfig = "music.xml";
    std::string_view music = "game.snd_BGM";
    std::string_view buttonSound = "game.snd_button";

    /// The name of the game's elements in TalkList.xml.
    std::string_view talkElement;
    bool talkIsVoiced = true;

    /// Whether a frame status message that holds no byte is let alone, rather than read as "waiting for ready".
    bool ignoresEmptyStatus = false;

    std::string_view manFace = "player05.png";
    std::string_view womanFace = "player06.png";

    float timeOfDayX = 210;
    /// Low enough to stand clear of the speaker bar, which takes the top 38.
    float timeOfDayBelowTop = 54;
    engine::Color timeOfDayColor = engine::kWhite;
};

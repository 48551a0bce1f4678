#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "games/climbing/Presentation.h"
#include "games/climbing/rules/RulesEngine.h"
#include "runtime/session/GameRecords.h"

namespace climbing {

/// The voices that every climbing game has besides those of its plays.
inline constexpr std::string_view kVoicePass = "pass";
inline constexpr std::string_view kVoiceRoar = "hou";
inline constexpr std::string_view kVoiceNoRoar = "nohou";

/// What accompanies a hand at a climbing table: voices, animations and the cards-left alarm. Animations and
/// their sounds obey the setting "check_playAnimation"; a chair without a player has no voice.
class PlayEffects {
public:
    /// Null for an empty chair.
    using PlayerOnChair = std::function<const tagUserInfoHead*(int chair)>;

    PlayEffects(engine::Node& table, const Presentation& presentation, PlayerOnChair playerOn);

    /// The animation and the voice of a play. Not for a pass.
    void announcePlay(const RulesEngine& rules, CardSpan cards, int declaredType, int chair) const;
    void announceAlert(AlertKind kind, int chair) const;
    void announcePartner() const;
    void announceTakeOver(int chair) const;
    void announceResult(bool won, int ownChair) const;

    void PlayStatusSound(const tagCARDTYPE& play, int chair) const;
    void PlayOtherSound(std::string_view name, int chair) const;

    void SetAlarm(int location, bool on) const;

private:
    bool animationsOn() const;
    void play(Show show) const;

    engine::Node& m_table;
    const Presentation& m_presentation;
    PlayerOnChair m_playerOn;
};

}  // namespace climbing

/*
 * Turns events at the table into sound and animation. A play is rated by the rules engine,
 * corrected by the declared type and looked up in the Presentation for its show and its voice.
 * Voices pass through PlayOtherSound, which asks m_playerOn for the gender at the moment of the
 * call; shows pass through play(), which reads the setting anew. Nothing is remembered here about
 * a running alarm: the tagged sprite in the scene is the only record of it.
 */
#include "games/climbing/PlayEffects.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "framework/ui/uiRoot.h"
#include "games/climbing/Shows.h"
#include "runtime/util/GetFormatString.h"
#include "runtime/util/musicUtils.h"
#include "runtime/util/stackCacheUtils.h"

using namespace engine;

namespace climbing {
namespace {

constexpr int kAlarmTag = 10023;
constexpr float kAlarmFrameSeconds = 0.1f;

/// The jokers can make either run of the same cards, and then the player's word counts.
tagCARDTYPE announcedType(const RulesEngine& rules, CardSpan cards, int declaredType) {
    // Only the type is changed below; count, key and suit stay as GetType gave them.
    tagCARDTYPE play = rules.GetType(cards);
    if (play.type == CARDTYPE_THREESTR && declaredType == CARDTYPE_TWOSTR) play.type = CARDTYPE_TWOSTR;
    // A big bomb with jokers gets a type of its own, so that a table can treat it apart. A game
    // whose tables lack that type shows and says nothing for it.
    if (play.type == CARDTYPE_BIGBOMB && GetKingNum(cards) > 0) play.type = CARDTYPE_BIGBOMB_JOKER;
    return play;
}

}  // namespace

PlayEffects::PlayEffects(Node& table, const Presentation& presentation, PlayerOnChair playerOn)
    : m_table(table), m_presentation(presentation), m_playerOn(std::move(playerOn)) {}

// Show and voice are looked up separately, so a play may have one without the other. The voice is
// heard even when animations are switched off.
void PlayEffects::announcePlay(const RulesEngine& rules, CardSpan cards, int declaredType, int chair) const {
    const tagCARDTYPE type = announcedType(rules, cards, declaredType);
    if (const auto show = m_presentation.showOf(type)) play(*show);
    PlayStatusSound(type, chair);
}

void PlayEffects::announceAlert(AlertKind kind, int chair) const {
    const auto alert = std::ranges::find(m_presentation.alerts, kind, &AlertVoice::kind);
    if (alert != m_presentation.alerts.end()) PlayOtherSound(alert->name, chair);
}

void PlayEffects::announcePartner() const {
    play(PlayMingJi);
}

void PlayEffects::announceTakeOver(int chair) const {
    PlayOtherSound("jiefeng", chair);
    play(PlayJieFeng);
}

void PlayEffects::announceResult(bool won, int ownChair) const {
    // The voice needs a player on ownChair, the fanfare does not.
    if (won && m_presentation.speaksWin) return PlayOtherSound("win", ownChair);
    musicUtils::PlayEffect(won ? "game.snd_win" : "game.snd_lost");
}

void PlayEffects::PlayStatusSound(const tagCARDTYPE& play, int chair) const {
    if (const std::string voice = m_presentation.voiceOf(play); !voice.empty()) PlayOtherSound(voice, chair);
}

void PlayEffects::PlayOtherSound(std::string_view name, int chair) const {
    const tagUserInfoHead* player = m_playerOn(chair);
    if (!player) return;
    // Any gender but kGenderMale takes the second prefix. "pass" from a male player becomes
    // "game.snd_m_pass".
    musicUtils::PlayEffect((player->gender == kGenderMale ? "game.snd_m_" : "game.snd_g_") + std::string(name));
}

void PlayEffects::SetAlarm(int location, bool on) const {
    Node& place = m_table.get(GetFormatString("player_%d/warningNode_%d", location, location));
    // Switching on twice keeps the one sprite. Removal comes before the look at the setting, so
    // that an alarm can still end after animations were switched off.
    if (Node* alarm = place.childByTag(kAlarmTag)) {
        if (!on) alarm->removeFromParent();
        return;
    }
    if (!on || !animationsOn()) return;

    stackCacheUtils cache;
    // The sheet has to be loaded before its frames and "warning_1.png" can be found by name.
    cache.tempCachePlist(kAlarmSheet);
    if (auto frames = uiRoot::getAnimationFromPlistItem("warning_", "%d.png", 1, kAlarmFrameSeconds)) {
        Sprite& alarm = place.addChild(std::make_unique<Sprite>("warning_1.png"), 1);
        alarm.setTag(kAlarmTag);
        alarm.run(repeatForever(std::move(*frames)));
    }
}

bool PlayEffects::animationsOn() const {
    const auto* box = m_table.find<CheckBox>("check_playAnimation");
    // A layout without the checkbox counts as switched on.
    return !box || box->isSelected();
}

void PlayEffects::play(Show show) const {
    if (animationsOn()) show(m_table.get("showsNode"));
}

}  // namespace climbing

/*
 * Plays the shows from constant scripts. Each public function passes its Script to run(), which
 * sounds the effect, lets dress() load the pictures, and puts a sprite on the stage that moves,
 * fades and removes itself. No state is kept between calls, so one show may start while another
 * runs. A new script must also be entered in kScripts, or showPictures() will not list its file.
 */
#include "games/climbing/Shows.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "framework/ui/uiRoot.h"
#include "runtime/util/musicUtils.h"
#include "runtime/util/stackCacheUtils.h"

using namespace engine;

namespace climbing {
namespace {

/// A picture, or the frames of a sheet, going from one place to another. Places count from the middle of the screen.
struct Script {
    std::string_view effect;
    // Relative to kFolder. With a framePrefix it is a sheet, without one a single image.
    std::string_view file;
    std::string_view framePrefix{};  ///< none for a single picture
    // Read only when there is a framePrefix.
    float secondsPerFrame = 0;
    int rounds = 1;
    Vec2 from{};
    Vec2 to{};
    // How long the movement takes. Where from equals to, it is how long the picture stands still:
    // kMingJi stays half a second and then fades for one.
    float seconds = 0;
    float fadeSeconds = 0;
};

constexpr std::string_view kFolder = "sheet/animation/";

/// The sprite takes its first picture here, so that it is never drawn empty. False when the pictures are missing.
bool dress(Sprite& sprite, const Script& script, std::vector<Action>& actions) {
    const std::string path = std::string(kFolder) + std::string(script.file);
    stackCacheUtils cache;
    // The texture is loaded before the sprite asks for it. A single picture adds no action, which
    // leaves just the movement.
    if (script.framePrefix.empty()) return cache.tempCacheTexture2D(path) && sprite.setImage(path);

    // The sheet must be loaded before its frames are looked up by name.
    cache.tempCachePlist(path);
    auto frames = uiRoot::getAnimationFromPlistItem(script.framePrefix, "%d.png", 1, script.secondsPerFrame);
    if (!frames) return false;
    // Joins the movement that run() has already put in the list, so that frames and movement run
    // side by side.
    actions.push_back(repeat(std::move(*frames), script.rounds));
    // Frames are numbered from 1, so the prefix "Dao_" gives "Dao_1.png".
    return sprite.setImage(std::string(script.framePrefix) + "1.png");
}

constexpr Script kGunDao{.effect = "game.snd_dao",
                         .file = "Dao.plist",
                         .framePrefix = "Dao_",
                         .secondsPerFrame = 0.05f,
                         .from = {300, 0},
                         .to = {-200, 0},
                         .seconds = 0.45f};
constexpr Script kAirPlane{
    .effect = "game.snd_plane", .file = "feiji.png", .from = {200, 0}, .to = {-300, 0}, .seconds = 0.5f};
constexpr Script k510k{
    .effect = "game.snd_510k", .file = "baozi.plist", .framePrefix = "baozi_", .secondsPerFrame = 0.1f};
constexpr Script kBomb{
    .effect = "game.snd_bomb1", .file = "Bobm.plist", .framePrefix = "Bobm_", .secondsPerFrame = 0.1f};
constexpr Script kYaobai{
    .effect = "game.snd_lianzha", .file = "Yaobaibobm.png", .from = {0, -200}, .to = {0, 50}, .seconds = 0.26666668f};
constexpr Script kMingJi{.effect = "game.snd_chick", .file = "chick.png", .seconds = 0.5f, .fadeSeconds = 1};
constexpr Script kJieFeng{
    .effect = "game.snd_jiefeng", .file = "jiefeng.png", .from = {-300, 0}, .to = {300, 0}, .seconds = 0.3f};
constexpr Script kHema{.effect = "game.snd_hema", .file = "hema.png", .seconds = 0.5f, .fadeSeconds = 1};
constexpr Script kRocket{.effect = "game.snd_rocket",
                         .file = "rocket.plist",
                         .framePrefix = "rocket_",
                         .secondsPerFrame = 0.05f,
                         .rounds = 3,
                         .from = {0, -200},
                         .to = {0, 300},
                         .seconds = 0.5f};
// For showPictures() only; the shows name their scripts directly.
constexpr const Script* kScripts[] = {&kGunDao, &kAirPlane, &k510k, &kBomb,  &kYaobai,
                                      &kMingJi, &kJieFeng,  &kHema, &kRocket};

void run(Node& stage, const Script& script) {
    // Sounded before the pictures are tried, so a show without pictures is still heard.
    musicUtils::PlayEffect(script.effect);

    auto sprite = std::make_unique<Sprite>();
    // The movement is relative: for kGunDao it is (-200, 0) - (300, 0) = (-500, 0) in 0.45
    // seconds.
    std::vector<Action> actions{moveBy(script.seconds, script.to - script.from)};
    if (!dress(*sprite, script, actions)) return;

    // Only the starting place is set, as the movement leads from there to script.to.
    sprite->setPosition(Director::shared().viewSize().centre() + script.from);
    // The stage owns the sprite from here on. With fadeSeconds of 0 it vanishes as soon as the
    // movement and the frames are over.
    stage.addChild(std::move(sprite))
        .run(sequence(together(std::move(actions)), fadeOut(script.fadeSeconds), removeSelf()));
}

}  // namespace

void PlayGunDao(Node& stage) {
    run(stage, kGunDao);
}

void PlayAirPlane(Node& stage) {
    run(stage, kAirPlane);
}

void Play510k(Node& stage) {
    run(stage, k510k);
}

void PlayBomb(Node& stage) {
    run(stage, kBomb);
}

void PlayYaobai(Node& stage) {
    run(stage, kYaobai);
}

void PlayMingJi(Node& stage) {
    run(stage, kMingJi);
}

void PlayJieFeng(Node& stage) {
    run(stage, kJieFeng);
}

void PlayHema(Node& stage) {
    run(stage, kHema);
}

void PlayRocket(Node& stage) {
    run(stage, kRocket);
}

std::vector<std::string> showPictures() {
    // kAlarmSheet already contains the folder, while the scripts' files get it added: "Dao.plist"
    // becomes "sheet/animation/Dao.plist".
    std::vector<std::string> files{std::string(kAlarmSheet)};
    for (const Script* script : kScripts) files.push_back(std::string(kFolder) + std::string(script->file));
    return files;
}

}  // namespace climbing

/*
 * Runs the home panel: the player's name and face, the exit boxes, and the extras that the
 * server's configuration turns on. Values arrive one key at a time through onConfig(), which may
 * show the invitation and mahjong buttons, start the promotion sparkle or word the guest's exit
 * box. The dice animation does not depend on them and starts in the constructor.
 */
#include "lobby/home/HomePage.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "runtime/platform/WebInvoke.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/Settings.h"
#include "runtime/util/stackCacheUtils.h"

namespace {

constexpr std::size_t kMahjongSwitch = 4;
constexpr float kDiceFrameSeconds = 0.2f;
constexpr float kBlinkFrameSeconds = 0.1f;
constexpr float kFirstBlinkSeconds = 0.2f;
constexpr int kBlinks = 1000;

/// How far the buttons of the bottom row move to the left to make room for the invitation button.
constexpr std::pair<std::string_view, float> kShiftsForInvitation[] = {
    {"btn_exchange", 20}, {"btn_mall", 80}, {"btn_activity", 100}, {"btn_task", 120}, {"btn_rankinglist", 140},
};

}  // namespace

HomePage::HomePage(LobbyContext& context) : LobbyPage(context), m_panel(node("lobbyPanel")) {
    context.showBalanceIn(m_panel.get<engine::Text>("beanNum"));
    PlayDiceAction();
}

void HomePage::addRoutes(ClickRouter& router) {
    router.hides("btn_msg_confirm", node("msgBoxNode"));
    router.on("btn_close_loading", [this] { m_context.showLoading(false); });
    router.on("btn_quit_game", [] { engine::Director::shared().end(); });
    router.on("btn_continue_game", [this] { hideExit(); });
    router.hides("btn_close_quiteGame", node("quitGameNodeV2"));
    router.on("btn_mahjong_invite", [] { WebInvoke::requestOpenUrl(Settings::get(Settings::kMahjongPage)); })
        .reports("VM_MAHJIONG_WEB_BTN");
}

void HomePage::onConfig(std::string_view key, const std::string& value) {
    if (key == "tg" && value == "1") {
        offerInvitations();
    } else if (key == "f_tw16" && value != m_context.m_strFunction) {
        m_context.m_strFunction = value;
        m_panel.get("btn_mahjong_invite").setVisible(m_context.IsFunctionActive(kMahjongSwitch));
    } else if (key == "cx") {
        showPromotion(CBaseFunc::ston(value));
    } else if (key == "sj") {
        node<engine::Text>("quitGameNodeV2/quitGamePanel/lbl_quit")
            .setText("亲，您的账号为游客账号，请升级为手机账号，可获得" + value + "欢乐豆奖励哦。");
    }
}

void HomePage::showPlayer() {
    m_panel.get<engine::Text>("userName").setText(m_context.player().account);
    m_panel.get<engine::Button>("btn_userFace").setImage(LobbyContext::isFemale() ? "player02.png" : "player01.png");
}

void HomePage::ShowExit() {
    const bool guest = m_context.player().isGuest();
    // Guests get the V2 box, whose text the "sj" value sets; all others get the plain one. Exactly
    // one is visible afterwards.
    node("quitGameNodeV2").setVisible(guest);
    node("quitGameNode").setVisible(!guest);
}

void HomePage::hideExit() {
    node("quitGameNodeV2").setVisible(false);
    node("quitGameNode").setVisible(false);
}

void HomePage::offerInvitations() {
    engine::Node& invite = m_panel.get("btn_invite");
    // The visible button doubles as the sign that the row has already moved. Without this check a
    // repeated "tg" would shift it again, taking btn_mall 160 to the left instead of 80.
    if (invite.isVisible()) return;
    invite.setVisible(true);
    for (const auto& [name, shift] : kShiftsForInvitation) {
        engine::Node& button = m_panel.get(name);
        button.setPosition(button.position() - engine::Vec2{shift, 0});
    }
}

void HomePage::showPromotion(int pauseSeconds) {
    engine::Node& mark = m_panel.get("Image_Cuxiao");
    // The running sparkle is removed first, so a repeated value does not stack a second one and a
    // new pause takes effect. A pause of 0 or less hides the mark and starts nothing.
    if (engine::Node* blink = mark.childByName("cuxiao")) blink->removeFromParent();
    mark.setVisible(pauseSeconds > 0);
    if (pauseSeconds > 0) PlayCuXiaoAction(pauseSeconds);
}

void HomePage::PlayDiceAction() {
    stackCacheUtils sheets;
    sheets.tempCachePlist("sheet/animation/saizi.plist");
    const auto roll = uiRoot::getAnimationFromPlistItem("sz", "%d.png", 1, kDiceFrameSeconds);
    // Without the animation the still picture stays. It is hidden only once there is something to
    // replace it, and the moving dice take over its position.
    if (!roll) return;

    engine::Node& stillDice = m_panel.get("img_devilebones");
    stillDice.setVisible(false);
    auto& dice = m_panel.get("btn_mahjong_invite").add<engine::Sprite>();
    dice.setName("img_dice");
    dice.setPosition(stillDice.position());
    dice.run(engine::repeatForever(*roll));
}

void HomePage::PlayCuXiaoAction(int pauseSeconds) {
    using namespace engine;
    stackCacheUtils sheets;
    // The sheet is loaded before the animation is looked up, as the lookup needs its frames.
    sheets.tempCachePlist("sheet/animation/blink.plist");
    const auto blink = uiRoot::getAnimationFromPlistItem("", "%d.png", 1, kBlinkFrameSeconds);
    if (!blink) return;

    Node& mark = m_panel.get("Image_Cuxiao");
    auto& sparkle = mark.add<Sprite>();
    sparkle.setName("cuxiao");
    sparkle.setPosition(mark.size().centre());
    const Action pause = delay(static_cast<float>(pauseSeconds));
    // After 0.2 seconds the sparkle plays and pauses 1000 times, waits once more and removes
    // itself. With a pause of 5 seconds the pauses alone last 5005 seconds. The mark under it
    // stays visible.
    sparkle.run(sequence(delay(kFirstBlinkSeconds), repeat(sequence(*blink, pause), kBlinks), pause, removeSelf()));
}

/*
 * Joins the bull table to the shared table framework: it describes the layout, routes server
 * messages and button clicks, and leaves the round itself to RoundFlow and Results. OnCreate
 * builds the table parts first and then these two on top of them. From then on onGameMessage
 * unpacks a message into its record and calls the matching handler, while the player's decisions
 * go out through ask(). Both directions share the state in m_table->round.
 */
#include "games/bull/uiDouNiu.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Text.h"
#include "games/bull/SheetAnimation.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/session/GameDataCache.h"

using namespace engine;

namespace DouNiu {
namespace {

constexpr float kRulesSeconds = 3;
constexpr float kRefusalFadeSeconds = 1.5f;

TableSetup bullSetup() {
    TableSetup setup{.kindId = kKindBull,
                     .seats = kSeats,
                     .layout = "NiuNiuScene.csb",
                     .layoutReader = "NiuniuSceneReader",
                     .music = "game.snd_niu_BGM",
                     .buttonSound = "game.snd_niu_button",
                     .talkElement = "niulist",
                     .talkIsVoiced = false,
                     .manFace = "niuniu_nan.png",
                     .womanFace = "niuniu_nv.png",
                     .timeOfDayX = 1098,
                     .timeOfDayBelowTop = 59,
                     .timeOfDayColor = {195, 153, 76}};
    setup.sheets.push_back("niuniu.plist");
    for (const SheetAnimation* animation : kSheetAnimations) setup.showPictures.emplace_back(animation->sheet);
    return setup;
}

GameDataCache& session() {
    return *GameDataCache::sharedCache();
}

bool isPrivateRoom() {
    return session().m_iKindId == kKindBullPrivate;
}

std::uint8_t ownChairByte() {
    return static_cast<std::uint8_t>(Players::givenOwnChair());
}

// Record is deduced from the handler's parameter, so a switch case names only the method. A
// payload that cannot be read as that record is dropped without a call.
template <class Handler, class Record>
void deliver(Payload payload, Handler& handler, void (Handler::*handle)(const Record&)) {
    if (const auto record = payload.read<Record>()) (handler.*handle)(*record);
}

}  // namespace

uiDouNiu::uiDouNiu() : uiGameCommon(bullSetup()) {}

bool uiDouNiu::OnCreate() {
    if (!uiGameCommon::OnCreate()) return false;
    // The order matters: the parts look up nodes of the layout that the base has just loaded, and
    // the flow and the results keep references to *m_table.
    m_table.emplace(*this);
    m_flow.emplace(*m_table);
    m_results.emplace(*m_table);

    const std::string& roomId = session().roomId();
    get<Text>("Text_Id_Info").setText("ID:" + roomId);
    for (const char* name : {"Text_Id_Info", "Text_ID_img"}) m_table->show(name, !roomId.empty());
    get<Widget>("btn_change_niuniu").setUsable(!isPrivateRoom());
    return true;
}

// The connection.

void uiDouNiu::onEnter() {
    if (isPrivateRoom() && g_lpLobby) g_lpLobby->SetStartGame(0);
    uiGameCommon::onEnter();
}

// The setup names kKindBull for both sorts of room, but a private one is served under its own
// kind.
int uiDouNiu::serverKind() const {
    return isPrivateRoom() ? kKindBullPrivate : kKindBull;
}

void uiDouNiu::OnRespStartGame(int code, const std::string& text) {
    // Without the own record the table goes on saying that it is connecting.
    if (code != kSessionOk || players().own()) uiGameCommon::OnRespStartGame(code, text);
}

void uiDouNiu::sitDown() {
    // Without a private table the usual seating applies. Otherwise the request carries the table's
    // number, cut to 16 bits, and gamePsd().
    if (session().m_iPrivateTable == GameDataCache::kNone) return uiGameCommon::sitDown();
    ask(GameMain::kUser, GameUserSub::kSitDownPrivate,
        encodePrivateSitRequest(static_cast<std::uint16_t>(session().m_iPrivateTable), session().gamePsd()));
}

// Empties the table for a new connection or, from BtnClickChangeTable, for another table. m_iStep
// is kept, so that caller resets it itself.
void uiDouNiu::ResetToReconnect() {
    stopAllActions();
    m_flow->callOff();
    m_results->ClearUIBeginGame();
    m_table->buttons.hideAll();
    m_table->coins.clearAll();
    m_table->clock.StopTimerCount();
    m_table->round.m_cbBankerChair = kNoBanker;
    seats().hideAll();
}

// The players.

void uiDouNiu::ShowPlayerInfo(bool show, const tagUserInfoHead& player) {
    uiGameCommon::ShowPlayerInfo(show, player);
    const int location = ChairToLocation(player.chair);
    m_table->seats.showBeans(location, player.score.beans);
    showPlayerTag(location, TAG_OFFLINE, SHOW_OFF);
}

/// The name plate's beans follow every change of the score, so that the result of a round shows on it also when the
/// messages after that round are lost.
void uiDouNiu::showBalance(const tagUserInfoHead& player) {
    m_table->seats.showBeans(ChairToLocation(player.chair), player.score.beans);
}

void uiDouNiu::ShowPlayerReady(bool ready, int chair) {
    m_table->seats.showReady(ChairToLocation(chair), ready);
}

void uiDouNiu::OnRespUserStatus(const CMD_GR_UserStatus& change) {
    uiGameCommon::OnRespUserStatus(change);
    // Anybody sitting down ends being alone; onPlayerLeft sets the flag again when one player
    // remains. Results reads it to choose the pictures for waiting.
    if (change.status == UserStatus::kSeated) m_table->round.m_bAlone = false;
    if (change.status == UserStatus::kLeft) m_table->cards.clear(ChairToLocation(change.chair));
}

void uiDouNiu::onPlayerLeft(int location) {
    m_table->cards.clear(location);
    if (players().all().size() != 1) return;
    m_table->round.m_bAlone = true;
    for (const char* name : {"img_wait_other", "img_wait_readly"}) m_table->hide(name);
}

void uiDouNiu::OnRespUserFromGame(std::uint16_t sub, Payload payload) {
    // The reason comes as GB 18030 text and is converted before it is shown.
    if (GameUserSub{sub} == GameUserSub::kSitFailed) ShowTextTip(true, GB_18030_2000ToUTF_8(payload.textFrom(0)));
    uiGameCommon::OnRespUserFromGame(sub, payload);
}

// The round.

void uiDouNiu::onGameMessage(std::uint16_t sub, Payload payload) {
    RoundFlow& flow = *m_flow;
    Results& results = *m_results;
    switch (ServerSub{sub}) {
        case ServerSub::kRoomInfo: return deliver(payload, flow, &RoundFlow::onRoomInfo);
        case ServerSub::kGameStart: return startRound();
        case ServerSub::kSendCard: return deliver(payload, flow, &RoundFlow::onDeal);
        case ServerSub::kPower: return deliver(payload, flow, &RoundFlow::onPower);
        case ServerSub::kRobBank: return deliver(payload, flow, &RoundFlow::onBid);
        case ServerSub::kBanker: return deliver(payload, flow, &RoundFlow::onBanker);
        case ServerSub::kBet: return deliver(payload, flow, &RoundFlow::onBet);
        case ServerSub::kSendFifth: return deliver(payload, flow, &RoundFlow::onFifthCard);
        case ServerSub::kClock: return deliver(payload, flow, &RoundFlow::onClock);
        case ServerSub::kClearTags: return deliver(payload, flow, &RoundFlow::onClearTags);
        case ServerSub::kWatch: return deliver(payload, flow, &RoundFlow::OnMsgWatch);
        case ServerSub::kReLink: return deliver(payload, flow, &RoundFlow::reLinkFunc);
        case ServerSub::kNiuType: return deliver(payload, results, &Results::onBullType);
        case ServerSub::kOpenCard: return deliver(payload, results, &Results::onOpenCard);
        case ServerSub::kGameEnd: return deliver(payload, results, &Results::OnMsgEndGame);
        case ServerSub::kPinyipin:
            // No record is read for this one, and the button is offered only while the round is
            // not marked over.
            if (!m_table->round.m_bRoundOver) m_table->buttons.showPinyipin(true);
    }
}

void uiDouNiu::startRound() {
    // The clearing planned by Results::finishRound comes 3 seconds after the end and start() calls
    // it off, so a round that starts sooner has to clear the table here. The opened seats are
    // forgotten too, or their hands would stay closed at the next end.
    m_results->ClearUIBeginGame();
    m_results->forgetOpenedSeats();
    m_flow->start();
}

// The buttons.

TableButtons uiDouNiu::ownButtons() {
    TableButtons buttons{
        {"btn_ready", asking([this] { BtnClickReady(); })},
        {"btn_buqiang", asking([this] { BtnClickRobBank(0); })},
        {"btn_pinyipin", asking([this] { BtnClickPinyipin(); })},
        {"btn_chat", [this] { BtnClickMessage(); }},
        {"btn_set", [this] { BtnClickSetting(); }},
        {"btn_close_setting", [this] { settings().close(); }},
        {"btn_Rule_Type", [this] { showRules(); }},
        {"btn_menu_Stretch", [this] { m_table->show("title_panel", !get("title_panel").isVisible()); }},
        {"btn_change_niuniu", [this] { BtnClickChangeTable(); }},
        {"btn_Back", [this] { BtnClickLeave(); }},
        {"btn_exit_leave", [this] { m_table->hide("ExitGamePanel"); }},
        {"btn_exit_comfirm", [this] { leaveRoom(isPrivateDuel()); }},
        {"btn_tip_comfirm", [this] { leaveRoom(isPrivateDuel()); }},
    };
    // Bid 0 has its own button above, so the names start at "btn_qiang_1". The number is captured
    // by value, as the click comes long after the loop.
    for (std::uint32_t bid = 1; bid <= kHighestBid; ++bid) {
        buttons.emplace("btn_qiang_" + std::to_string(bid), asking([this, bid] { BtnClickRobBank(bid); }));
    }
    // A bet of 5 would belong to the button "btn_5bei".
    for (std::uint32_t bet : kBets) {
        buttons.emplace("btn_" + std::to_string(bet) + "bei", asking([this, bet] { BtnClickBet(bet); }));
    }
    return buttons;
}

void uiDouNiu::sendDecision(ClientSub sub, std::uint32_t multiple) {
    ask(GameMain::kGame, sub, ChairMultiple{ownChairByte(), multiple});
    // Hidden at once, without waiting for an answer, so that the same buttons do not send a second
    // decision.
    m_table->buttons.hideAll();
}

/// This table always gets ready by itself, so it does not offer the choice.
void uiDouNiu::BtnClickSetting() {
    for (const char* name : {"Text_2_1_0_8", "check_autoReady"}) m_table->hide(name);
    settings().open();
}

// The button is not hidden here; that happens in Results::onBullType, when a type arrives.
void uiDouNiu::BtnClickPinyipin() {
    ask(GameMain::kGame, ClientSub::kPinyipin, CMD_C_Pinyipin_OX{ownChairByte()});
}

void uiDouNiu::showRules() {
    Node& card = get("Img_Rule_Type");
    card.setVisible(true);
    // The card goes at a click or after 3 seconds, whichever is first.
    rigistNodeToClickToHide(card, true);
    rigistNodeToHideSoon(card, kRulesSeconds, true);
}

void uiDouNiu::BtnClickChangeTable() {
    if (isHandRunning()) {
        Node& refusal = get("ChangeTableTipsPanel");
        // A second click restarts the notice: the old fade is stopped, and fadeIn(0) brings back
        // the opacity that it had taken.
        refusal.stopAllActions();
        return refusal.run(sequence(show(), fadeIn(0), fadeOut(kRefusalFadeSeconds), hide()));
    }

    if (!askForAnotherTable()) return;
    ResetToReconnect();
    // mayGetReady() holds only at kNoStep, and ResetToReconnect keeps the step of the table that
    // was left.
    m_table->round.m_iStep = kNoStep;
    m_table->seats.showInRound(false);
    seats().InitPlayerFace();
    startOwnClock(kReadySeconds);
}

void uiDouNiu::BtnClickLeave() {
    session().m_iPrivateTable = GameDataCache::kNone;
    // Between hands the room is left at once. During one the panel asks first, and its picture
    // follows the same test that the confirming button passes to leaveRoom.
    if (!isHandRunning()) return leaveRoom(false);
    get<Widget>("ExitGamePanel/img_white").setImage(isPrivateDuel() ? "sirenqiangtui.png" : "xianzaitui.png");
    m_table->show("ExitGamePanel");
}

/// A round of two in a room that punishes fleeing. Only then is the server told of a leave; otherwise the connection
/// just closes, and the server plays the round out.
bool uiDouNiu::isPrivateDuel() const {
    // The count is that of the start: of three players one may have left, and it is still 3.
    return session().m_iRoomRule > 0 && m_table->round.m_iPlayerCount == 2;
}

}  // namespace DouNiu

// The table's life cycle, its buttons and its chat.

#include "framework/table/uiGameCommon.h"

#include "engine/widgets/Button.h"
#include "framework/table/ExitQuestion.h"
#include "framework/table/GameLink.h"
#include "framework/table/TimeOfDayLabel.h"
#include "runtime/platform/StoredKeys.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/WireText.h"
#include "runtime/util/musicUtils.h"

using namespace engine;

uiGameCommon::uiGameCommon(TableSetup setup) : m_setup(std::move(setup)) {}

// The sheets are registered before the layout is loaded, so that pictures it takes from them can
// be found. When the layout or the base class fails, this returns false before any common part is
// built or music started.
bool uiGameCommon::OnCreate() {
    for (std::string_view sheet : m_setup.sheets) SpriteFrameCache::shared().addSheet(sheet);
    musicUtils::setFilePath(m_setup.soundConfig);
    if (!loadLayout(std::string(m_setup.layoutReader), m_setup.layout) || !uiMain::OnCreate()) return false;

    m_seats.InitPlayerFace();
    m_seats.onTap([this](int location) { showPlayerInfoDlg(location); });
    m_infoCard.hide();
    m_chatPanel.build(m_talkList);
    m_settings.InitSetScrollBar();
    m_titleBar.setChangeOffered(true);
    add<TimeOfDayLabel>(engine::Vec2{m_setup.timeOfDayX, m_setup.timeOfDayBelowTop}, m_setup.timeOfDayColor);
    m_speakerBar.InitSpeak();
    m_tips.build();
    m_buttons = ownButtons();
    // Merging keeps an entry that is already there, so a game's own button wins over a common one
    // of the same name, and a common one over the chat panel's.
    m_buttons.merge(commonButtons());
    m_buttons.merge(m_chatPanel.buttons());

    SysFunc::SaveIntData(stored::kHaveMusic, 1);
    musicUtils::PlayMusic(m_setup.music, true);
    musicUtils::SetVolume(m_setup.music, m_settings.musicVolume());
    return true;
}

// The cards, the animations and the panels of a hand are decoded once the game has built all its parts, behind the
// loading mark, and not in the frame that first shows them.
void uiGameCommon::decodeAhead() {
    for (std::string_view sheet : m_setup.sheets) m_picturesAhead.addFile(sheet);
    for (const std::string& file : m_setup.showPictures) m_picturesAhead.addFile(file);
    m_picturesAhead.addDrawnBy(*this);
}

void uiGameCommon::decodeCardsAheadIn(std::string_view holder, uiCard::cardResourceType cards) {
    m_picturesAhead.addFile(uiCard::sheetOf(cards), get(holder));
}

void uiGameCommon::onEnter() {
    decodeAhead();
    ShowTextTip(true, "正在连接游戏服务器...");
    // Attached before dialling, so that the answers to the connection find a receiver.
    game_link::attach(m_ear);
    connect();
}

// Undoes what OnCreate and onEnter set up. The link is detached here too, for an exit that does
// not come through returnToLobby.
void uiGameCommon::onExit() {
    uiMain::onExit();
    for (std::string_view sheet : m_setup.sheets) SpriteFrameCache::shared().removeSheet(sheet);
    m_picturesAhead.clear();
    musicUtils::stopMusic(m_setup.music);
    musicUtils::unloadAllEffect();
    game_link::detach();
}

void uiGameCommon::OnUpdate(float seconds) {
    // Once returnToLobby has set the flag, the lobby is no longer driven and the watch no longer
    // runs, so no deadline can act on a table that is already being left.
    if (m_bLeaving) return;
    if (g_lpLobby) g_lpLobby->OnUpdate(seconds);
    uiMain::OnUpdate(seconds);
    m_watch.update();
}

void uiGameCommon::onClicked(Widget& sender, const std::string& name) {
    // The sound belongs to the kind of widget and plays even when no action is registered under
    // the name.
    if (dynamic_cast<Button*>(&sender)) musicUtils::PlayEffect(m_setup.buttonSound);
    const auto button = m_buttons.find(name);
    if (button == m_buttons.end()) return;
    // A button that asks the server something is hidden only if its action really sent something,
    // so that it is not pressed twice for one request. If the count is 7 before and 7 after, as
    // when askForAnotherTable refuses, the button stays; at 8 it goes. The sender is used after
    // the action, so an asking action must not destroy it.
    const unsigned sent = game_link::sentCount();
    button->second.action();
    if (button->second.asks && game_link::sentCount() != sent && sender.isShown()) sender.setVisible(false);
}

// The leave button tells the server only while the connection holds; over a broken one the player
// just goes back to the lobby.
TableButtons uiGameCommon::commonButtons() {
    return {
        {"btn_gameSet", [this] { m_settings.open(); }},
        {"btn_change", [this] { m_titleBar.TitleChange(); }},
        {"btn_exittip_Close", [this] { hideExitQuestion(*this); }},
        {"btn_exittip_Continue", [this] { hideExitQuestion(*this); }},
        {"btn_exittip_Leave", [this] { leaveRoom(!m_watch.isBroken()); }},
        {"btn_msg_confirm", [this] { hideMessageBox(); }},
    };
}

// A layout has it under either name, or both.
void uiGameCommon::hideMessageBox() {
    for (const char* name : {"LayerShowMsgBoxNode", "LayerShowMsgNode"}) {
        if (Node* box = find(name)) box->setVisible(false);
    }
}

void uiGameCommon::onChat(const tagUserChat& chat) {
    const tagUserInfoHead* sender = GetPlayerData(chat.sender);
    // Without a record there is neither a name nor a chair to show the message at.
    if (!sender) return;
    const int location = ChairToLocation(sender->chair);

    if (chat.kind == CHAT_EMOTION) {
        m_chatBubbles.ShowEmotion(location, chat.value);
    } else if (chat.kind == CHAT_TEXT) {
        m_chatBubbles.ShowChat(location, chat.text.str());
        // Only typed text is added to the history here; emotions and quick-talk phrases just get
        // their bubble.
        m_chatPanel.addToHistory(fromWire(sender->nickname), chat.text.str());
    } else if (chat.kind == CHAT_TALK && location != kNowhere && chat.value >= 0 &&
               chat.value < std::ssize(m_talkList)) {
        // The value comes from the message and is an index only after the test above: with 10
        // phrases, 0 to 9 pass, while -1 and 10 are dropped. Both ends must hold the phrases in
        // the same order.
        const Talk& phrase = m_talkList[chat.value];
        if (m_setup.talkIsVoiced) {
            // Every gender other than kGenderMale gets the woman's voice.
            musicUtils::PlayEffect(sender->gender == kGenderMale ? phrase.talkm : phrase.talkw, true);
        }
        m_chatBubbles.ShowTalk(location, phrase.Text);
    }
}

void uiGameCommon::OnRespUserSpeakMsg(std::uint16_t type, const std::string& text) {
    m_speakerBar.receive(type, text);
}

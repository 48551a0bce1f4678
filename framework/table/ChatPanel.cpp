/*
 * Fills the chat panel of a table's layout and turns touches into chat messages. Emotions, phrases
 * and typed texts all end in `send`, which closes the panel, turns the message down while its kind
 * is resting, and otherwise sends it and starts the rest. `build` has to run before `buttons` and
 * `addToHistory`, because it creates the input boxes they use.
 */
#include "framework/table/ChatPanel.h"

#include "engine/widgets/Widgets.h"
#include "framework/table/ChatBubbles.h"
#include "framework/table/GameLink.h"
#include "framework/table/TableTips.h"
#include "framework/ui/jishiqi.h"
#include "runtime/util/CBaseFunc.h"
#include "runtime/util/GetFormatString.h"

using namespace engine;

namespace {

// Ties a tab's button to the page it shows, both by their names in the layout.
struct Tab {
    std::string_view button;
    std::string_view page;
};
constexpr Tab kEmotionTab{"btn_face_chat", "faceListView"};
constexpr Tab kTalkTab{"btn_qiaopihua_chat", "qiaopihuaListView"};
constexpr Tab kTextTab{"btn_chat_chat", "chatsendPanel"};
constexpr Tab kTabs[] = {kEmotionTab, kTalkTab, kTextTab};

constexpr float kEmotionColumns[] = {63, 170, 276, 383, 490};
constexpr float kEmotionY = 42;
constexpr float kInputIndent = 15;
constexpr int kRestSeconds = 3;

EditBox& addInputOn(Node& ground) {
    // Leaves the indent free on both sides: a ground 300 wide gets an input of 270.
    auto& input = ground.add<EditBox>(Size{ground.size().width - 2 * kInputIndent, ground.size().height});
    input.setPosition(ground.size().centre());
    input.setTextColor(kBlack);
    return input;
}

}  // namespace

void ChatPanel::build(const TalkList& phrases) {
    panel().setVisible(false);
    InitCommonPanel(phrases);
    InitEmotionPanel();
    panel().get("cellPanel_3").setVisible(false);
    m_pInput = &addInputOn(panel().get("input_bg"));
    if (Node* second = panel().find("input_bg_v2")) m_pSecondInput = &addInputOn(*second);
}

void ChatPanel::InitCommonPanel(const TalkList& phrases) {
    auto& list = panel().get<ListView>(kTalkTab.page);
    auto& first = list.get<Widget>("cellPanel_2");
    for (int position = 0; position < std::ssize(phrases); ++position) {
        const Talk& phrase = phrases[position];
        // The layout's own cell serves the first phrase and is the pattern for the rest. A clone
        // may carry over what the first was given, so name, text and callback are set anew on
        // every cell.
        Widget& cell = position == 0 ? first : list.appendClone(first);
        cell.setName(std::to_string(position));
        cell.get<Text>("Text_chat_1").setText(phrase.ShortText.empty() ? phrase.Text : phrase.ShortText);
        // Only the position is sent, not the words shown, so the order of `phrases` is part of the
        // message's meaning.
        cell.setClickCallback([this, position](Widget&) { SendTalk(position); });
    }
    showChatBtns(kTalkTab.button);
}

void ChatPanel::InitEmotionPanel() {
    SpriteFrameCache::shared().addSheet("sheet/face.plist");
    auto& list = panel().get<ListView>(kEmotionTab.page);
    Widget* row = &list.get<Widget>("cellPanel_1");
    for (int number = 1; number <= kEmotionCount; ++number) {
        // Five to a row: number 6 comes to column 0 and opens the second row, and number 13 lands
        // in column 2 of the third, at x 276.
        const std::size_t column = (number - 1) % std::size(kEmotionColumns);
        if (column == 0 && number > 1) {
            row = &list.appendClone(*row);
            // The clone is made from the row before, so that row's faces must go before new ones
            // are added.
            row->removeAllChildren();
        }
        auto& face = row->add<ImageView>(GetFormatString("face_%d.png", number));
        face.setName(GetFormatString("face_%d", number));
        face.setPosition({kEmotionColumns[column], kEmotionY});
        face.setClickCallback([this, number](Widget&) { SendEmotion(number); });
    }
}

void ChatPanel::open() {
    panel().setVisible(true);
    m_table.rigistNodeToClickToHide(panel(), false);
}

TableButtons ChatPanel::buttons() {
    TableButtons buttons{{"btn_message", [this] { open(); }}, {"btn_sendChat", [this] { SendChat(*m_pInput); }}};
    // Decided at the time of the call: before `build` the pointer is still null, and the second
    // button would be left out.
    if (m_pSecondInput) buttons.emplace("btn_sendChat_v2", [this] { SendChat(*m_pSecondInput); });
    // Holding `tab` by reference is fine here because it refers into `kTabs`, which lasts as long
    // as the program.
    for (const Tab& tab : kTabs) buttons.emplace(tab.button, [this, &tab] { showChatBtns(tab.button); });
    return buttons;
}

void ChatPanel::showChatBtns(std::string_view tab) {
    for (const auto& [name, page] : kTabs) {
        auto& button = panel().get<Button>(name);
        button.setHighlighted(name == tab);
        // The open tab's button takes no touches, so only a change of tab gets here by touch.
        button.setTouchEnabled(name != tab);
        panel().get(page).setVisible(name == tab);
    }
}

void ChatPanel::addToHistory(const std::string& nickname, const std::string& text) {
    auto& history = panel().get<ListView>("chatHistroyList");
    Widget& line = history.appendClone(panel().get<Widget>("cellPanel_3"));
    line.setName("chatHistroy");
    line.get<Text>("Text_chat_2").setText(nickname + ':' + text);
    // The line shows the nickname too, but the callback keeps a copy of the bare text and hands
    // over only that. The second input box is preferred where the layout has one.
    line.setClickCallback([this, text](Widget&) { (m_pSecondInput ? m_pSecondInput : m_pInput)->setText(text); });
    history.scrollTo(history.scrollRange());
}

void ChatPanel::SendChat(EditBox& input) {
    const std::string text = input.text();
    // Emptied before anything is decided, so the box is clear even when `send` turns the text
    // down.
    input.setText("");
    if (CBaseFunc::isBlackspace(text)) {
        panel().setVisible(false);
        startRest(CHAT_TEXT);
    } else {
        // For a text, `value` is its length in bytes, not in characters; for the other kinds it is
        // the emotion's number or the phrase's position.
        send({.value = static_cast<std::int16_t>(text.size()), .kind = CHAT_TEXT, .text = text});
    }
}

void ChatPanel::send(tagUserChat chat) {
    panel().setVisible(false);
    // Each kind rests on its own, so a phrase can follow an emotion at once. Looking up a kind for
    // the first time adds an empty reference, which counts as rested.
    if (m_resting[chat.kind]) return showChatTip();
    chat.sender = Players::ownUserId();
    game_link::send(GameMain::kUser, GameUserSub::kChat, chat);
    startRest(chat.kind);
}

void ChatPanel::showChatTip() const {
    TableTips::showPassingTip(m_table, "您的操作太频繁了，请休息一下。");
}

void ChatPanel::startRest(ChatKind kind) {
    NodeRef<>& countdown = m_resting[kind];
    // A countdown still running is taken away first, so that a kind has one at most and the rest
    // starts again at its full length.
    if (countdown) countdown->removeFromParent();
    // The callback is empty because nothing has to happen at the end: `send` goes by the reference
    // to the countdown's node.
    countdown = jishiqi::once(m_table, kRestSeconds, [] {});
}

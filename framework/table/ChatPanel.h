#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/widgets/EditBox.h"
#include "framework/table/TableButtons.h"
#include "framework/table/TalkList.h"
#include "framework/ui/uiRoot.h"
#include "runtime/session/GameRecords.h"

/// The panel from which the player sends an emotion, a phrase or a text. Each kind has to rest after it was sent.
class ChatPanel {
public:
    explicit ChatPanel(uiRoot& table) : m_table(table) {}

    /// The phrases' cells are named "0", "1", ..., the emotions "face_1", "face_2", ... and the history's lines
    /// "chatHistroy".
    void build(const TalkList& phrases);
    /// Until the next touch outside it.
    void open();
    /// Asked for once the panel is built.
    TableButtons buttons();

    /// A touch on the line puts its text into the input box.
    void addToHistory(const std::string& nickname, const std::string& text);

    /// The limits that a room states for its chat. They are only recorded: the rests do not depend on them.
    bool SetChatLimit(std::int32_t limit, std::int16_t interval) {
        m_chatLimit = {limit, interval};
        return true;
    }

private:
    engine::Node& panel() const { return m_table.get("chatPanel"); }
    void InitCommonPanel(const TalkList& phrases);
    void InitEmotionPanel();
    void showChatBtns(std::string_view tab);

    void SendEmotion(int number) { send({.value = static_cast<std::int16_t>(number), .kind = CHAT_EMOTION}); }
    void SendTalk(int position) { send({.value = static_cast<std::int16_t>(position), .kind = CHAT_TALK}); }
    void SendChat(engine::EditBox& input);
    void send(tagUserChat chat);
    void showChatTip() const;
    void startRest(ChatKind kind);

    uiRoot& m_table;
    engine::EditBox* m_pInput = nullptr;
    engine::EditBox* m_pSecondInput = nullptr;        ///< in a layout that has one
    std::map<ChatKind, engine::NodeRef<>> m_resting;  ///< the countdowns that are running
    std::pair<std::int32_t, std::int16_t> m_chatLimit;
};

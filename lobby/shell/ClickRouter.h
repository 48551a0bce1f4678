#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "runtime/services/ReplyLedger.h"

class LobbyContext;

/// The lobby's table of callback names. Each page adds the rows of its own buttons, check boxes and edit boxes:
///
///     router.on("btn_task", [this] { open(); }).needsNetwork().needsLogin("您需要先登录才能做此任务哦。");
class ClickRouter {
public:
    using Action = std::function<void(engine::Node& sender)>;
    using EditAction = std::function<void(engine::EditBox&)>;

    /// What a button does. Its gates are tried in the order given, and the first that refuses says why in the message
    /// box. When all pass, the analytics event is sent and the action runs.
    class Route {
    public:
        Route(LobbyContext& context, Action action) : m_context(context), m_action(std::move(action)) {}

        Route& needsNetwork();
        /// Refuses while the lobby dials the login server again after losing it, saying so.
        Route& needsLoginServer();
        /// Both need the login server too.
        Route& needsLogin(std::string_view refusal);
        /// Passes once anybody has logged in, unless the connection was lost since and is being dialled again.
        Route& needsUserId(std::string_view refusal);
        Route& needsServerList();
        Route& reports(std::string_view event);
        /// The button asks the login server something. After a press that sent the question it takes no tap until the
        /// question is answered or its connection ends, or for kAskSeconds at most, so that a second press does not ask
        /// again.
        Route& asks();
        bool doesAsk() const { return m_bAsks; }

        bool follow(engine::Node& sender) const;

    private:
        Route& needs(std::function<bool()> condition, std::string_view refusal);

        LobbyContext& m_context;
        std::vector<std::function<bool()>> m_vGates;
        std::string m_strEvent;
        Action m_action;
        bool m_bAsks = false;
    };

    /// How long a button that has asked waits for the server before it may ask again: shorter than any form's own wait,
    /// so that a form that gives up and asks the player to try again takes the next press.
    static constexpr float kAskSeconds = 5;

    explicit ClickRouter(LobbyContext& context) : m_context(context) {}

    Route& on(std::string_view name, Action action);
    Route& on(std::string_view name, std::function<void()> action);
    /// A button that only shows or hides a node, which must live as long as the lobby.
    Route& shows(std::string_view name, engine::Node& node);
    Route& hides(std::string_view name, engine::Node& node);

    void onTouch(std::string_view name, engine::Widget::TouchCallback action);
    void onEvent(std::string_view name, engine::Widget::EventCallback action);
    /// The editing of the edit box of that name has ended.
    void onEdited(std::string_view boxName, EditAction action);

    // A name without a row does nothing. A click says whether its action ran.
    bool click(std::string_view name, engine::Node& sender) const;
    /// As if the button had been tapped, gates and all.
    bool click(std::string_view name) const;
    void touch(std::string_view name, engine::Widget& sender, engine::TouchPhase phase) const;
    void event(std::string_view name, engine::Widget& sender, engine::WidgetEvent what) const;
    void edited(engine::EditBox& box) const;

    /// Lets the buttons that asked take taps again once their questions are answered. Called every frame.
    void update();

    /// Every callback name that has a row.
    std::vector<std::string> callbackNames() const;
    std::vector<std::string> buttonNames() const;
    std::vector<std::string> editBoxNames() const;

private:
    template <class Row>
    using Table = std::map<std::string, Row, std::less<>>;

    LobbyContext& m_context;
    Table<Route> m_clicks;
    Table<engine::Widget::TouchCallback> m_touches;
    Table<engine::Widget::EventCallback> m_events;
    Table<EditAction> m_edits;
    struct Asking {
        engine::NodeRef<engine::Widget> button;
        ReplyLedger::Ticket question;
    };
    /// The buttons that have asked, and wait. A press is no change to the table of rows.
    mutable std::vector<Asking> m_vAsking;
};

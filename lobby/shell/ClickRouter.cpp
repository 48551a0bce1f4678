/*
 * Looks up handlers by name in separate tables for clicks, touches, events and edits, which the
 * pages fill first. A click runs its route's gates, reports its event, and acts. If the route is
 * marked as asking and a request went out, the button is held off while the reply ledger still
 * owes the answer, and update has to be called repeatedly to give it back.
 */
#include "lobby/shell/ClickRouter.h"

#include <stdexcept>

#include "lobby/shell/LobbyContext.h"
#include "runtime/platform/SysFunc.h"
#include "runtime/services/ReplyLedger.h"

namespace {

// emplace never replaces a row, so a second claim in the same table throws, while one name may
// have both a click and an event. The returned reference is to the stored row, so calls chained
// onto on() change the route in the table.
auto& addRow(auto& table, std::string_view name, auto row) {
    const auto [place, isNew] = table.emplace(name, std::move(row));
    if (!isNew) throw std::logic_error("two pages claim the callback name " + std::string(name));
    return place->second;
}

void callRow(const auto& table, std::string_view name, auto&&... arguments) {
    if (const auto row = table.find(name); row != table.end()) row->second(arguments...);
}

std::vector<std::string> namesOf(const auto&... tables) {
    std::vector<std::string> names;
    const auto collect = [&](const auto& table) {
        for (const auto& row : table) names.push_back(row.first);
    };
    (collect(tables), ...);
    return names;
}

}  // namespace

ClickRouter::Route& ClickRouter::Route::needsNetwork() {
    m_vGates.emplace_back([&context = m_context] { return context.root().CheckConnection(true); });
    return *this;
}

ClickRouter::Route& ClickRouter::Route::needsLoginServer() {
    return needs([&context = m_context] { return !context.isReconnecting(); }, kReconnectingText);
}

ClickRouter::Route& ClickRouter::Route::needsLogin(std::string_view refusal) {
    // Gates run in the order they were added, so a player who is reconnecting reads that text and
    // not the refusal.
    return needsLoginServer().needs([&context = m_context] { return context.IsLogin(); }, refusal);
}

ClickRouter::Route& ClickRouter::Route::needsUserId(std::string_view refusal) {
    return needsLoginServer().needs([] { return LobbyContext::userId() != 0; }, refusal);
}

ClickRouter::Route& ClickRouter::Route::needsServerList() {
    return needs([] { return LobbyContext::GetServerGroupCount() >= 1; }, "没有获取到房间列表，请检查您是否已经登录。");
}

ClickRouter::Route& ClickRouter::Route::needs(std::function<bool()> condition, std::string_view refusal) {
    // The text is copied because the gate runs later, when what the caller's view points to may be
    // gone.
    m_vGates.emplace_back([&context = m_context, condition = std::move(condition), text = std::string(refusal)] {
        const bool passes = condition();
        if (!passes) context.ShowMessageBox(true, text);
        return passes;
    });
    return *this;
}

ClickRouter::Route& ClickRouter::Route::asks() {
    m_bAsks = true;
    return *this;
}

ClickRouter::Route& ClickRouter::Route::reports(std::string_view event) {
    m_strEvent = event;
    return *this;
}

bool ClickRouter::Route::follow(engine::Node& sender) const {
    for (const auto& gate : m_vGates) {
        // The first gate that fails ends the click, so the gates after it show no message, and the
        // event below counts only clicks that got through.
        if (!gate()) return false;
    }
    if (!m_strEvent.empty()) SysFunc::UMengOnEvent(m_strEvent);
    m_action(sender);
    return true;
}

ClickRouter::Route& ClickRouter::on(std::string_view name, Action action) {
    return addRow(m_clicks, name, Route(m_context, std::move(action)));
}

ClickRouter::Route& ClickRouter::on(std::string_view name, std::function<void()> action) {
    return on(name, [action = std::move(action)](engine::Node&) { action(); });
}

ClickRouter::Route& ClickRouter::shows(std::string_view name, engine::Node& node) {
    return on(name, [&node] { node.setVisible(true); });
}

ClickRouter::Route& ClickRouter::hides(std::string_view name, engine::Node& node) {
    return on(name, [&node] { node.setVisible(false); });
}

void ClickRouter::onTouch(std::string_view name, engine::Widget::TouchCallback action) {
    addRow(m_touches, name, std::move(action));
}

void ClickRouter::onEvent(std::string_view name, engine::Widget::EventCallback action) {
    addRow(m_events, name, std::move(action));
}

void ClickRouter::onEdited(std::string_view boxName, EditAction action) {
    addRow(m_edits, boxName, std::move(action));
}

bool ClickRouter::click(std::string_view name, engine::Node& sender) const {
    const auto row = m_clicks.find(name);
    // False stands both for an unknown name and for a gate that refused.
    if (row == m_clicks.end()) return false;
    const ReplyLedger& ledger = ReplyLedger::shared();
    const ReplyLedger::Ticket before = ledger.lastSent();
    if (!row->second.follow(sender)) return false;
    auto* button = dynamic_cast<engine::Widget*>(&sender);
    const ReplyLedger::Ticket asked = ledger.lastSent();
    // Holds the button only when the action sent something that is still unanswered: with ticket 7
    // before and 8 after, 8 must be owed; 7 both times means that no request went out.
    if (button && row->second.doesAsk() && asked != before && ledger.isOwed(asked)) {
        button->holdOffTouches(kAskSeconds);
        m_vAsking.push_back({*button, asked});
    }
    return true;
}

void ClickRouter::update() {
    std::erase_if(m_vAsking, [](const Asking& asking) {
        // An entry stays while it has its button and its question is owed. Otherwise it goes, and
        // the button, if there still is one, takes touches again.
        if (asking.button && ReplyLedger::shared().isOwed(asking.question)) return false;
        if (asking.button) asking.button->takeTouchesAgain();
        return true;
    });
}

bool ClickRouter::click(std::string_view name) const {
    return click(name, m_context.root());
}

void ClickRouter::touch(std::string_view name, engine::Widget& sender, engine::TouchPhase phase) const {
    callRow(m_touches, name, sender, phase);
}

void ClickRouter::event(std::string_view name, engine::Widget& sender, engine::WidgetEvent what) const {
    callRow(m_events, name, sender, what);
}

void ClickRouter::edited(engine::EditBox& box) const {
    callRow(m_edits, box.name(), box);
}

std::vector<std::string> ClickRouter::callbackNames() const {
    // Edit boxes are left out, as editBoxNames lists them. A name claimed in two of these tables
    // appears twice.
    return namesOf(m_clicks, m_touches, m_events);
}

std::vector<std::string> ClickRouter::buttonNames() const {
    return namesOf(m_clicks);
}

std::vector<std::string> ClickRouter::editBoxNames() const {
    return namesOf(m_edits);
}

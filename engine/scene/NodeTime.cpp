// The actions, timers and updates of nodes.
#include "engine/scene/Agenda.h"
#include "engine/scene/Node.h"

namespace engine {

// Makes the agenda on first use, for the calls that add something. Those that stop or ask look at
// m_pAgenda directly and take null as nothing to do, so they never create one.
Agenda& Node::agenda() {
    if (!m_pAgenda) m_pAgenda = std::make_unique<Agenda>(*this);
    return *m_pAgenda;
}

void Node::run(Action action, int tag) {
    // An action added before the node enters the scene is held, since a node starts paused and
    // enter resumes it.
    agenda().addAction(std::move(action), tag);
}

void Node::stopActions(int tag) {
    if (m_pAgenda) m_pAgenda->stopActions(tag);
}

void Node::stopAllActions() {
    // No tag stands for every action here, as it does for hasActions.
    if (m_pAgenda) m_pAgenda->stopActions(std::nullopt);
}

bool Node::hasAction(int tag) const {
    return m_pAgenda && m_pAgenda->hasAction(tag);
}

bool Node::hasActions() const {
    return m_pAgenda && m_pAgenda->hasAction(std::nullopt);
}

void Node::schedule(std::string key, float seconds, std::function<void()> callback) {
    agenda().addTimer({.key = std::move(key), .interval = seconds, .repeats = true, .callback = std::move(callback)});
}

void Node::scheduleOnce(std::string key, float seconds, std::function<void()> callback) {
    // Differs from schedule only in the repeats flag.
    agenda().addTimer({.key = std::move(key), .interval = seconds, .repeats = false, .callback = std::move(callback)});
}

void Node::unschedule(std::string_view key) {
    if (m_pAgenda) m_pAgenda->stopTimer(key);
}

bool Node::isScheduled(std::string_view key) const {
    return m_pAgenda && m_pAgenda->findTimer(key);
}

void Node::scheduleUpdate() {
    agenda().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (m_pAgenda) m_pAgenda->setUpdating(false);
}

}  // namespace engine

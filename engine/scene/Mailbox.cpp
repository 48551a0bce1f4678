#include "engine/scene/Mailbox.h"

namespace engine {

void Mailbox::post(Job callback) {
    const std::lock_guard lock(m_mutex);
    m_vPosted.push_back(std::move(callback));
}

void Mailbox::deliver() {
    std::vector<Job> callbacks;
    {
        const std::lock_guard lock(m_mutex);
        callbacks.swap(m_vPosted);
    }
    for (const Job& callback : callbacks) callback();
}

void Mailbox::runInBackground(Job work) {
    const std::lock_guard lock(m_mutex);
    m_work.push_back(std::move(work));
    if (!m_worker.joinable()) m_worker = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    m_workChanged.notify_all();
}

void Mailbox::awaitBackground() {
    std::unique_lock lock(m_mutex);
    m_workChanged.wait(lock, [this] { return m_work.empty(); });
}

void Mailbox::serve(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_workChanged.wait(lock, stop, [this] { return !m_work.empty(); })) {
        Job work = std::move(m_work.front());
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
        m_work.pop_front();
        m_workChanged.notify_all();
    }
}

}  // namespace engine

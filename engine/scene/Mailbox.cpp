/*
 * Passes jobs between threads through two queues under one mutex. Posted callbacks wait until a
 * thread calls deliver; background jobs run one at a time, in order, on a thread that the first
 * request starts. One condition variable tells that thread of new work and tells waiters that a
 * job is done.
 */
#include "engine/scene/Mailbox.h"

#include <unistd.h>

namespace engine {

void Mailbox::post(Job callback) {
    const std::lock_guard lock(m_mutex);
    m_vPosted.push_back(std::move(callback));
}

void Mailbox::deliver() {
    std::vector<Job> callbacks;
    {
        const std::lock_guard lock(m_mutex);
        // The callbacks run from the local vector with the mutex free, so one may post again; what
        // it posts waits for the next delivery.
        callbacks.swap(m_vPosted);
    }
    for (const Job& callback : callbacks) callback();
}

void Mailbox::runInBackground(Job work) {
    std::unique_lock lock(m_mutex);
    m_work.push_back(std::move(work));
    if (isCopy()) return runAll(lock);
    if (!m_worker.joinable()) {
        m_workerProcess = getpid();
        m_worker = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }
    m_workChanged.notify_all();
}

void Mailbox::awaitBackground() {
    std::unique_lock lock(m_mutex);
    if (isCopy()) return runAll(lock);
    m_workChanged.wait(lock, [this] { return m_work.empty(); });
}

// A copy that fork made of the process has none of its threads, and so no background thread.
bool Mailbox::isCopy() const {
    return m_worker.joinable() && m_workerProcess != getpid();
}

void Mailbox::runAll(std::unique_lock<std::mutex>& lock) {
    while (!m_work.empty()) {
        Job work = std::move(m_work.front());
        m_work.pop_front();
        lock.unlock();
        // Empty when it was running as the copy was made.
        if (work) work();
        lock.lock();
    }
}

void Mailbox::serve(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_workChanged.wait(lock, stop, [this] { return !m_work.empty(); })) {
        Job work = std::move(m_work.front());
        lock.unlock();
        work();
        // Destroys what the job captured while its entry still keeps the queue from being empty,
        // so awaitBackground returns only after that is gone too.
        work = nullptr;
        lock.lock();
        m_work.pop_front();
        m_workChanged.notify_all();
    }
}

}  // namespace engine

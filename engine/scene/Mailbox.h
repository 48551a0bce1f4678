#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// The traffic between threads: callbacks on their way to the engine's thread, and work for the background thread,
/// which starts when it is first needed. In a copy of the process made by fork, which has no such thread, the work is
/// done at once by whoever asks for it or waits for it.
class Mailbox {
public:
    using Job = std::function<void()>;

    void post(Job callback);
    /// Runs what has been posted so far.
    void deliver();

    void runInBackground(Job work);
    void awaitBackground();

private:
    void serve(const std::stop_token& stop);
    bool isCopy() const;
    void runAll(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable_any m_workChanged;
    std::vector<Job> m_vPosted;
    /// The first entry stays here while it runs.
    std::deque<Job> m_work;
    std::jthread m_worker;
    int m_workerProcess = 0;
};

}  // namespace engine

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// The traffic between threads: callbacks on their way to the engine's thread, and work for the background thread,
/// which starts when it is first needed.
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

    std::mutex m_mutex;
    std::condition_variable_any m_workChanged;
    std::vector<Job> m_vPosted;
    /// The first entry stays here while it runs.
    std::deque<Job> m_work;
    std::jthread m_worker;
};

}  // namespace engine

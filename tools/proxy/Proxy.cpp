#include "tools/proxy/Proxy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace proxy {
namespace {

std::string describe(const Endpoint& endpoint) {
    return endpoint.host + ':' + std::to_string(endpoint.port);
}

}  // namespace

Proxy::Proxy(Options options) : m_options(std::move(options)), m_dice(m_options.seed) {
    for (Route& route : m_options.routes) {
        m_vListeners.push_back(Socket::listenOn(route.listen));
        route.listen.port = m_vListeners.back().localPort();
    }
    m_vConnections.resize(m_options.routes.size());
    if (::pipe2(m_aWakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    m_thread = std::jthread([this](std::stop_token stop) { run(std::move(stop)); });
}

Proxy::~Proxy() {
    m_thread.request_stop();
    wake();
    m_thread.join();
    for (const int end : m_aWakePipe) ::close(end);
}

void Proxy::cut(Cut cut) {
    std::unique_lock lock(m_lock);
    m_vCutsAsked.push_back(cut);
    const std::uint64_t asked = ++m_iCutsAsked;
    wake();
    m_cutsDone.wait(lock, [&] { return m_iCutsDone >= asked; });
}

std::size_t Proxy::connections(std::size_t route) const {
    const std::scoped_lock lock(m_lock);
    return m_vConnections.at(route);
}

std::size_t Proxy::openConnections() const {
    const std::scoped_lock lock(m_lock);
    return m_iOpen;
}

std::uint16_t Proxy::port(std::size_t route) const {
    return m_options.routes.at(route).listen.port;
}

void Proxy::run(std::stop_token stop) {
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        takeCuts();
        const Clock::time_point now = Clock::now();
        watched.clear();
        watched.push_back({.fd = m_aWakePipe[0], .events = POLLIN, .revents = 0});
        for (const Socket& listener : m_vListeners) {
            watched.push_back({.fd = listener.handle(), .events = POLLIN, .revents = 0});
        }
        std::optional<Clock::time_point> wakeAt;
        for (const Link& link : m_links) {
            link.watch(watched, now);
            const auto next = link.nextWake(now);
            if (next && (!wakeAt || *next < *wakeAt)) wakeAt = next;
        }

        const auto wait = wakeAt ? std::max(*wakeAt - now, Clock::duration(0)) : std::chrono::seconds(1);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
        const timespec timeout{.tv_sec = seconds.count(), .tv_nsec = std::chrono::nanoseconds(wait - seconds).count()};
        ::ppoll(watched.data(), watched.size(), &timeout, nullptr);

        if (watched[0].revents != 0) {
            char drained[64];
            while (::read(m_aWakePipe[0], drained, sizeof drained) > 0) {
            }
        }
        for (std::size_t route = 0; route < m_vListeners.size(); ++route) {
            if (watched[1 + route].revents != 0) accept(route);
        }
        const Clock::time_point served = Clock::now();
        const pollfd* sockets = watched.data() + 1 + m_vListeners.size();
        for (auto link = m_links.begin(); link != m_links.end(); sockets += 2) {
            // A link accepted in this turn has no entries yet.
            if (sockets >= watched.data() + watched.size()) break;
            link->serve(sockets, served);
            link = link->isOver() ? m_links.erase(link) : std::next(link);
        }
        const std::scoped_lock lock(m_lock);
        m_iOpen = m_links.size();
    }
}

void Proxy::accept(std::size_t route) {
    while (std::optional<Socket> client = m_vListeners[route].accept()) {
        std::size_t number = 0;
        {
            const std::scoped_lock lock(m_lock);
            number = ++m_vConnections[route];
        }
        const std::string name = describe(m_options.routes[route].listen) + " #" + std::to_string(number);
        try {
            m_links.emplace_back(std::move(*client), Socket::dial(m_options.routes[route].target), m_options.shape,
                                 m_options.faults, m_dice, name, m_options.log);
        } catch (const std::system_error& failure) {
            client->reset();
            if (m_options.log) m_options.log(name + ' ' + failure.what());
        }
    }
}

void Proxy::takeCuts() {
    std::vector<Cut> asked;
    std::uint64_t count = 0;
    {
        const std::scoped_lock lock(m_lock);
        asked.swap(m_vCutsAsked);
        count = m_iCutsAsked;
    }
    for (const Cut cut : asked) {
        for (Link& link : m_links) link.cut(cut);
    }
    std::erase_if(m_links, [](const Link& link) { return link.isOver(); });
    {
        const std::scoped_lock lock(m_lock);
        m_iCutsDone = count;
    }
    m_cutsDone.notify_all();
}

void Proxy::wake() const {
    const char signal = 1;
    [[maybe_unused]] const auto written = ::write(m_aWakePipe[1], &signal, 1);
}

}  // namespace proxy

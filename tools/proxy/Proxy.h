#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tools/proxy/Link.h"

namespace proxy {

/// Where the proxy listens, and where it passes each connection on to.
struct Route {
    Endpoint listen;
    Endpoint target;
};

/// A hostile path between a client and its servers, in real time over real sockets: it delays, cuts into small
/// segments, stalls, resets, closes and mutes connections as a phone network does. It runs on a thread of its own
/// from construction to destruction; its operations may be called from any thread.
class Proxy {
public:
    struct Options {
        std::vector<Route> routes;
        Shape shape;
        std::vector<Fault> faults;
        std::uint32_t seed = 1;
        /// Hears what befalls each connection, on the proxy's thread.
        Link::Log log;
    };

    /// Listens on every route before it returns. Throws std::system_error when an address cannot be had.
    explicit Proxy(Options options);
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    /// Does that to every open connection, and returns once it is done. A muted one stays muted; connections made
    /// later are not touched. Not for the log, which runs on the proxy's thread.
    void cut(Cut cut);

    /// How many connections have been made through the route of that index, and how many are open now.
    std::size_t connections(std::size_t route) const;
    std::size_t openConnections() const;
    /// The port that a route listens on, which is the one asked for unless that was 0.
    std::uint16_t port(std::size_t route) const;

private:
    void run(std::stop_token stop);
    void accept(std::size_t route);
    void takeCuts();
    void wake() const;

    Options m_options;
    std::vector<Socket> m_vListeners;
    int m_aWakePipe[2] = {-1, -1};
    std::mt19937 m_dice;
    std::list<Link> m_links;

    mutable std::mutex m_lock;
    std::condition_variable m_cutsDone;
    std::vector<Cut> m_vCutsAsked;
    std::uint64_t m_iCutsAsked = 0;
    std::uint64_t m_iCutsDone = 0;
    std::vector<std::size_t> m_vConnections;
    std::size_t m_iOpen = 0;

    std::jthread m_thread;
};

}  // namespace proxy

#pragma once

#include <poll.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/proxy/Lane.h"
#include "tools/proxy/Socket.h"

namespace proxy {

/// One client's connection through the proxy: the socket from the client, the one to the server, and a lane each way.
class Link {
public:
    using Log = std::function<void(const std::string& line)>;

    Link(Socket client, Socket server, const Shape& shape, const std::vector<Fault>& faults, std::mt19937& dice,
         std::string name, const Log& log);

    /// The sockets to watch, and for what; two entries, which `serve` gets back.
    void watch(std::vector<pollfd>& watched, Clock::time_point now) const;
    /// Moves what it can, after a poll gave `watched` back.
    void serve(const pollfd* watched, Clock::time_point now);
    /// When the link wants to be served again without a poll's word.
    std::optional<Clock::time_point> nextWake(Clock::time_point now) const;

    void cut(Cut cut);
    bool isOver() const { return !m_client.isOpen() && !m_server.isOpen(); }

private:
    /// One direction: bytes are read from `from`, and written to `to` when the lane lets them go.
    struct Side {
        Socket& from;
        Socket& to;
        Lane& lane;
        bool& ended;
        bool& shut;
        const char* name;
    };

    Side upward() { return {m_client, m_server, m_up, m_bClientEnded, m_bServerShut, "the client"}; }
    Side downward() { return {m_server, m_client, m_down, m_bServerEnded, m_bClientShut, "the server"}; }

    void readFrom(Side side, Clock::time_point now);
    void writeTo(Side side, Clock::time_point now);
    void applyFaults(Clock::time_point now);
    void finish(Cut cut, const std::string& why);
    void note(const std::string& what) const;

    Socket m_client;
    Socket m_server;
    bool m_bDialling = true;
    bool m_bMuted = false;
    bool m_bClientEnded = false;
    bool m_bServerEnded = false;
    bool m_bClientShut = false;
    bool m_bServerShut = false;
    Clock::time_point m_opened;
    Lane m_up;
    Lane m_down;
    std::vector<Fault> m_vFaults;
    std::string m_strName;
    const Log& m_log;
};

}  // namespace proxy

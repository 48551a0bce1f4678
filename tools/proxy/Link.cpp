#include "tools/proxy/Link.h"

#include <algorithm>
#include <array>

namespace proxy {
namespace {

/// A lane that holds this much stops reading, so that a fast sender meets the slow path's back-pressure.
constexpr std::size_t kMostHeld = 1 << 20;
constexpr std::size_t kReadSize = 1 << 16;

bool isDue(const Lane& lane, Clock::time_point now) {
    const auto release = lane.nextRelease(now);
    return release && *release <= now;
}

bool hasWord(const pollfd& watched) {
    return (watched.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace

Link::Link(Socket client, Socket server, const Shape& shape, const std::vector<Fault>& faults, std::mt19937& dice,
           std::string name, const Log& log)
    : m_client(std::move(client)),
      m_server(std::move(server)),
      m_opened(Clock::now()),
      m_up(shape.up, m_opened, dice),
      m_down(shape.down, m_opened, dice),
      m_vFaults(faults),
      m_strName(std::move(name)),
      m_log(log) {
    note("opened");
}

void Link::watch(std::vector<pollfd>& watched, Clock::time_point now) const {
    short fromClient = 0;
    short fromServer = 0;
    if (!m_bClientEnded && (m_bMuted || m_up.bytesHeld() < kMostHeld)) fromClient |= POLLIN;
    if (m_bDialling) {
        fromServer |= POLLOUT;
    } else {
        if (!m_bServerEnded && (m_bMuted || m_down.bytesHeld() < kMostHeld)) fromServer |= POLLIN;
        if (isDue(m_up, now)) fromServer |= POLLOUT;
    }
    if (isDue(m_down, now)) fromClient |= POLLOUT;
    watched.push_back({.fd = m_client.handle(), .events = fromClient, .revents = 0});
    watched.push_back({.fd = m_server.handle(), .events = fromServer, .revents = 0});
}

void Link::serve(const pollfd* watched, Clock::time_point now) {
    if (m_bDialling && watched[1].revents != 0) {
        const std::optional<bool> made = m_server.dialled();
        if (made && !*made) return finish(Cut::kReset, "cannot reach the server");
        m_bDialling = !made;
        if (!m_bDialling) note("reached the server");
    }
    // An error that a read would not find, as on a side that has already ended.
    if (((watched[0].revents | (m_bDialling ? 0 : watched[1].revents)) & POLLERR) != 0) {
        return finish(Cut::kReset, "a side has failed");
    }
    if (hasWord(watched[0])) readFrom(upward(), now);
    if (!m_bDialling && hasWord(watched[1])) readFrom(downward(), now);
    applyFaults(now);
    if (!m_bDialling) writeTo(upward(), now);
    writeTo(downward(), now);
}

std::optional<Clock::time_point> Link::nextWake(Clock::time_point now) const {
    std::optional<Clock::time_point> wake;
    const auto consider = [&](std::optional<Clock::time_point> moment) {
        if (moment && *moment > now && (!wake || *moment < *wake)) wake = moment;
    };
    consider(m_up.nextRelease(now));
    consider(m_down.nextRelease(now));
    for (const Fault& fault : m_vFaults) consider(m_opened + fault.after);
    return wake;
}

void Link::cut(Cut cut) {
    if (isOver()) return;
    if (cut != Cut::kMute) return finish(cut, cut == Cut::kReset ? "reset" : "closed");
    m_bMuted = true;
    m_up.drop();
    m_down.drop();
    note("muted");
}

void Link::readFrom(Side side, Clock::time_point now) {
    std::array<char, kReadSize> buffer;
    while (side.from.isOpen() && !side.ended) {
        const Socket::Moved moved = side.from.read(buffer);
        if (moved == Socket::kReset) return finish(Cut::kReset, std::string(side.name) + " reset the connection");
        if (!moved) {
            side.ended = true;
            if (!m_bMuted) {
                note(std::string(side.name) + " has ended");
            } else if (&side.from == &m_client) {
                finish(Cut::kClose, "the client has ended the muted connection");
            } else {
                m_server.close();
            }
            return;
        }
        if (*moved == 0) return;
        if (!m_bMuted) side.lane.take({buffer.data(), *moved}, now);
        if (!m_bMuted && side.lane.bytesHeld() >= kMostHeld) return;
    }
}

void Link::writeTo(Side side, Clock::time_point now) {
    if (m_bMuted || !side.to.isOpen()) return;
    for (std::string_view bytes = side.lane.ready(now); !bytes.empty(); bytes = side.lane.ready(now)) {
        const Socket::Moved moved = side.to.write(bytes);
        if (!moved || moved == Socket::kReset) return finish(Cut::kReset, "cannot write to the other side");
        if (*moved == 0) return;
        side.lane.wrote(*moved);
    }
    if (side.ended && side.lane.isEmpty() && !side.shut) {
        side.to.shutDown();
        side.shut = true;
    }
    if (m_bClientShut && m_bServerShut) finish(Cut::kClose, "both sides have ended");
}

void Link::applyFaults(Clock::time_point now) {
    while (!isOver()) {
        const auto due = std::find_if(m_vFaults.begin(), m_vFaults.end(),
                                      [&](const Fault& fault) { return m_opened + fault.after <= now; });
        if (due == m_vFaults.end()) return;
        const Cut kind = due->cut;
        m_vFaults.erase(due);
        cut(kind);
    }
}

void Link::finish(Cut cut, const std::string& why) {
    if (cut == Cut::kReset) {
        m_client.reset();
        m_server.reset();
    } else {
        m_client.close();
        m_server.close();
    }
    m_up.drop();
    m_down.drop();
    note(why);
}

void Link::note(const std::string& what) const {
    if (m_log) m_log(m_strName + ' ' + what);
}

}  // namespace proxy

#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>

#include "tools/practice/core/Accounts.h"
#include "tools/practice/core/LoginServer.h"
#include "tools/practice/core/Rooms.h"
#include "tools/practice/core/WebServer.h"

namespace practice {

class PracticeServer;

/// One topic of the server. Its constructor creates its tables and registers its requests, routes and rooms.
class Desk {
public:
    explicit Desk(PracticeServer& server) : m_server(server) {}
    virtual ~Desk() = default;
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

protected:
    PracticeServer& m_server;
};

/// A stand-in for the login server, the game servers and the web host, so that the client can be run and tested.
/// It listens on free loopback ports and keeps the time of the process's clock, which must be installed first.
///
/// This class is only what the desks share; Desks.cpp lists those that do the work. Their handlers and timers run
/// inside `poll`, and their web handlers on other threads but under the same lock, so no desk locks anything.
/// Between polls, the owner may use the parts below while it has no HTTP request under way.
class PracticeServer {
public:
    /// Noon of 2024-05-20, where the headless client's calendar starts too.
    static constexpr std::int64_t kHeadlessStartTime = 1716206400;

    struct Options {
        /// The client's writable folder. It gets the database and the settings that point the client's web pages
        /// here. With none, nothing is written.
        std::string dataFolder;
        std::uint32_t seed = 1;
        /// The local date and time, in seconds since 1970.
        std::int64_t startTime = kHeadlessStartTime;
        /// The address at which the server list names the rooms. A proxy there that listens on the rooms' ports
        /// stands between the client and every room.
        std::string gameHost = kLoopbackHost;
    };

    /// Ready for clients on return. Throws std::runtime_error when it cannot have its ports or its files.
    explicit PracticeServer(const Options& options);
    ~PracticeServer();

    /// Does all that is due. Given a time, it first sleeps until something is, for at most that long.
    void poll(int longestSleepMs = 0);

    std::uint16_t loginPort() { return m_login.listener().port(); }
    const std::string& webAddress() const { return m_web.address(); }
    /// Where the client downloads the package's file "practice/<name>".
    std::string pictureAddress(std::string_view name) const;

    Database& database() { return m_database; }
    Accounts& accounts() { return m_accounts; }
    Schedule& schedule() { return m_schedule; }
    std::mt19937& random() { return m_random; }
    LoginServer& login() { return m_login; }
    WebServer& web() { return m_web; }

    /// Opens the room's port. A room that nobody hosts is listed with port 0.
    Listener& hostRoom(const RoomInfo& room, Listener::Handlers handlers);
    std::uint16_t roomPort(const RoomInfo& room) const;
    const std::string& gameHost() const { return m_strGameHost; }
    /// The ports of the rooms that are hosted.
    std::vector<std::uint16_t> roomPorts() const;
    /// The connections to all rooms.
    std::vector<Peer*> roomPeers();

    template <std::derived_from<Desk> Topic>
    Topic& desk() {
        for (const auto& candidate : m_vDesks) {
            if (auto* found = dynamic_cast<Topic*>(candidate.get())) return *found;
        }
        throw std::logic_error("that desk is not open");
    }

private:
    template <std::derived_from<Desk> Topic>
    void open() {
        m_vDesks.push_back(std::make_unique<Topic>(*this));
    }

    void openDesks();
    void pointClientHere(const std::string& dataFolder) const;
    std::vector<Listener*> listeners();
    void sleepUntilDue(int longestMs);

    std::mutex m_lock;
    std::string m_strGameHost;
    Schedule m_schedule;
    std::mt19937 m_random;
    Database m_database;
    Accounts m_accounts;
    LoginServer m_login;
    std::map<std::uint16_t, Listener> m_rooms;
    WebServer m_web;
    std::vector<std::unique_ptr<Desk>> m_vDesks;
};

}  // namespace practice

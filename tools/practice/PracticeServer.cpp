/*
 * Owns what the desks share and drives them. The owner calls poll again and again: it may sleep
 * until a timer or a socket is due, then takes the lock, runs the due timers and lets the login
 * listener and each room's listener work. Web requests are answered on other threads under the
 * same lock, so the two never run desk code at once.
 */
#include "tools/practice/PracticeServer.h"

#include <poll.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "runtime/util/Settings.h"

namespace practice {
namespace {

constexpr char kPicturesPath[] = "/pictures/";

WebReply servePicture(const WebRequest& request) {
    // Only the part after the last slash counts, and it must be a plain file name, so a request
    // cannot name another folder.
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    if (!engine::isPlainFileName(name)) return {WebReply::kNotFound};
    auto picture = engine::readFile(engine::packageBesideProgram() + "practice/" + name);
    return picture ? WebReply{WebReply::kOk, std::move(*picture), "application/octet-stream"}
                   : WebReply{WebReply::kNotFound};
}

std::string databasePath(const std::string& dataFolder) {
    // An empty folder gives an empty path, and no folder is created.
    if (dataFolder.empty()) return {};
    std::filesystem::create_directories(dataFolder);
    return std::filesystem::path(dataFolder) / "practice.sqlite";
}

}  // namespace

// The members start in the order of the class: the accounts need the database and the schedule
// before them. The database path also creates the data folder, which the settings need further
// down.
PracticeServer::PracticeServer(const Options& options)
    : m_strGameHost(options.gameHost),
      m_schedule(options.startTime),
      m_random(options.seed),
      m_database(databasePath(options.dataFolder)),
      m_accounts(m_database, m_schedule),
      m_web(m_lock) {
    m_web.get(kPicturesPath, servePicture);
    openDesks();
    if (!options.dataFolder.empty()) pointClientHere(options.dataFolder);
    // Last, because handlers may run on other threads from here on, and by now every desk and
    // route is in place.
    m_web.start();
}

PracticeServer::~PracticeServer() {
    m_web.stop();  // before the desks that its handlers use
}

void PracticeServer::poll(int longestSleepMs) {
    // Must come before the lock: sleepUntilDue takes the same mutex, which cannot be locked twice
    // by one thread.
    if (longestSleepMs > 0) sleepUntilDue(longestSleepMs);
    const std::scoped_lock lock(m_lock);
    m_schedule.advance();
    for (Listener* listener : listeners()) listener->poll();
}

std::string PracticeServer::pictureAddress(std::string_view name) const {
    return webAddress() + kPicturesPath + std::string(name);
}

Listener& PracticeServer::hostRoom(const RoomInfo& room, Listener::Handlers handlers) {
    // A second call for the same serverId returns the listener that is there and drops the new
    // handlers. Map entries do not move, so the reference stays valid as further rooms open.
    return m_rooms.try_emplace(room.serverId, std::move(handlers)).first->second;
}

std::uint16_t PracticeServer::roomPort(const RoomInfo& room) const {
    const auto hosted = m_rooms.find(room.serverId);
    return hosted == m_rooms.end() ? 0 : hosted->second.port();
}

std::vector<std::uint16_t> PracticeServer::roomPorts() const {
    std::vector<std::uint16_t> ports;
    for (const auto& [serverId, room] : m_rooms) ports.push_back(room.port());
    return ports;
}

std::vector<Peer*> PracticeServer::roomPeers() {
    std::vector<Peer*> all;
    for (auto& [serverId, room] : m_rooms) {
        for (Peer& peer : room.peers()) all.push_back(&peer);
    }
    return all;
}

void PracticeServer::pointClientHere(const std::string& dataFolder) const {
    const TextTable addresses{{std::string(Settings::kWebHost), webAddress()},
                              {std::string(Settings::kUploadHost), webAddress()},
                              {std::string(Settings::kMahjongPage), webAddress() + "/tarnwel/"}};
    // Joining an empty name puts a separator at the end of the folder.
    if (!Settings::put(std::filesystem::path(dataFolder) / "", addresses)) {
        throw std::runtime_error("cannot write the settings in " + dataFolder);
    }
}

std::vector<Listener*> PracticeServer::listeners() {
    std::vector<Listener*> all{&m_login.listener()};
    for (auto& [serverId, room] : m_rooms) all.push_back(&room);
    return all;
}

void PracticeServer::sleepUntilDue(int longestMs) {
    std::unique_lock lock(m_lock);
    std::vector<pollfd> watched;
    for (const Listener* listener : listeners()) {
        for (const int handle : listener->handles()) watched.push_back({.fd = handle, .events = POLLIN});
    }
    const auto sleepMs =
        std::clamp<std::int64_t>(m_schedule.millisecondsToNextCall().value_or(longestMs), 0, longestMs);
    // Sleeping without the lock lets web handlers go on meanwhile. The handles were copied, so the
    // wait does not touch the listeners.
    lock.unlock();
    ::poll(watched.data(), watched.size(), static_cast<int>(sleepMs));
}

}  // namespace practice

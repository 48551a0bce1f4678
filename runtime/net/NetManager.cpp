/*
 * Keeps one client and one sink for each socket id and routes events between them. OnUpdate ticks
 * the clients, which call back into OnPacket and OnDisconnected, and these look up the sink anew
 * for each event. A sink can therefore replace or drop connections while it is being called.
 */
#include "runtime/net/NetManager.h"

#include "engine/base/Log.h"
#include "runtime/net/NetClient.h"

namespace NetEngine {

NetManager* NetManager::getInstance() {
    static NetManager manager;
    return &manager;
}

bool NetManager::connectServer(const Endpoint& server, int id, INetManagerCallback* sink) {
    NetClient& client = createSocket(id, sink);
    client.SetAutoReconnect(id != SOCKET_GAME);
    if (!client.connect(server)) {
        OnDisconnected(id);
        return false;
    }
    if (sink) sink->OnConnect(id);
    return true;
}

bool NetManager::ReconnectServer(const Endpoint& server, int id, INetManagerCallback* sink) {
    if (!createSocket(id, sink).connect(server)) {
        engine::logLine("ReconnectServer fail!");
        return false;
    }
    OnReconnected(id);
    return true;
}

void NetManager::disconnectServer(int id) {
    releaseSocket(id);
    m_entries[id].sink = nullptr;
}

void NetManager::releaseSocket(int id) {
    // The entry is emptied before the client closes. If this client is being ticked, OnUpdate's
    // copy keeps the object alive until its tick returns.
    if (const auto client = std::move(m_entries[id].client)) client->close();
}

void NetManager::forgetSink(const INetManagerCallback* sink) {
    // One sink may hear several ids, so the search does not stop at the first match.
    for (auto& [id, entry] : m_entries) {
        if (entry.sink == sink) entry.sink = nullptr;
    }
}

void NetManager::Send(int id, CommandWord main, CommandWord sub, std::string_view payload) {
    if (const auto& client = m_entries[id].client) client->Send(main, sub, payload);
    ++m_iMessagesSent;
}

std::vector<int> NetManager::openSockets() const {
    std::vector<int> handles;
    for (const auto& [id, entry] : m_entries) {
        if (entry.client && entry.client->isConnected()) handles.push_back(entry.client->handle());
    }
    return handles;
}

void NetManager::OnUpdate(float dt) {
    for (auto& [id, entry] : m_entries) {
        // The copy keeps the client alive while a sink closes or replaces it.
        if (const auto client = entry.client) client->tick(dt);

        if (entry.client && entry.client->isDueToReopen()) {
            // Copied, because ReconnectServer releases the client that owns this endpoint before
            // it dials.
            const Endpoint server = entry.client->server();
            ReconnectServer(server, id, entry.sink);
            // Dialling blocks, so one update reopens at most one connection. If id 1 is reopened
            // here, id 2 is not polled until the next update.
            return;
        }
    }
}

void NetManager::OnPacket(int id, std::uint16_t main, std::uint16_t sub, Payload payload) {
    if (m_witness) m_witness(id, main, sub, payload);
    if (auto* sink = m_entries[id].sink) sink->OnPacket(id, main, sub, payload);
}

void NetManager::OnDisconnected(int id) {
    if (auto* sink = m_entries[id].sink) sink->OnDisconnect(id);
}

void NetManager::OnReconnected(int id) {
    if (auto* sink = m_entries[id].sink) sink->OnReconnected(id);
}

NetClient& NetManager::createSocket(int id, INetManagerCallback* sink) {
    // The old client is closed first, so an id never has two open connections. The returned
    // reference holds until the id is next released or replaced.
    releaseSocket(id);
    return *(m_entries[id] = {std::make_shared<NetClient>(*this, id), sink}).client;
}

}  // namespace NetEngine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/net/BaseSock.h"
#include "runtime/net/CommandWord.h"
#include "runtime/net/INetManagerCallback.h"

namespace NetEngine {

class NetClient;

/// The process's connections by socket id, each with the sink that hears it. Everything happens on the caller's
/// thread: connecting blocks, and reading waits for OnUpdate.
class NetManager {
public:
    static NetManager* getInstance();

    /// Replaces the id's connection. The sink hears OnConnect or OnDisconnect before this returns. Any connection
    /// but SOCKET_GAME's, which its table looks after, is reopened whenever it is down and was last tried 30 s ago.
    bool connectServer(const Endpoint& server, int id, INetManagerCallback* sink);
    /// The same, but the sink hears OnReconnected or nothing.
    bool ReconnectServer(const Endpoint& server, int id, INetManagerCallback* sink);

    /// Closes the connection for good and forgets its sink, which is not told.
    void disconnectServer(int id);
    void releaseSocket(int id);
    /// For a sink that is about to go. Its connections stay open.
    void forgetSink(const INetManagerCallback* sink);

    void Send(int id, CommandWord main, CommandWord sub, std::string_view payload = {});

    /// Polls the connections in the order of their ids.
    void OnUpdate(float dt);

    // For a caller that wants to sleep until there is something to read.
    std::vector<int> openSockets() const;
    /// Heart-beats do not count.
    std::uint64_t messagesSent() const { return m_iMessagesSent; }

    /// For a recorder, which is shown every received message before its sink hears it.
    using Witness = std::function<void(int id, std::uint16_t main, std::uint16_t sub, Payload payload)>;
    void setWitness(Witness witness) { m_witness = std::move(witness); }

    void OnPacket(int id, std::uint16_t main, std::uint16_t sub, Payload payload);
    void OnDisconnected(int id);
    void OnReconnected(int id);

private:
    /// Entries are emptied but never erased, so a sink cannot pull one from under the poll.
    struct Entry {
        std::shared_ptr<NetClient> client;
        INetManagerCallback* sink = nullptr;
    };

    NetClient& createSocket(int id, INetManagerCallback* sink);

    std::map<int, Entry> m_entries;
    Witness m_witness;
    std::uint64_t m_iMessagesSent = 0;
};

}  // namespace NetEngine

#pragma once

#include <utility>
#include <vector>

#include "runtime/services/ReplyLedger.h"
#include "runtime/session/ILobby.h"
#include "runtime/util/Payload.h"

/// What the clients of the login server's main-4 services share: a listener, and the way out and in for records.
/// Without a lobby object requests go nowhere, and without a listener replies do.
template <class Listener>
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    /// The listener is not owned; null takes it away.
    void SetListener(Listener* listener) { m_pListener = listener; }

    /// Takes any main-4 reply, and ignores those of other services.
    virtual void OnRespUser(std::uint16_t sub, Payload payload) = 0;

protected:
    /// A message that has yet to find its record.
    struct Reply {
        std::uint16_t sub;
        Payload payload;

        /// Runs `handler` on the record when the message is one of those, and long enough.
        template <WireRecord Record>
        void as(auto handler) const {
            if (sub != Record::kSub) return;
            if (const auto record = payload.read<Record>()) handler(*record);
        }
    };

    /// A request that the server answers is counted in the ledger, so that its answer is known when it comes.
    static void send(CommandWord main, CommandWord sub, const WireRecord auto& request) {
        if (!g_lpLobby) return;
        g_lpLobby->Send2Lobby(main, sub, request);
        ReplyLedger::shared().sent(main, sub);
    }

    template <WireRecord Request>
    static void send(const Request& request) {
        send(LoginMain::kUser, Request::kSub, request);
    }

    template <class... Parameters>
    void tell(void (Listener::*operation)(Parameters...), const auto&... arguments) const {
        if (m_pListener) (m_pListener->*operation)(arguments...);
    }

    /// Calls the operation when the message is the record that it takes.
    template <WireRecord Record>
    void relay(const Reply& message, void (Listener::*operation)(const Record&)) const {
        message.template as<Record>([&](const Record& record) { tell(operation, record); });
    }

    /// Hands the listener the rows collected since the last end, which are one answer's, and starts collecting
    /// afresh. It gets them as its own, as it may ask for the list again while it looks at them.
    template <class Row>
    void tellList(void (Listener::*operation)(int, const std::vector<Row>&), std::vector<Row>& collected,
                  std::size_t announced) const {
        const std::vector<Row> rows = std::exchange(collected, {});
        tell(operation, rows.size() == announced ? 0 : 1, rows);
    }

private:
    Listener* m_pListener = nullptr;
};

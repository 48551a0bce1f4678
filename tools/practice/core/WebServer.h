#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace practice {

struct WebRequest {
    std::string path;
    /// The query, the fields of a posted form and the parts of an upload, by name.
    std::map<std::string, std::string> fields;

    /// "" for a field that is absent.
    std::string field(const std::string& name) const;
};

struct WebReply {
    enum Status { kOk = 200, kBadRequest = 400, kForbidden = 403, kNotFound = 404 };

    Status status = kOk;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

/// HTTP on a free loopback port. It has threads of its own, so that it answers a client in the same process that
/// is blocked in an upload. A handler runs on one of them while holding `stateLock`, which is the lock under which
/// everything else in the server runs: it may use the database, the desks and the peers, but nothing of the client.
class WebServer {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Throws std::runtime_error when no port can be had.
    explicit WebServer(std::mutex& stateLock);
    ~WebServer();

    /// Such as "http://127.0.0.1:40123".
    const std::string& address() const { return m_strAddress; }

    /// Routes are set before `start`. A path that ends in "/" also takes the names directly below it.
    void get(const std::string& path, Handler handler) { m_getRoutes[path] = std::move(handler); }
    void post(const std::string& path, Handler handler) { m_postRoutes[path] = std::move(handler); }

    void start();
    /// Waits for the requests under way.
    void stop();

private:
    using Routes = std::map<std::string, Handler>;

    WebReply answer(const Routes& routes, const WebRequest& request);

    std::mutex& m_stateLock;
    Routes m_getRoutes;
    Routes m_postRoutes;
    std::unique_ptr<httplib::Server> m_pServer;
    std::string m_strAddress;
    std::thread m_thread;
};

}  // namespace practice

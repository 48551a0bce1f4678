#include "tools/practice/core/WebServer.h"

#include <httplib.h>

#include "tools/practice/core/Listener.h"

namespace practice {
namespace {

constexpr std::size_t kWorkers = 4;
constexpr std::size_t kLargestUpload = 16 << 20;
constexpr int kBacklog = 128;
constexpr int kIdleSeconds = 1;

WebRequest simplified(const httplib::Request& request) {
    WebRequest simple{request.path, {request.params.begin(), request.params.end()}};
    for (const auto& [name, part] : request.files) simple.fields[name] = part.content;
    return simple;
}

}  // namespace

std::string WebRequest::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

WebServer::WebServer(std::mutex& stateLock) : m_stateLock(stateLock), m_pServer(std::make_unique<httplib::Server>()) {
    const auto serving = [this](const Routes& routes) {
        return [this, &routes](const httplib::Request& request, httplib::Response& response) {
            const WebReply reply = answer(routes, simplified(request));
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        };
    };
    m_pServer->Get(".*", serving(m_getRoutes)).Post(".*", serving(m_postRoutes));
    m_pServer->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    // A connection kept alive would hold a worker, and hold up `stop`.
    m_pServer->set_keep_alive_max_count(1).set_keep_alive_timeout(kIdleSeconds);
    m_pServer->set_payload_max_length(kLargestUpload).set_tcp_nodelay(true);

    const auto handle = std::make_shared<socket_t>();
    m_pServer->set_socket_options([handle](socket_t socket) { *handle = socket; });
    const int port = m_pServer->bind_to_any_port(kLoopbackHost);
    if (port < 0) throw std::runtime_error("cannot listen for HTTP on loopback");
    listen(*handle, kBacklog);  // the library's own backlog is shorter than one page's burst of pictures
    m_strAddress = std::string("http://") + kLoopbackHost + ':' + std::to_string(port);
}

WebServer::~WebServer() {
    stop();
}

void WebServer::start() {
    m_thread = std::thread([this] { m_pServer->listen_after_bind(); });
    while (!m_pServer->is_running()) std::this_thread::yield();  // until then, stopping it would have no effect
}

void WebServer::stop() {
    if (!m_thread.joinable()) return;
    m_pServer->stop();
    m_thread.join();
}

WebReply WebServer::answer(const Routes& routes, const WebRequest& request) {
    auto route = routes.find(request.path);
    if (route == routes.end()) route = routes.find(request.path.substr(0, request.path.rfind('/') + 1));
    if (route == routes.end()) return {WebReply::kNotFound};
    const std::scoped_lock lock(m_stateLock);
    return route->second(request);
}

}  // namespace practice

/*
 * Replaces the network with one World for the whole process. A socket that connects puts its
 * handle into the set of open connections, and Recv looks there to tell a silent connection from a
 * closed one, so emptying the set is enough to drop them all. Downloads and uploads are answered
 * from the same World, with the body last served or, before that, with one made up from the URL.
 */
#include "tests/fuzz/live/Offline.h"

#include <fmt/core.h>

#include <optional>
#include <set>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/http/HttpClient.h"
#include "runtime/net/BaseSock.h"

namespace {

constexpr char kSoundPicture[] = "lobby/gift.png";
constexpr std::string_view kSheetEnding = ".plist";

struct World {
    int socketsMade = 0;
    std::set<int> connections;
    std::optional<std::string> body;
};

World& world() {
    return engine::immortal<World>();
}

std::string soundBodyFor(std::string_view url) {
    if (!url.ends_with(kSheetEnding)) return engine::Files::shared().read(kSoundPicture).value();
    // For "a/cards.plist" the sheet's texture is "cards.png". Without a slash, npos + 1 wraps to 0
    // and the whole name is kept.
    url.remove_suffix(kSheetEnding.size());
    return fmt::format(R"(<sheet texture="{}.png"><frame name="1.png" w="8" h="8"/></sheet>)",
                       url.substr(url.rfind('/') + 1));
}

engine::HttpResponse answer(std::string_view url) {
    std::string body = world().body ? *world().body : soundBodyFor(url);
    if (body.empty()) return {.status = 404, .error = "status 404"};
    return {.succeeded = true, .status = 200, .body = std::move(body)};
}

}  // namespace

namespace fuzz::offline {

bool isConnected() {
    return !world().connections.empty();
}

void dropConnections() {
    world().connections.clear();
}

void serve(std::string body) {
    world().body = std::move(body);
}

}  // namespace fuzz::offline

namespace NetEngine {

BaseSock& BaseSock::operator=(BaseSock&& other) noexcept {
    std::swap(m_iHandle, other.m_iHandle);
    std::swap(m_bConnected, other.m_bConnected);
    return *this;
}

bool BaseSock::Create(bool /*udp*/) {
    // Handles count up and are not used twice, so a dropped socket does not come back to life when
    // a later one connects.
    m_iHandle = ++world().socketsMade;
    return true;
}

void BaseSock::Close() {
    world().connections.erase(std::exchange(m_iHandle, kNoHandle));
    m_bConnected = false;
}

bool BaseSock::Connect(const std::string& host, std::uint16_t port) {
    m_bConnected = !host.empty() && port != 0;
    if (m_bConnected) world().connections.insert(m_iHandle);
    return m_bConnected;
}

BaseSock::Transferred BaseSock::Send(std::string_view bytes) {
    return bytes.size();
}

BaseSock::Transferred BaseSock::Recv(std::span<char> /*buffer*/) {
    // Zero bytes mean an open connection with nothing to read; no value means that it is gone.
    return world().connections.contains(m_iHandle) ? Transferred(0) : std::nullopt;
}

}  // namespace NetEngine

namespace engine {

struct HttpClient::Transfers {};

HttpClient& HttpClient::shared() {
    return immortal<HttpClient>();
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::get(const HttpRequest& request, NodeRef<> owner, Callback done) {
    // The answer is worked out when the task runs, so a body served in between counts.
    Director::shared().post(std::move(owner), [url = request.url, done = std::move(done)] { done(answer(url)); });
}

HttpResponse HttpClient::upload(const HttpRequest& request, const FormFile& /*file*/) {
    return answer(request.url);
}

void HttpClient::poll() {}
void HttpClient::finish() {}

}  // namespace engine

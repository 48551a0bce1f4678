/*
 * Checks the HTTP client against a small server on loopback that sends prepared answers from its
 * own thread. A fetch starts the request, finishes the background work and takes one step of the
 * director, which is where the callback runs. Failures of every kind must arrive through that same
 * callback, with an empty body or an error text.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <thread>
#include <vector>

#include "engine/http/HttpClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

/// Answers one connection after another on loopback with the given texts, and leaves any further one waiting.
class CannedServer {
public:
    explicit CannedServer(std::vector<std::string> answers) {
        ::setenv("no_proxy", "*", 1);
        // The port stays zero, so the system picks a free one, and getsockname reads it back for
        // the address given to the client.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(m_iSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(m_iSocket, 4);
        ::getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&address), &size);
        m_strUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        // The thread takes its own copy of the answers, because the parameter is gone once the
        // constructor returns.
        m_thread = std::thread([this, answers] {
            for (const std::string& answer : answers) serve(answer);
        });
    }

    ~CannedServer() {
        ::shutdown(m_iSocket, SHUT_RDWR);
        // The shutdown wakes an accept that is still waiting, which lets the thread end. The
        // socket is closed only after that, while nobody uses its number.
        m_thread.join();
        ::close(m_iSocket);
    }

    const std::string& url() const { return m_strUrl; }

private:
    void serve(const std::string& answer) const {
        const int peer = ::accept(m_iSocket, nullptr, nullptr);
        if (peer < 0) return;
        // The request is read although its content is ignored, since closing a socket with unread
        // data can reset the connection and lose the answer.
        std::array<char, 1024> request;
        ::recv(peer, request.data(), request.size(), 0);
        ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(peer);
    }

    int m_iSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string m_strUrl;
    std::thread m_thread;
};

class HttpClientTest : public testing::Test {
protected:
    void finish() {
        Director::shared().finishBackgroundWork();
        Director::shared().step();
    }

    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> result;
        client.get(request, *owner, [&](const HttpResponse& response) { result = response; });
        // The callback must not run inside get(), even for a request that fails at once.
        EXPECT_FALSE(result);
        finish();
        // Throws when no callback came, which fails the test instead of returning an empty
        // response.
        return result.value();
    }

    HttpClient& client = HttpClient::shared();
    std::unique_ptr<Node> owner = std::make_unique<Node>();
};

const std::string kOk = "HTTP/1.0 200 OK\r\n\r\n";

TEST_F(HttpClientTest, FollowsARedirectToABinaryBody) {
    // The redirect is relative, so the second connection reaches the same server and gets the
    // second answer. The suffix on the literal keeps the zero byte and what follows it.
    const CannedServer server({"HTTP/1.0 302 Found\r\nLocation: /moved\r\n\r\n", kOk + "a\0b"s});
    const HttpResponse response = fetch({.url = server.url()});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, "a\0b"s);
}

TEST_F(HttpClientTest, AnythingButAWholeBodyIsAFailure) {
    // The three cases are an error status, a body of 11 bytes against the limit of 10, and a body
    // of 3 bytes where 9 were promised.
    for (const std::string& answer : {"HTTP/1.0 404 Not Found\r\n\r\nsorry"s, kOk + "12345678901",
                                      "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\ncut"s}) {
        const CannedServer server({answer});
        const HttpResponse response = fetch({.url = server.url(), .maxBodySize = 10});
        EXPECT_FALSE(response.succeeded) << answer;
        EXPECT_EQ(response.body, "");
    }
    // Without answers nobody accepts, but the listening socket still lets the client connect, so
    // the request hangs until its 50 milliseconds are over.
    const CannedServer silent({});
    EXPECT_EQ(fetch({.url = silent.url(), .totalTimeout = 50ms}).error, "Timeout was reached");
}

TEST_F(HttpClientTest, AStalledDownloadLetsTheFramesGoOn) {
    const CannedServer silent({});
    client.get({.url = silent.url()}, *owner, [](const HttpResponse& response) { ADD_FAILURE() << response.error; });
    // Must return although the download is still open, and without calling back.
    finish();
}

TEST_F(HttpClientTest, SpeaksNoOtherProtocolEvenAfterARedirect) {
    EXPECT_EQ(fetch({.url = "file:///etc/hostname"}).error, "Unsupported protocol");
    const CannedServer server({"HTTP/1.0 302 Found\r\nLocation: ftp://127.0.0.1:1/x\r\n\r\n"});
    EXPECT_EQ(fetch({.url = server.url()}).error, "Unsupported protocol");
}

TEST_F(HttpClientTest, ACallbackMayEndTheOwnerOfTheNextAndAskAgain) {
    Node survivor;
    std::string calls;
    client.get({.url = "none://"}, *owner, [&](const HttpResponse&) {
        calls += "first ";
        // Ends the owner of the second request while its callback is still due, so that callback
        // must be dropped.
        owner.reset();
        client.get({.url = "none://"}, survivor, [&](const HttpResponse&) { calls += "third"; });
    });
    client.get({.url = "none://"}, *owner, [&](const HttpResponse&) { calls += "second "; });
    finish();
    // The third request is made during the first step, so it needs a second round to be answered.
    finish();
    EXPECT_EQ(calls, "first third");
}

}  // namespace
}  // namespace engine

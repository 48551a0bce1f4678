#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string tag;  ///< Names the request in the log.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(60);
    std::size_t maxBodySize = 16 << 20;
};

struct HttpResponse {
    bool succeeded = false;  ///< The whole body arrived, with a 2xx status.
    long status = 0;
    std::string body;
    std::string error;
};

/// Downloads over http and https without blocking. The frame loop polls it, so results arrive on the engine's thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    HttpClient();
    ~HttpClient();

    /// `done` runs once, in a later `poll`, unless `owner` has gone by then: that drops the download.
    void get(const HttpRequest& request, std::weak_ptr<const void> owner, Callback done);

    /// Moves the downloads on and delivers the finished ones. While any is under way it waits up to `patience` for
    /// the network: a frame loop on a virtual clock would otherwise outrun every server.
    void poll(std::chrono::milliseconds patience = {});

    bool isBusy() const;

private:
    struct Transfers;
    std::unique_ptr<Transfers> m_pTransfers;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Director.h"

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
    int errorCode = 0;  ///< libcurl's; 22 stands for a status other than 2xx.
};

/// A file as the one part of a multipart form.
struct FormFile {
    std::string name;
    std::string path;
    std::string contentType;
};

/// Downloads over http and https without blocking. The frame loop polls it, so results arrive on the engine's thread.
class HttpClient final : public FrameService {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    HttpClient();
    ~HttpClient() override;

    /// `done` runs once, in a later frame, unless `owner` has gone by then: that drops the download.
    void get(const HttpRequest& request, NodeRef<> owner, Callback done);

    /// Posts the file. Unlike a download, this blocks until the answer is there or the request's time is up.
    HttpResponse upload(const HttpRequest& request, const FormFile& file);

    void poll() override;
    /// A download that has taken seconds already is not waited for: it goes on with the frames.
    void finish() override;

private:
    struct Transfers;
    std::unique_ptr<Transfers> m_pTransfers;
};

}  // namespace engine

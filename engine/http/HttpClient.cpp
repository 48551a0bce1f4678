/*
 * Carries out HTTP transfers with libcurl in two ways. A download joins a list on one multi
 * handle, moves on without blocking at each poll, and reaches its callback only after it has left
 * that list. An upload has a handle of its own and blocks until it is done. Both share the basic
 * options and the step that turns curl's result into a response. No lock guards the list, so
 * queueing, polling and finishing must happen on one thread.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kLongestWaitMs = 100;
constexpr std::chrono::seconds kStalledAfter{3};

/// One request and what has come of it.
class Exchange {
public:
    explicit Exchange(HttpRequest request) : m_request(std::move(request)) {
        set(CURLOPT_URL, m_request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_request.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.totalTimeout.count()));
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    ~Exchange() { curl_easy_cleanup(m_pEasy); }

    // Curl holds this object's address for the write callback, so an exchange must stay where it
    // was built.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* handle() const { return m_pEasy; }
    const HttpResponse& response() const { return m_response; }
    bool isFinished() const { return m_bFinished; }

    void set(CURLoption option, auto value) { curl_easy_setopt(m_pEasy, option, value); }

    // Success needs both a clean transfer and a 2xx status: 204 / 100 is 2, but 304 / 100 is 3 and
    // fails. A 404 that arrived whole gets the error code 22 and the text "status 404". Any part
    // of a body that a failed transfer left is dropped.
    void finish(CURLcode result) {
        m_bFinished = true;
        curl_easy_getinfo(m_pEasy, CURLINFO_RESPONSE_CODE, &m_response.status);
        m_response.succeeded = result == CURLE_OK && m_response.status / 100 == 2;
        if (m_response.succeeded) return;
        m_response.body.clear();
        m_response.errorCode = result == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : result;
        m_response.error =
            result == CURLE_OK ? fmt::format("status {}", m_response.status) : curl_easy_strerror(result);
        log("transfer \"{}\" failed: {}", m_request.tag, m_response.error);
    }

private:
    /// Taking less than it is given ends the transfer with an error.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        // Checked before appending, so the body never outgrows the limit; one of exactly
        // maxBodySize still passes.
        if (self.m_response.body.size() + size > self.m_request.maxBodySize) return 0;
        self.m_response.body.append(data, size);
        return size;
    }

    CURL* m_pEasy = curl_easy_init();
    HttpRequest m_request;
    HttpResponse m_response;
    bool m_bFinished = false;
};

/// One download. It is a member of the multi handle for as long as it lives.
class Transfer : public Exchange {
public:
    Transfer(CURLM* multi, HttpRequest request, NodeRef<> owner, HttpClient::Callback done)
        : Exchange(std::move(request)), m_pMulti(multi), m_owner(std::move(owner)), m_done(std::move(done)) {
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // Curl sends no message for a handle that it did not accept, so the failure is recorded
        // here and the next poll delivers it.
        if (curl_multi_add_handle(m_pMulti, handle()) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    // Runs before the base class frees the easy handle, which must have left the multi handle by
    // then.
    ~Transfer() { curl_multi_remove_handle(m_pMulti, handle()); }

    bool isOver() const { return isFinished() || !m_owner; }
    // With a limit of 3 s, a download begun 2 s ago still holds up finish(), and one begun 3 s ago
    // does not.
    bool isWorthWaitingFor() const { return !isOver() && std::chrono::steady_clock::now() - m_started < kStalledAfter; }

    // The owner is checked again because a callback earlier in the same batch may have removed it.
    void deliver() const {
        if (m_owner) m_done(response());
    }

private:
    CURLM* m_pMulti;
    NodeRef<> m_owner;
    HttpClient::Callback m_done;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

}  // namespace

struct HttpClient::Transfers {
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers() {
        // Each transfer takes itself off the multi handle when destroyed, so the list must go
        // first.
        list.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // Only marks transfers as finished. No callback runs here, so the list cannot change while it
    // is walked.
    void advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            for (Transfer& transfer : list) {
                if (transfer.handle() == message->easy_handle) transfer.finish(message->data.result);
            }
        }
    }

    std::list<Transfer> takeOver() {
        std::list<Transfer> over;
        for (auto next = list.begin(); next != list.end();) {
            // The iterator steps on before the splice, which would otherwise carry it into the
            // other list. Splicing relinks the element without moving the object, so the address
            // that curl holds stays valid.
            if (const auto transfer = next++; transfer->isOver()) over.splice(over.end(), list, transfer);
        }
        return over;
    }

    CURLM* multi;
    std::list<Transfer> list;
};

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : m_pTransfers(std::make_unique<Transfers>()) {
    Director::shared().addService(*this);
}

HttpClient::~HttpClient() {
    Director::shared().removeService(*this);
}

// Nothing is sent until the next poll or finish, and even a failed start is reported from poll, so
// `done` never runs inside this call.
void HttpClient::get(const HttpRequest& request, NodeRef<> owner, Callback done) {
    m_pTransfers->list.emplace_back(m_pTransfers->multi, request, std::move(owner), std::move(done));
}

// A redirect is not followed: it would turn the post into a plain request, whose answer says nothing about the file.
HttpResponse HttpClient::upload(const HttpRequest& request, const FormFile& file) {
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(nullptr, curl_mime_free);  // outlives the handle
    Exchange exchange(request);
    form.reset(curl_mime_init(exchange.handle()));
    curl_mimepart* part = curl_mime_addpart(form.get());
    curl_mime_name(part, file.name.c_str());
    curl_mime_type(part, file.contentType.c_str());
    const CURLcode attached = curl_mime_filedata(part, file.path.c_str());
    exchange.set(CURLOPT_MIMEPOST, form.get());
    // If the file could not be attached, nothing is sent, and that error takes the same path as a
    // failed transfer.
    exchange.finish(attached == CURLE_OK ? curl_easy_perform(exchange.handle()) : attached);
    return exchange.response();
}

void HttpClient::poll() {
    if (m_pTransfers->list.empty()) return;
    m_pTransfers->advance();
    // Finished transfers are out of the list before any callback runs, so a callback may call
    // get() without disturbing this loop.
    for (const Transfer& transfer : m_pTransfers->takeOver()) transfer.deliver();
}

// Waits in slices of at most 100 ms until each download is over or has stalled. Callbacks are left
// to the next poll.
void HttpClient::finish() {
    while (std::ranges::any_of(m_pTransfers->list, &Transfer::isWorthWaitingFor)) {
        curl_multi_poll(m_pTransfers->multi, nullptr, 0, kLongestWaitMs, nullptr);
        m_pTransfers->advance();
    }
}

}  // namespace engine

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

/// One download. It is a member of the multi handle for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, NodeRef<> owner, HttpClient::Callback done)
        : m_pMulti(multi), m_request(std::move(request)), m_owner(std::move(owner)), m_done(std::move(done)) {
        set(CURLOPT_URL, m_request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_request.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.totalTimeout.count()));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(m_pMulti, m_pEasy) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    ~Transfer() {
        curl_multi_remove_handle(m_pMulti, m_pEasy);
        curl_easy_cleanup(m_pEasy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool uses(const CURL* easy) const { return easy == m_pEasy; }
    bool isOver() const { return m_bFinished || !m_owner; }

    void finish(CURLcode result) {
        m_bFinished = true;
        curl_easy_getinfo(m_pEasy, CURLINFO_RESPONSE_CODE, &m_response.status);
        m_response.succeeded = result == CURLE_OK && m_response.status / 100 == 2;
        if (m_response.succeeded) return;
        m_response.body.clear();
        m_response.error =
            result == CURLE_OK ? fmt::format("status {}", m_response.status) : curl_easy_strerror(result);
        log("download \"{}\" failed: {}", m_request.tag, m_response.error);
    }

    void deliver() const {
        if (m_owner) m_done(m_response);
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(m_pEasy, option, value); }

    /// Taking less than it is given ends the transfer with an error.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        if (self.m_response.body.size() + size > self.m_request.maxBodySize) return 0;
        self.m_response.body.append(data, size);
        return size;
    }

    CURLM* m_pMulti;
    CURL* m_pEasy = curl_easy_init();
    HttpRequest m_request;
    NodeRef<> m_owner;
    HttpClient::Callback m_done;
    HttpResponse m_response;
    bool m_bFinished = false;
};

}  // namespace

struct HttpClient::Transfers {
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers() {
        list.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            for (Transfer& transfer : list) {
                if (transfer.uses(message->easy_handle)) transfer.finish(message->data.result);
            }
        }
    }

    std::list<Transfer> takeOver() {
        std::list<Transfer> over;
        for (auto next = list.begin(); next != list.end();) {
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

void HttpClient::get(const HttpRequest& request, NodeRef<> owner, Callback done) {
    m_pTransfers->list.emplace_back(m_pTransfers->multi, request, std::move(owner), std::move(done));
}

void HttpClient::poll() {
    if (m_pTransfers->list.empty()) return;
    m_pTransfers->advance();
    for (const Transfer& transfer : m_pTransfers->takeOver()) transfer.deliver();
}

void HttpClient::finish() {
    while (!std::ranges::all_of(m_pTransfers->list, &Transfer::isOver)) {
        curl_multi_poll(m_pTransfers->multi, nullptr, 0, kLongestWaitMs, nullptr);
        m_pTransfers->advance();
    }
}

}  // namespace engine

#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/fault.h"
#include "engine/core/per_run.h"

namespace throng::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kReadBytes = 256 * 1024;  // Per read; with one poll a frame, the default would throttle a picture.
constexpr int kWaitSliceMilliseconds = 50;

template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};

/// The host of an http or https address; none for anything else.
std::optional<std::string> WebHost(const std::string& address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) return std::nullopt;
    const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(url.get(), which, &text, 0);
        const std::unique_ptr<char, Releaser<curl_free>> owned(text);
        return std::string(text ? text : "");
    };
    if (const std::string scheme = part(CURLUPART_SCHEME); scheme != "http" && scheme != "https") return std::nullopt;
    return part(CURLUPART_HOST);
}

class Transfer {
public:
    Transfer(CURLM* multi, Request wanted, Callback<const Response&> done)
        : multi(multi), request(std::move(wanted)), done(std::move(done)) {
        const auto host = WebHost(request.address);
        if (!host) {
            response.error = request.address.empty() ? "no address is set" : "not an http or https address";
            return;
        }
        easy.reset(curl_easy_init());
        Configure(*host == "localhost" || *host == "127.0.0.1" || *host == "[::1]");
        if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) End(CURLE_FAILED_INIT);
    }
    ~Transfer() { Close(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool HasEnded() const { return !easy; }
    void Deliver() const { done(response); }

    void End(CURLcode result) {
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            if (!response.Succeeded()) response.error = fmt::format("HTTP status {}", status);
        } else {
            response.body.clear();
            response.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
        }
        Close();
    }

private:
    void Configure(bool loopback) {
        const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, request.address.c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
        set(CURLOPT_BUFFERSIZE, kReadBytes);
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
        if (loopback) set(CURLOPT_PROXY, "");

        for (const auto& [name, value] : request.headers)
            AddHeader(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        if (request.body) {
            set(CURLOPT_POSTFIELDS, request.body->data());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            AddHeader("Expect:");
            if (request.chunked) AddHeader("Transfer-Encoding: chunked");
        }
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + count > transfer.request.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.response.body.append(bytes, count);
        return count;
    }

    void Close() {
        if (easy) curl_multi_remove_handle(multi, easy.get());
        easy.reset();
    }

    CURLM* multi;
    Request request;
    Callback<const Response&> done;
    Response response;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy;
};

struct Client {
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi;  ///< Made for the first request.
    std::vector<std::unique_ptr<Transfer>> transfers;

    /// Does what can be done without waiting; true while a transfer is still under way.
    bool Advance() const {
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->End(message->data.result);
        }
        return running > 0;
    }
};

}  // namespace

void Send(Request request, Callback<const Response&> done) {
    Client& client = PerRun<Client>();
    if (!client.multi) client.multi.reset(curl_multi_init());
    client.transfers.push_back(std::make_unique<Transfer>(client.multi.get(), std::move(request), std::move(done)));
}

bool IsWebAddress(std::string_view address) {
    return WebHost(std::string(address)).has_value();
}

std::string Escape(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, Releaser<curl_free>> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped.get();
}

void Poll() {
    Client& client = PerRun<Client>();
    if (client.transfers.empty()) return;
    client.Advance();
    std::vector<std::unique_ptr<Transfer>> ended;  // Apart from the list, which a callback may add to.
    for (auto& transfer : client.transfers) {
        if (transfer->HasEnded()) ended.push_back(std::move(transfer));
    }
    std::erase(client.transfers, nullptr);
    for (const auto& transfer : ended) Guarded([&] { transfer->Deliver(); });
}

void WaitForAll() {
    const Client& client = PerRun<Client>();
    if (client.transfers.empty()) return;
    while (client.Advance()) curl_multi_poll(client.multi.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
}

}  // namespace throng::http

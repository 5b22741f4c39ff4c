#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include <strings.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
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

/// Where an http or https address points: its scheme, host and port, with the scheme's own port filled in.
struct Origin {
    std::string scheme, host, port;
    bool operator==(const Origin&) const = default;
};

/// The origin of `address`, read on its own or, when it is relative, against `base`; none unless http or https.
std::optional<Origin> OriginOf(const std::string& address, const std::string& base = {}) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) return std::nullopt;
    const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> url(curl_url());
    if (!base.empty() && curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto part = [&](CURLUPart which, unsigned flags = 0) {
        char* text = nullptr;
        curl_url_get(url.get(), which, &text, flags);
        const std::unique_ptr<char, Releaser<curl_free>> owned(text);
        return std::string(text ? text : "");
    };
    Origin origin{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    std::ranges::transform(origin.scheme, origin.scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::transform(origin.host, origin.host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    return origin;
}

std::optional<std::string> WebHost(const std::string& address) {
    const auto origin = OriginOf(address);
    return origin ? std::optional(origin->host) : std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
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
        if (refusedRedirect) {
            response.body.clear();
            response.error = "redirected elsewhere, which was not followed";
        } else if (result == CURLE_OK) {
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
        set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        set(CURLOPT_HEADERDATA, this);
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

    /// Every redirect is read here before it is followed. A secret must never leave the origin that it was set up for,
    /// and nothing may drop from https to http, so a redirect is followed only to the request's own scheme, host and
    /// port when the request carries headers or a body of its own, and a plain GET only never from https to http.
    static size_t ReceiveHeader(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            const auto space = line.find(' ');
            transfer.redirecting = space != line.npos && line.substr(space + 1).starts_with('3');
        } else if (transfer.redirecting && line.size() > 9 && strncasecmp(line.data(), "location:", 9) == 0) {
            if (!transfer.MayFollow(std::string(Trimmed(line.substr(9))))) {
                transfer.refusedRedirect = true;
                return 0;  // Ends the transfer before the next hop is asked.
            }
        }
        return count;
    }

    bool MayFollow(const std::string& location) const {
        char* current = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &current);
        const auto from = OriginOf(current ? current : request.address);
        const auto to = OriginOf(location, current ? current : request.address);
        if (!from) return false;
        const bool plain = request.headers.empty() && !request.body;
        const bool follows = to && (plain ? !(from->scheme == "https" && to->scheme == "http") : *to == *from);
        if (!follows) {
            // The addresses may hold a key; their hosts do not.
            log::Warn("A redirect from {}://{} to {} was not followed: {}", from->scheme, from->host,
                      to ? fmt::format("{}://{}:{}", to->scheme, to->host, to->port) : "an address that is not http",
                      plain ? "it leaves https" : "what the request carries is for its own host alone");
        }
        return follows;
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
    bool redirecting = false;      ///< The answer whose headers are being read is a redirect.
    bool refusedRedirect = false;  ///< It pointed where this request may not go.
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

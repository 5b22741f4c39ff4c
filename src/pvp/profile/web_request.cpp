#include "pvp/profile/web_request.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "platform/leaderboard.h"
#include "pvp/record/user_multiplayer_data.h"

namespace throng::WebRequest {
namespace {

constexpr float kTimeout = 5;

// An empty callback is skipped, because calling an empty std::function throws.
void Answer(const http::Response& response, const std::string& url, const Done& onError, const Done& onSuccess) {
    if (!response.Answered()) {
        log::Warn("{} : {}", url, response.error);
        if (onError) onError(response.error);
        return;
    }
    log::Info("Response: {}", log::Quoted(response.body));
    if (onSuccess) onSuccess(response.body);
}

/// The stand-in answers on a later frame, as a server would.
Routine AnswerLater(std::function<std::string()> answer, Done onSuccess) {
    co_await RealSeconds(0);
    http::Response response;
    response.status = 200;
    // Computed after the wait, so the ranking uses the device's ID as it is at that moment, not as
    // it was when asked.
    response.body = answer();
    Answer(response, {}, {}, onSuccess);
}

void Exchange(Component& host, http::Request request, Done onError, Done onSuccess) {
    // Copied first, since the request is moved away below and the log line in Answer still needs
    // the address.
    const std::string url = request.address;
    http::Send(std::move(request),
               {host, [url, onError = std::move(onError), onSuccess = std::move(onSuccess)](
                          const http::Response& response) { Answer(response, url, onError, onSuccess); }});
}

}  // namespace

void SendData(Component& host, const std::string& url, const std::string& data, Done onError, Done onSuccess) {
    if (url.empty()) {
        // `data` is captured by copy: the caller's string may be gone when the routine resumes.
        host.StartRoutine(AnswerLater([data] { return leaderboard::AnswerUpload(data); }, std::move(onSuccess)));
        return;
    }
    http::Request request;
    request.address = url;
    request.headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}};
    request.body = data;
    request.timeout = kTimeout;
    Exchange(host, std::move(request), std::move(onError), std::move(onSuccess));
}

void SendRequest(Component& host, const std::string& url, Done onError, Done onSuccess) {
    if (url.empty()) {
        host.StartRoutine(
            AnswerLater([] { return leaderboard::AnswerRanking(UserMultiplayerData::ID()); }, std::move(onSuccess)));
        return;
    }
    http::Request request;
    request.address = url;
    request.timeout = kTimeout;
    Exchange(host, std::move(request), std::move(onError), std::move(onSuccess));
}

}  // namespace throng::WebRequest

/*
 * Runs an HTTP server on a free loopback port in a thread of its own, records each GET or POST and
 * gives the answer set for its path, or a 404. Requests are handled on the server's threads while
 * a test calls Serve and Visits, so one mutex guards both maps.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace throng::test {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<Visit>> visits;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock guard(mutex);
        // Recorded before the answer, so a request that hangs is already visible to Visits.
        visits[request.path].push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        const auto found = answers.find(request.path);
        // A copy, because the wait below releases the mutex and Serve may replace the entry
        // meanwhile.
        const Answer answer = found == answers.end() ? Answer{"Page not found", 404} : found->second;
        if (answer.hangs) stopped.wait(guard, [this] { return stopping; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto handle = [this](const auto& request, auto& response) { state->Handle(request, response); };
    state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex so that a handler about to wait can't miss it. Hanging handlers must
        // be let go before the join, which would otherwise never return.
        const std::lock_guard guard(state->mutex);
        state->stopping = true;
    }
    state->stopped.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard guard(state->mutex);
    state->answers[path] = std::move(answer);
}

std::vector<LoopbackServer::Visit> LoopbackServer::Visits(const std::string& path) const {
    const std::lock_guard guard(state->mutex);
    // Returned as a copy made under the lock; a path that was not visited gives an empty list.
    return state->visits[path];
}

}  // namespace throng::test

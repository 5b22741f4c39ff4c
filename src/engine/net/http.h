// Asynchronous HTTP. The engine moves the transfers on once a frame and hands each answer to its callback there, never
// inside Send. Only http and https are spoken, after a redirect too. A request with headers or a body follows a
// redirect only to its own scheme, host and port, and none follows one from https to http; one that is not followed is
// said in the log and counts as no answer. Quitting drops what is under way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/callback.h"

namespace throng::http {

struct Request {
    std::string address;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;  ///< With one the request is a POST, without a GET.
    bool chunked = false;
    float timeout = 5;             ///< Seconds of real time for the whole exchange.
    size_t maxBytes = 512 * 1024;  ///< A longer answer counts as none.
};

struct Response {
    int status = 0;  ///< 0 when no whole answer came: no connection, a time-out, a refused address, too long a body.
    std::string body;
    std::string error;  ///< Empty when Succeeded. It never quotes the address, which may hold a key.

    bool Answered() const { return status != 0; }
    bool Succeeded() const { return Answered() && status < 400; }
};

/// The request goes out even if `done` is empty or loses its owner meanwhile.
void Send(Request request, Callback<const Response&> done = {});

/// A well-formed http or https address.
bool IsWebAddress(std::string_view address);
/// `text` made fit for a query value or a path segment.
std::string Escape(std::string_view text);

/// For the engine, once a frame: moves the transfers on and delivers the finished ones in the order they were sent.
void Poll();
/// For the playtest driver: blocks until every request under way has ended. The next Poll delivers them.
void WaitForAll();

}  // namespace throng::http

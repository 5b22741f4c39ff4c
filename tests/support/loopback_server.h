// A real HTTP server on 127.0.0.1 that records what it is asked and answers as the test tells it to.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace throng::test {

class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;  ///< For a redirect.
        bool hangs = false;    ///< Says nothing for as long as the server lives.
    };
    struct Visit {
        std::string method;
        std::string target;  ///< The path with its query, as sent.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    std::string Address() const;
    /// An address at which nothing listens.
    static std::string DeadAddress() { return "http://127.0.0.1:1"; }

    /// For GET and POST alike. Any other path is answered 404.
    void Serve(const std::string& path, Answer answer);
    /// The requests for `path` so far, oldest first.
    std::vector<Visit> Visits(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace throng::test

// The log. The window's program writes it to standard error; the playtest driver and the tests read it through a sink.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace throng::log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Safe from any thread.
void Write(Level level, std::string_view line);
/// Sends every line to `sink` in place of standard error; an empty sink undoes that.
void SetSink(Sink sink);

/// Text from outside (a server's answer) made fit for one log line: every byte that is not printable ASCII is written
/// as an escape (\n, \x1b), so that no newline splits the line and no terminal escape reaches a console, and what lies
/// past the first `most` bytes is left out, with the whole length said.
std::string Quoted(std::string_view text, size_t most = 200);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace throng::log

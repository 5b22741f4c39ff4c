/*
 * Passes log lines one at a time, under a lock, to the sink if one is set and otherwise to a
 * console logger on standard error. Quoted stands apart and prepares foreign text for such a line.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace throng::log {
namespace {

std::mutex guard;
Sink redirect;

spdlog::logger MakeConsole() {
    // The single-threaded sink is enough, because Write holds the lock round every use of the
    // logger.
    spdlog::logger console("throng", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%L%$ %v");
    return console;
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(guard);
    // The sink runs with the lock held, so it must not write to the log or call SetSink itself.
    if (redirect) return redirect(level, line);
    static spdlog::logger console = MakeConsole();
    // Indexed by the value of Level, so the order must follow the enum.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(kLevels[static_cast<size_t>(level)], line);
}

std::string Quoted(std::string_view text, size_t most) {
    std::string quoted;
    for (const unsigned char c : text.substr(0, most)) {
        switch (c) {
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            case '\\': quoted += "\\\\"; break;
            default:
                if (c >= ' ' && c < 0x7f) {
                    quoted += static_cast<char>(c);
                } else {
                    quoted += fmt::format("\\x{:02x}", c);
                }
        }
    }
    // `most` limits the bytes read, not the length written: 200 newlines become 400 characters.
    if (text.size() > most) quoted += fmt::format("... ({} bytes)", text.size());
    return quoted;
}

void SetSink(Sink sink) {
    const std::lock_guard lock(guard);
    redirect = std::move(sink);
}

}  // namespace throng::log

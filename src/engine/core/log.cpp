#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace throng::log {
namespace {

std::mutex guard;
Sink redirect;

spdlog::logger MakeConsole() {
    spdlog::logger console("throng", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%L%$ %v");
    return console;
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(guard);
    if (redirect) return redirect(level, line);
    static spdlog::logger console = MakeConsole();
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(kLevels[static_cast<size_t>(level)], line);
}

void SetSink(Sink sink) {
    const std::lock_guard lock(guard);
    redirect = std::move(sink);
}

}  // namespace throng::log

#include "platform/analytics.h"

#include <map>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/routine.h"
#include "platform/device.h"

namespace throng {
namespace {

std::string Describe(const analytics::Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        text += fmt::format(" {}=", key);
        if (const auto* words = std::get_if<std::string>(&value)) {
            text += *words;
        } else {
            text += fmt::format("{}", std::get<double>(value));
        }
    }
    return text;
}

/// The stand-in's worker threads; joined when the run ends.
struct Workers {
    std::vector<std::jthread> threads;
};

/// Owns the stand-in's answers for the run.
struct RemoteValues : Object {
    std::map<std::string, bool> defaults;
    analytics::FetchStatus status = analytics::FetchStatus::Pending;
};

}  // namespace

void analytics::CheckDependencies(std::function<void(Dependencies)> done) {
    // The continuation is the caller's: it runs on a worker thread, which it must be ready for. The run waits for the
    // thread as it ends, so that nothing it calls can outlive the game or the process.
    PerRun<Workers>().threads.emplace_back([done = std::move(done)] { done(Dependencies::Available); });
}

void analytics::SetCollectionEnabled(bool on) {
    log::Info("Analytics stand-in: collection {}", on ? "on" : "off");
}

void analytics::LogEvent(const std::string& name, const Parameters& parameters) {
    log::Info("Analytics stand-in: event {}{}", name, Describe(parameters));
}

void analytics::SetDefaults(std::vector<std::pair<std::string, bool>> defaults, Action done) {
    for (auto& [key, value] : defaults) PerRun<RemoteValues>().defaults[key] = value;
    CallLater(0, std::move(done), Clock::Real);
}

void analytics::Fetch(int /*cacheExpirySeconds*/, Callback<bool> done) {
    // Nothing is fetched from anywhere: the stand-in succeeds with the defaults.
    PerRun<RemoteValues>().status = FetchStatus::Success;
    CallLater(0, Action(PerRun<RemoteValues>(), [done] { done(true); }), Clock::Real);
}

void analytics::Activate(Action done) {
    CallLater(0, std::move(done), Clock::Real);
}

analytics::FetchStatus analytics::LastFetchStatus() {
    return PerRun<RemoteValues>().status;
}

analytics::FetchFailure analytics::LastFetchFailure() {
    return FetchFailure::None;
}

std::string analytics::ThrottledUntil() {
    return "";
}

bool analytics::ReadBool(const std::string& key) {
    const auto& defaults = PerRun<RemoteValues>().defaults;
    const auto found = defaults.find(key);
    return found != defaults.end() && found->second;
}

void attribution::LogEvent(const std::string& name) {
    log::Info("Attribution stand-in: event {}", name);
}

void attribution::LogAdRevenue(const std::string& network, Mediation mediation, double revenue,
                               const std::string& currency) {
    log::Info("Attribution stand-in: ad revenue {} via {} {} {}", network,
              mediation == Mediation::Max ? "MAX" : "ADMOB", revenue, currency);
}

std::string attribution::DeviceId() {
    return device::UniqueId();
}

}  // namespace throng

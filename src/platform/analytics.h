// The analytics and attribution services, and their stand-ins, which write what they are told to the log.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/callback.h"

namespace throng::analytics {

using Value = std::variant<std::string, double>;
using Parameters = std::vector<std::pair<std::string, Value>>;

enum class Dependencies { Available, Missing };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Error, Throttled };

/// Answers on a worker thread, as the real service does: whatever the continuation touches must be safe for that.
void CheckDependencies(std::function<void(Dependencies)> done);
void SetCollectionEnabled(bool on);
void LogEvent(const std::string& name, const Parameters& parameters = {});

// Remote values. Each continuation comes on the main thread, on a later frame.
void SetDefaults(std::vector<std::pair<std::string, bool>> defaults, Action done);
void Fetch(int cacheExpirySeconds, Callback<bool> done);  ///< The flag: the fetch completed without error.
void Activate(Action done);
FetchStatus LastFetchStatus();
FetchFailure LastFetchFailure();
std::string ThrottledUntil();
bool ReadBool(const std::string& key);

}  // namespace throng::analytics

namespace throng::attribution {

enum class Mediation { Max, Admob };

void LogEvent(const std::string& name);
void LogAdRevenue(const std::string& network, Mediation mediation, double revenue, const std::string& currency);
std::string DeviceId();

}  // namespace throng::attribution

/*
 * Answers questions about the device: its id, memory, network, locale and time zone. Most answers
 * come from the system, through SDL, environment variables, network interfaces and /proc. Simulate
 * and InjectNetwork store replacements for the run, which the functions look up at each call, so a
 * simulated run does not depend on the machine for the answers they cover. The id is the one
 * answer that is also kept in the preferences.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/version.h"
#include "engine/storage/prefs.h"
#include "platform/settings.h"

namespace throng::device {
namespace {

constexpr std::string_view kIdKey = "device_id";
constexpr size_t kIdDigits = 32;

struct Simulation {
    uint64_t seed;
    int memoryMegabytes;
};

// An empty field means that nothing was injected and the next source is asked.
struct Injected {
    std::optional<Simulation> simulation;
    std::optional<Reachability> network;
};

const std::optional<Simulation>& Simulated() {
    return PerRun<Injected>().simulation;
}

template <class Source>
std::string DrawId(Source&& source) {
    // Each draw adds exactly eight digits, zeros included, so four draws make the 32 that UniqueId
    // checks for. The cast keeps the low 32 bits of a wider source.
    std::string id;
    while (id.size() < kIdDigits) id += fmt::format("{:08x}", static_cast<uint32_t>(source()));
    return id;
}

Reachability FromInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    // Frees the whole list on every way out; `entry` below only walks it.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    auto best = Reachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool live = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (!live || (family != AF_INET && family != AF_INET6)) continue;
        const std::string_view name = entry->ifa_name;
        const bool modem = name.starts_with("ww") || name.starts_with("rmnet");
        // With several live interfaces the greatest Reachability value wins, whatever their order
        // in the list.
        best = std::max(best, modem ? Reachability::ViaCarrierData : Reachability::ViaLocalNetwork);
    }
    return best;
}

/// As in "pt_BR"; empty for the plain C locale.
std::string LocaleName() {
    if (Simulated()) return "en_US";
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // The first variable that is set and not empty decides, even if it names the C locale:
        // LC_ALL=C hides LANG=pt_BR. "pt_BR.UTF-8" is cut to "pt_BR", and "C.UTF-8" counts as C.
        const std::string_view whole = value;
        const std::string name(whole.substr(0, whole.find_first_of(".@")));
        return name == "C" || name == "POSIX" ? "" : name;
    }
    return "";
}

bool HasScheme(std::string_view address) {
    const size_t end = address.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "0123456789+-.");
    // The first character that cannot belong to a scheme must be the colon: "mailto:x" passes,
    // "shop/page" stops at the slash. An empty address gives npos, so `address[0]` is not reached.
    return end != std::string_view::npos && address[end] == ':' && std::isalpha(static_cast<uint8_t>(address[0]));
}

/// A line of /proc/self/status, in megabytes.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon test keeps a key from matching a longer one that begins with it.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            // strtod skips the blanks and stops before the unit: "204800 kB" gives 200.
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024;
        }
    }
    return 0;
}

}  // namespace

std::string UniqueId() {
    std::string id = prefs::GetString(kIdKey);
    // A missing or malformed id falls through and is replaced by a new one, which is saved for
    // later calls.
    if (id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    id = Simulated() ? DrawId(std::mt19937_64(Simulated()->seed)) : DrawId(std::random_device());
    prefs::SetString(kIdKey, id);
    return id;
}

double SecondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The program's name, in brackets, may hold spaces; the start time is the 22nd field, the 20th after it.
    std::istringstream fields(line.substr(std::min(line.rfind(')') + 2, line.size())));
    std::string field;
    // The text now starts at field 3, so the last of these reads leaves field 22.
    for (int i = 3; i <= 22; ++i) fields >> field;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    // The start time counts clock ticks since boot. At 100 ticks a second, an uptime of 500 s and
    // a start at 49,000 give 10 s.
    return uptime - std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM");
}

int MemoryMegabytes() {
    return Simulated() ? Simulated()->memoryMegabytes : SDL_GetSystemRAM();
}

Reachability Network() {
    // An injected state beats the settings, and the settings beat both the simulation's fixed
    // answer and the real interfaces.
    if (const auto injected = PerRun<Injected>().network) return *injected;
    if (const auto configured = CurrentSettings().reachability) return *configured;
    return Simulated() ? Reachability::ViaLocalNetwork : FromInterfaces();
}

std::string Region() {
    const std::string name = LocaleName();
    const size_t separator = name.find('_');
    // "pt_BR" gives "BR"; a name without a region, or no name, gives "ZZ".
    return separator == std::string::npos ? "ZZ" : name.substr(separator + 1);
}

std::string Language() {
    const std::string name = LocaleName();
    return name.empty() ? "en" : name.substr(0, name.find('_'));
}

std::string TimeZoneName() {
    if (Simulated()) return "UTC";
    // Fills `tzname`, whose first entry is the zone's name for standard time, also in summer.
    tzset();
    return tzname[0];
}

std::string AppId() {
    return CurrentSettings().appId;
}

std::string AppVersion() {
    return std::string(Version());
}

void OpenAddress(std::string_view address) {
    if (!HasScheme(address)) {
        log::Info("Nothing to open: {}", address.empty() ? "no address is set" : "the address has no scheme");
        return;
    }
    log::Info("Open address: {}", address);
    // A simulated run only logs the address. The copy gives SDL the terminating null that a
    // string_view need not have.
    if (!Simulated() && SDL_OpenURL(std::string(address).c_str()) != 0)
        log::Warn("It did not open: {}", SDL_GetError());
}

void Simulate(uint64_t seed, int memoryMegabytes) {
    // Has to come before the first UniqueId to affect the id: a valid stored one is returned
    // whatever the seed.
    PerRun<Injected>().simulation = {seed, memoryMegabytes};
}

void InjectNetwork(Reachability reachability) {
    PerRun<Injected>().network = reachability;
}

}  // namespace throng::device

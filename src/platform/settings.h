// Every address, key and identifier of the outside services, from one JSON file that settings.example.json documents.
// With no file the defaults below hold, and the game sends nothing anywhere.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device.h"

namespace throng {

enum class AdFormat { Rewarded, Interstitial, AppOpen, Banner, Rectangle };

/// As the settings file and the log spell it.
std::string_view NameOf(AdFormat format);

struct Settings {
    std::string appId = "games.throng.app";
    std::optional<device::Reachability> reachability;

    /// A server's `address` is its base, with no closing slash. Empty means there is no such server.
    struct Logger {
        std::string address;
        std::string apiKey;
        bool operator==(const Logger&) const = default;
    } logger;
    struct Api {
        std::string address;
        std::string accessKey;
        bool development = false;
        bool operator==(const Api&) const = default;
    } api;
    struct MoreGames {
        std::string address;
        bool operator==(const MoreGames&) const = default;
    } moreGames;

    /// Whole addresses. Empty means answered on this machine.
    struct Leaderboard {
        std::string profile;
        std::string ranking;  ///< "{0}" in it stands for the device's identifier.
        bool operator==(const Leaderboard&) const = default;
    } leaderboard;

    struct Links {
        std::string storeDetails;  ///< The application's identifier is appended.
        std::string developerPage;
        std::string groupApp;
        std::string groupWeb;
        bool operator==(const Links&) const = default;
    } links;

    struct Mediation {
        std::set<AdFormat> fill{AdFormat::Rewarded};
        std::string sdkKey;
        std::string rewardedUnit = "0000000000000001";
        std::string interstitialUnit = "0000000000000002";
        std::string appOpenUnit = "0000000000000003";
        std::string bannerUnit = "0000000000000004";
        std::string rectangleUnit = "0000000000000005";
        bool operator==(const Mediation&) const = default;
    } mediation;
    struct SecondNetwork {
        std::set<AdFormat> fill;
        /// Tiers 1 to 3. An empty unit never fills.
        std::vector<std::string> appOpenUnits{"test/11", "test/12", "test/13"};
        std::vector<std::string> interstitialUnits{"test/21", "test/22", "test/23"};
        std::vector<std::string> testDevices;
        bool operator==(const SecondNetwork&) const = default;
    } secondNetwork;

    /// The test store's catalogue: the price text of each product.
    std::map<std::string, std::string, std::less<>> prices{
        {"vr5m_gempack1", "$0.99"}, {"vr5m_gempack2", "$2.99"}, {"vr5m_pvppack1", "$0.99"}, {"vr5m_pvppack2", "$2.99"}};

    bool operator==(const Settings&) const = default;
};

/// This run's settings. Only the loaders and the tests write to them, before the game starts.
Settings& CurrentSettings();

/// Throws a std::runtime_error with one line that names the fault and never quotes a value.
void LoadSettings(const std::filesystem::path& file);
/// Loads $XDG_CONFIG_HOME/throng/settings.json if there is one.
void LoadUserSettings();

}  // namespace throng

/*
 * Turns the JSON settings file into a Settings value and refuses unknown keys, comments aside.
 * LoadUserSettings finds the file, ParseFile reads it under a size limit, and Read starts from the
 * defaults and walks the document through nested Section objects. Each Section remembers the keys
 * it was asked for, so that leftovers such as misspellings can be refused. Faults travel as
 * runtime errors up to LoadSettings, which adds the file's name; the run's settings are replaced
 * just when the whole file has been read.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/per_run.h"
#include "engine/net/http.h"

namespace throng {
namespace {

using Json = nlohmann::json;
using Names = std::span<const std::string_view>;

// In the order of AdFormat, as NameOf and Formats convert between place and value: "appOpen" is at
// 2, and so is AdFormat::AppOpen.
constexpr std::array<std::string_view, 5> kFormats{"rewarded", "interstitial", "appOpen", "banner", "rectangle"};
// The first three follow device::Reachability and are cast to it, so "carrier", at 1, gives
// ViaCarrierData; "auto" has no counterpart there and must stay last.
constexpr std::array<std::string_view, 4> kReachabilities{"none", "carrier", "local", "auto"};
constexpr std::array<std::string_view, 2> kEnvironments{"RELEASED", "DEV"};
constexpr size_t kTiers = 3;
constexpr size_t kLargestFile = 1024 * 1024;

/// One object of the file. Each read leaves its field alone when the key is absent.
class Section {
public:
    /// Runs `read` on the object, then refuses any key that it did not ask for. A key that begins "//" is a comment.
    template <class Read>
    static void Visit(const Json& object, const std::string& place, Read read) {
        Section section(object, place);
        read(section);
        // Must follow read, which fills asked. With a key "fil" in the mediation group, the error
        // names "mediation.fil".
        for (const auto& [key, value] : object.items()) {
            if (!key.starts_with("//") && !section.asked.contains(key)) section.Refuse(key, "is not a setting");
        }
    }

    template <class Read>
    void Group(const std::string& key, Read read) {
        const Json* value = Find(key);
        if (!value) return;
        // Refuse throws, so the lines after a check can rely on its having passed.
        if (!value->is_object()) Refuse(key, "must be an object");
        Visit(*value, place + key + ".", read);
    }

    void Text(const std::string& key, std::string& field) {
        if (const Json* value = Find(key)) field = TextOf(key, *value);
    }

    void Address(const std::string& key, std::string& field) {
        Text(key, field);
        // Runs even when the key is absent, so a default must pass as well; an empty one does.
        if (!field.empty() && !http::IsWebAddress(field)) Refuse(key, "must be an http or https address, or empty");
    }

    void BaseAddress(const std::string& key, std::string& field) {
        Address(key, field);
        while (field.ends_with('/')) field.pop_back();
    }

    void Texts(const std::string& key, std::vector<std::string>& field) {
        const Json* list = Find(key);
        if (!list) return;
        if (!list->is_array()) Refuse(key, "must be a list");
        // The file's list replaces the default one and is not added to it.
        field.clear();
        for (const Json& item : *list) field.push_back(TextOf(key, item));
    }

    void Tiers(const std::string& key, std::vector<std::string>& field) {
        Texts(key, field);
        // Counts the default list when the key is absent. Empty texts count too, so one tier can
        // be switched off with "".
        if (field.size() != kTiers) Refuse(key, "must list three units");
    }

    void Formats(const std::string& key, std::set<AdFormat>& field) {
        // Without this check an absent key would give no names and wipe the default fill; an empty
        // list in the file does clear it.
        if (!Find(key)) return;
        std::vector<std::string> names;
        Texts(key, names);
        field.clear();
        for (const std::string& name : names) field.insert(static_cast<AdFormat>(IndexOf(key, name, kFormats)));
    }

    /// The value's place among `names`.
    size_t Choice(const std::string& key, Names names, std::string fallback) {
        // The fallback passes through the same lookup, so it must be one of the names.
        Text(key, fallback);
        return IndexOf(key, fallback, names);
    }

private:
    Section(const Json& object, std::string place) : object(object), place(std::move(place)) {}

    const Json* Find(const std::string& key) {
        asked.insert(key);
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    std::string TextOf(const std::string& key, const Json& value) const {
        if (!value.is_string()) Refuse(key, "must be text");
        std::string text = value;
        // Where char is signed, the bytes of accented letters are negative and would fall below
        // the space, so they are compared unsigned; what is refused is codes below 32, such as tab
        // and newline.
        if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) Refuse(key, "must be one plain line");
        return text;
    }

    size_t IndexOf(const std::string& key, std::string_view name, Names names) const {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) Refuse(key, fmt::format("takes only: {}", fmt::join(names, ", ")));
        return found - names.begin();
    }

    [[noreturn]] void Refuse(const std::string& key, std::string_view rule) const {
        // Dumping the name as JSON escapes a newline or quote in a key, which keeps the message on
        // one line.
        throw std::runtime_error(fmt::format("{} {}", Json(place + key).dump(), rule));
    }

    const Json& object;
    std::string place;
    std::set<std::string> asked;
};

void ReadServers(Section& root, Settings& settings) {
    root.Group("logger", [&](Section& section) {
        section.BaseAddress("address", settings.logger.address);
        section.Text("apiKey", settings.logger.apiKey);
    });
    root.Group("api", [&](Section& section) {
        section.BaseAddress("address", settings.api.address);
        section.Text("accessKey", settings.api.accessKey);
        // RELEASED is at 0, so DEV, at 1, is what turns development on.
        settings.api.development = section.Choice("environment", kEnvironments, "RELEASED") != 0;
    });
    root.Group("moreGames", [&](Section& section) { section.BaseAddress("address", settings.moreGames.address); });
    root.Group("leaderboard", [&](Section& section) {
        section.Address("profile", settings.leaderboard.profile);
        section.Address("ranking", settings.leaderboard.ranking);
    });
    root.Group("links", [&](Section& section) {
        // Read as plain text, so these may use schemes other than http and https.
        section.Text("storeDetails", settings.links.storeDetails);
        section.Text("developerPage", settings.links.developerPage);
        section.Text("groupApp", settings.links.groupApp);
        section.Text("groupWeb", settings.links.groupWeb);
    });
}

void ReadStandIns(Section& root, Settings& settings) {
    root.Group("mediation", [&](Section& section) {
        section.Formats("fill", settings.mediation.fill);
        section.Text("sdkKey", settings.mediation.sdkKey);
        section.Text("rewardedUnit", settings.mediation.rewardedUnit);
        section.Text("interstitialUnit", settings.mediation.interstitialUnit);
        section.Text("appOpenUnit", settings.mediation.appOpenUnit);
        section.Text("bannerUnit", settings.mediation.bannerUnit);
        section.Text("rectangleUnit", settings.mediation.rectangleUnit);
    });
    root.Group("secondNetwork", [&](Section& section) {
        section.Formats("fill", settings.secondNetwork.fill);
        section.Tiers("appOpenUnits", settings.secondNetwork.appOpenUnits);
        section.Tiers("interstitialUnits", settings.secondNetwork.interstitialUnits);
        section.Texts("testDevices", settings.secondNetwork.testDevices);
    });
    root.Group("prices", [&](Section& section) {
        // Walks the products that already have a price, so the file can change a price but cannot
        // add a product: an unknown one is refused.
        for (auto& [product, price] : settings.prices) section.Text(product, price);
    });
}

Json ParseFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it needs its own test.
    if (!stream || std::filesystem::is_directory(file, error)) throw std::runtime_error("it cannot be read");
    // Read no further than the limit, whatever the file claims to be: it may be a pipe or still growing.
    std::string text(kLargestFile + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read is normal, and the count tells the real length. A file of 1048576 bytes passes;
    // one byte more fills the buffer and is refused.
    text.resize(static_cast<size_t>(stream.gcount()));
    if (text.size() > kLargestFile) throw std::runtime_error("it is larger than 1 MB");
    // The parser's own messages quote the text, which may be a key.
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& fault) {
        throw std::runtime_error(fmt::format("it is not valid JSON (at byte {})", fault.byte));
    } catch (const Json::exception&) {
        throw std::runtime_error("it is not valid JSON");
    }
}

Settings Read(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("it must hold one JSON object");
    Settings settings;
    Section::Visit(document, "", [&](Section& root) {
        root.Text("appId", settings.appId);
        const size_t reachability = root.Choice("reachability", kReachabilities, "auto");
        if (kReachabilities[reachability] != "auto") settings.reachability = device::Reachability(reachability);
        ReadServers(root, settings);
        ReadStandIns(root, settings);
    });
    return settings;
}

}  // namespace

std::string_view NameOf(AdFormat format) {
    return kFormats.at(static_cast<size_t>(format));
}

Settings& CurrentSettings() {
    return PerRun<Settings>();
}

void LoadSettings(const std::filesystem::path& file) {
    try {
        CurrentSettings() = Read(ParseFile(file));
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(fmt::format("cannot use the settings file {}: {}", file.string(), fault.what()));
    }
}

void LoadUserSettings() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. With neither variable there is nowhere to look and
    // the defaults stay.
    if (!(config && *config) && !home) return;
    const auto folder = config && *config ? std::filesystem::path(config) : std::filesystem::path(home) / ".config";
    const auto file = folder / "throng" / "settings.json";
    // An error while looking counts as no file, but a file that is there and unusable throws.
    if (std::error_code error; std::filesystem::exists(file, error)) LoadSettings(file);
}

}  // namespace throng

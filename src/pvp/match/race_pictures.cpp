#include "pvp/match/race_pictures.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "art/figures/cast.h"
#include "art/palette.h"

namespace throng::race {
namespace {

/// The index of each is what the save keeps: append, never reorder. The United States are the default.
constexpr std::array<std::string_view, 30> kCountries{"vn", "jp", "kr", "cn", "in", "id", "th", "ph", "my", "sg",
                                                      "au", "nz", "ru", "de", "fr", "gb", "it", "es", "pt", "nl",
                                                      "se", "pl", "tr", "eg", "br", "mx", "us", "ca", "ar", "za"};
static_assert(kCountries[kDefaultCountry] == "us");

const std::filesystem::path kFlagFolder = "/usr/share/iso-flags-svg/country-4x3";
const std::filesystem::path kCountryList = "/usr/share/iso-codes/json/iso_3166-1.json";

constexpr int kAvatars = 18;

}  // namespace

std::vector<Sprite> AvatarSprites() {
    // Skins' busts, each on a ground of its own.
    const std::array<Color, 6> grounds{palette::kBlue,   palette::kGold, palette::kGreen,
                                       palette::kViolet, palette::kRed,  palette::kOrange};
    std::vector<Sprite> avatars;
    avatars.reserve(kAvatars);
    for (int i = 0; i < kAvatars; ++i) avatars.push_back(cast::SkinBust(i + 1, grounds[i % grounds.size()]));
    return avatars;
}

std::vector<Sprite> FlagSprites() {
    std::vector<Sprite> flags;
    for (const auto code : kCountries) {
        const auto file = kFlagFolder / (std::string(code) + ".svg");
        flags.push_back(std::filesystem::exists(file) ? Sprite::SvgFile(file) : Sprite::Svg("icons/flag"));
    }
    return flags;
}

std::vector<std::string> CountryNames() {
    std::map<std::string, std::string, std::less<>> byCode;
    std::ifstream file(kCountryList);
    const auto list = nlohmann::json::parse(file, nullptr, false);
    if (list.is_object() && list.contains("3166-1") && list["3166-1"].is_array()) {
        for (const auto& entry : list["3166-1"]) {
            if (!entry.is_object() || !entry.contains("alpha_2")) continue;
            const char* nameKey = entry.contains("common_name") ? "common_name" : "name";
            if (!entry[nameKey].is_string() || !entry["alpha_2"].is_string()) continue;
            std::string code = entry["alpha_2"];
            for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            byCode[code] = entry[nameKey];
        }
    }
    std::vector<std::string> names;
    for (const auto code : kCountries) {
        const auto found = byCode.find(code);
        names.push_back(found != byCode.end() ? found->second : std::string(code));
    }
    return names;
}

}  // namespace throng::race

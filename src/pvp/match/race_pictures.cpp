#include "pvp/match/race_pictures.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "art/figures/cast.h"
#include "art/palette.h"
#include "engine/core/log.h"

namespace throng::race {
namespace {

/// As the flags' files are named. The index of each is what the save keeps: append, never reorder. The United States
/// are the default.
constexpr std::array<std::string_view, 30> kCountries{"vn", "jp", "kr", "cn", "in", "id", "th", "ph", "my", "sg",
                                                      "au", "nz", "ru", "de", "fr", "gb", "it", "es", "pt", "nl",
                                                      "se", "pl", "tr", "eg", "br", "mx", "us", "ca", "ar", "za"};
static_assert(kCountries[kDefaultCountry] == "us");

/// The system's list of countries, with their English names; its catalogue of the same name translates them.
constexpr std::string_view kCountryList = "iso_3166-1";
const std::filesystem::path kCountryListFile = "/usr/share/iso-codes/json/iso_3166-1.json";

/// By lower-case code: the name that people use where the list has one, else the formal one.
std::map<std::string, std::string, std::less<>> EnglishNames() {
    std::map<std::string, std::string, std::less<>> byCode;
    std::ifstream file(kCountryListFile);
    const auto list = nlohmann::json::parse(file, nullptr, false);
    const auto entries = list.find("3166-1");
    if (entries == list.end() || !entries->is_array()) {
        log::Warn("{} lists no countries: they go by their codes", kCountryListFile.string());
        return byCode;
    }
    for (const auto& entry : *entries) {
        if (!entry.is_object()) continue;
        const auto code = entry.find("alpha_2");
        auto name = entry.find("common_name");
        if (name == entry.end()) name = entry.find("name");
        if (code == entry.end() || name == entry.end() || !code->is_string() || !name->is_string()) continue;
        std::string lower = *code;
        for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        byCode[lower] = *name;
    }
    return byCode;
}

const std::filesystem::path kFlagFolder = "/usr/share/iso-flags-svg/country-4x3";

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

std::vector<Words> CountryNames() {
    const auto english = EnglishNames();
    std::vector<Words> names;
    for (const auto code : kCountries) {
        const auto found = english.find(code);
        names.push_back(found != english.end() ? Words::Catalogued(kCountryList, found->second)
                                               : Words(locale::ToUpper(code)));
    }
    return names;
}

}  // namespace throng::race

#include "pvp/match/race_pictures.h"

#include <array>
#include <filesystem>

#include "art/figures/cast.h"
#include "art/palette.h"

namespace throng::race {
namespace {

struct Country {
    std::string_view code;  ///< As the flags' files are named.
    Words name;
};

/// The index of each is what the save keeps: append, never reorder. The United States are the default.
const std::vector<Country>& Countries() {
    static const std::vector<Country> countries{
        {"vn", Term("Vietnam")},        {"jp", Term("Japan")},       {"kr", Term("South Korea")},
        {"cn", Term("China")},          {"in", Term("India")},       {"id", Term("Indonesia")},
        {"th", Term("Thailand")},       {"ph", Term("Philippines")}, {"my", Term("Malaysia")},
        {"sg", Term("Singapore")},      {"au", Term("Australia")},   {"nz", Term("New Zealand")},
        {"ru", Term("Russia")},         {"de", Term("Germany")},     {"fr", Term("France")},
        {"gb", Term("United Kingdom")}, {"it", Term("Italy")},       {"es", Term("Spain")},
        {"pt", Term("Portugal")},       {"nl", Term("Netherlands")}, {"se", Term("Sweden")},
        {"pl", Term("Poland")},         {"tr", Term("Türkiye")},     {"eg", Term("Egypt")},
        {"br", Term("Brazil")},         {"mx", Term("Mexico")},      {"us", Term("United States")},
        {"ca", Term("Canada")},         {"ar", Term("Argentina")},   {"za", Term("South Africa")},
    };
    return countries;
}

const std::filesystem::path kFlagFolder = "/usr/share/iso-flags-svg/country-4x3";

constexpr int kAvatars = 18;

}  // namespace

std::vector<Sprite> AvatarSprites() {
    // Skins' busts, each on a ground of its own.
    const std::array<Color, 6> grounds{palette::kBlue,   palette::kGold, palette::kGreen,
                                       palette::kViolet, palette::kRed,  palette::kOrange};
    std::vector<Sprite> avatars;
    for (int i = 0; i < kAvatars; ++i) avatars.push_back(cast::SkinBust(i + 1, grounds[i % grounds.size()]));
    return avatars;
}

std::vector<Sprite> FlagSprites() {
    std::vector<Sprite> flags;
    for (const Country& country : Countries()) {
        const auto file = kFlagFolder / (std::string(country.code) + ".svg");
        flags.push_back(std::filesystem::exists(file) ? Sprite::SvgFile(file) : Sprite::Svg("icons/flag"));
    }
    return flags;
}

std::vector<Words> CountryNames() {
    std::vector<Words> names;
    for (const Country& country : Countries()) names.push_back(country.name);
    return names;
}

}  // namespace throng::race

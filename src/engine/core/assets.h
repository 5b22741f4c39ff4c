// Finds the game's files, in a build folder or an installation alike.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace throng::assets {

/// The folder that holds assets/ and what the build generates: beside the program, or ../share/throng from it.
const std::filesystem::path& Root();
/// `name` is relative to assets/, as in "svg/coin.svg".
std::filesystem::path Path(std::string_view name);
/// The whole file. A missing one is a fault.
std::string Read(std::string_view name);

}  // namespace throng::assets

/*
 * Finds the game's folder from the path of the running program and reads files from it. Root
 * settles the folder on its first call; Path builds on Root, and Read on Path.
 */
#include "engine/core/assets.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/fault.h"

namespace throng::assets {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        // Linux links this to the running binary, so the working directory does not matter.
        const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return std::filesystem::is_directory(beside / "assets") ? beside : beside.parent_path() / "share" / "throng";
    }();
    return root;
}

std::filesystem::path Path(std::string_view name) {
    return Root() / "assets" / name;
}

std::string Read(std::string_view name) {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file) Fail(fmt::format("cannot read {}", Path(name).string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace throng::assets

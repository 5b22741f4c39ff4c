// A fresh folder that is removed with all it holds when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace throng::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "throng-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so the pattern must be writable and is
        // the real path only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes when this statement ends, so the bytes are flushed before the
        // path is returned.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
    std::string Read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path;
};

}  // namespace throng::test

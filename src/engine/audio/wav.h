// The sound files that the build writes and the game reads: 16-bit PCM WAV with the plain 44-byte header.
// It needs nothing else of the engine, so that the synthesiser can link it alone. Failures are std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace throng::wav {

struct Sound {
    int rate = 0;  ///< Frames a second.
    int channels = 1;
    std::vector<int16_t> samples;  ///< The channels of each frame side by side.
};

Sound Read(const std::filesystem::path& file);
/// In seconds. Reads only the header.
double Length(const std::filesystem::path& file);
void Write(const std::filesystem::path& file, const Sound& sound);

}  // namespace throng::wav

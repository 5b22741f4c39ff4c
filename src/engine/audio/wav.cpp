/*
 * Reads and writes sound files by copying a 44-byte struct straight from or to the start of the
 * file. ReadHeader accepts just the one layout that HeaderFor builds, so Read and Length can use
 * its numbers without further checks, and what Write produces is held to the same form.
 */
#include "engine/audio/wav.h"

#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace throng::wav {
namespace {

using Tag = std::array<char, 4>;

// The order and width of the fields are the file format itself. The defaults are the values that
// do not vary from file to file.
struct Header {
    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t bytesAfterThis = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};
// Padding between fields or another byte order would break the direct copy, so either stops the
// build.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

Header HeaderFor(uint32_t rate, uint16_t channels, uint32_t dataBytes) {
    constexpr uint32_t kUncounted = 8;  // The first tag and the count itself.
    const auto bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    // For 200 bytes of samples this is 44 - 8 + 200 = 236.
    return {.bytesAfterThis = uint32_t{sizeof(Header)} - kUncounted + dataBytes,
            .channels = channels,
            .rate = rate,
            .bytesPerSecond = rate * bytesPerFrame,
            .bytesPerFrame = bytesPerFrame,
            .dataBytes = dataBytes};
}

Header ReadHeader(std::ifstream& in, const std::filesystem::path& file) {
    if (!in) throw std::runtime_error("cannot open " + file.string());
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // Rebuilds the header from the three numbers that may vary and compares it whole, which checks
    // the tags and derived fields at once. The channel test must precede the remainder, since no
    // channels would mean dividing by 0. The last test catches a file cut short or with something
    // appended.
    const bool sound = in && header == HeaderFor(header.rate, header.channels, header.dataBytes) &&
                       (header.channels == 1 || header.channels == 2) && header.bytesPerSecond > 0 &&
                       header.dataBytes > 0 && header.dataBytes % header.bytesPerFrame == 0 &&
                       sizeof header + header.dataBytes == std::filesystem::file_size(file);
    if (!sound) throw std::runtime_error(file.string() + " is damaged");
    return header;
}

}  // namespace

Sound Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const Header header = ReadHeader(in, file);
    Sound sound{static_cast<int>(header.rate), header.channels};
    sound.samples.resize(header.dataBytes / sizeof(int16_t));
    // ReadHeader has left the stream at the first sample.
    if (!in.read(reinterpret_cast<char*>(sound.samples.data()), header.dataBytes)) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return sound;
}

double Length(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const Header header = ReadHeader(in, file);
    // At 22050 frames a second in mono there are 44100 bytes a second, so 88200 bytes last 2 s.
    return static_cast<double>(header.dataBytes) / header.bytesPerSecond;
}

void Write(const std::filesystem::path& file, const Sound& sound) {
    const Header header = HeaderFor(sound.rate, sound.channels, sound.samples.size() * sizeof(int16_t));
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(sound.samples.data()), header.dataBytes);
    // Writes are buffered, so a full disk may show only at the flush. A failed open or write also
    // ends up here, as the stream stays in its failed state.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace throng::wav

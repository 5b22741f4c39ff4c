#include "engine/ui/message_catalogue.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace throng {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr size_t kHeaderSize = 28;
/// Between an entry's context and its words, and between the forms of a plural entry.
constexpr char kContextEnd = '\x04';
constexpr char kFormEnd = '\0';

/// The catalogue's words are 32 bits in the byte order of the machine that wrote it, which its magic number tells.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    bool ReadOrder() {
        if (bytes.size() < kHeaderSize) return false;
        if (Word(0) == kMagic) return true;
        swapped = true;
        return Word(0) == kMagic;
    }

    /// The caller keeps `at + 4` within the bytes.
    uint32_t Word(size_t at) const {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<uint8_t>(bytes[at + (swapped ? i : 3 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

    bool Holds(uint64_t at, uint64_t length) const { return at <= bytes.size() && length <= bytes.size() - at; }

    /// The string that table entry `index` describes, as a length and an offset.
    std::optional<std::string_view> String(uint32_t table, uint32_t index) const {
        const uint64_t entry = uint64_t(table) + uint64_t(index) * 8;
        if (!Holds(entry, 8)) return std::nullopt;
        const uint32_t length = Word(entry);
        const uint32_t offset = Word(entry + 4);
        if (!Holds(offset, length)) return std::nullopt;
        return bytes.substr(offset, length);
    }

private:
    std::string_view bytes;
    bool swapped = false;
};

std::string_view FirstForm(std::string_view text) {
    return text.substr(0, text.find(kFormEnd));
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Parse(std::string_view bytes) {
    Reader reader(bytes);
    if (!reader.ReadOrder()) return std::nullopt;
    // Revisions 0 and 1 lay out the tables alike; 1 adds system-dependent strings, which these lists do not use.
    if (reader.Word(4) >> 16 > 1) return std::nullopt;
    const uint32_t count = reader.Word(8);
    const uint32_t originals = reader.Word(12);
    const uint32_t translated = reader.Word(16);
    MessageCatalogue catalogue;
    for (uint32_t i = 0; i < count; ++i) {
        const auto original = reader.String(originals, i);
        const auto translation = reader.String(translated, i);
        if (!original || !translation) return std::nullopt;
        // The empty original carries the catalogue's header, not a translation.
        if (original->empty() || original->find(kContextEnd) != original->npos) continue;
        const std::string_view text = FirstForm(*translation);
        if (!text.empty()) catalogue.translations.emplace(FirstForm(*original), text);
    }
    return catalogue;
}

std::optional<MessageCatalogue> MessageCatalogue::Load(const std::filesystem::path& file) {
    // A stream would throw on a folder or a failing disk; a catalogue that cannot be read is simply not there.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) return std::nullopt;
    std::string bytes;
    char block[16384];
    for (size_t read; (read = std::fread(block, 1, sizeof block, stream.get())) > 0;) bytes.append(block, read);
    if (std::ferror(stream.get())) return std::nullopt;
    return Parse(bytes);
}

const std::string* MessageCatalogue::Find(std::string_view original) const {
    const auto found = translations.find(original);
    return found != translations.end() ? &found->second : nullptr;
}

}  // namespace throng

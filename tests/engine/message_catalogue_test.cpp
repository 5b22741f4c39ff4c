/*
 * Builds gettext catalogues in memory and checks what MessageCatalogue parses, finds and refuses.
 * Catalogue lays out the bytes through PutWord, in either byte order, from the pairs in kEntries.
 * The refusal test overwrites single words of a good catalogue at fixed offsets, so those offsets
 * and the layout in Catalogue must change together.
 */
#include "engine/ui/message_catalogue.h"

#include <gmock/gmock.h>

#include <cstdint>

#include "engine/ui/locale.h"
#include "support/temp_folder.h"

namespace throng {
namespace {

enum class Order { Little, Big };

// Overwrites four bytes in place, so the string must already reach at + 4. The value 28 becomes 1c
// 00 00 00 in little order and 00 00 00 1c in big.
void PutWord(std::string& bytes, size_t at, uint32_t value, Order order) {
    for (int i = 0; i < 4; ++i) {
        const int shift = 8 * (order == Order::Little ? i : 3 - i);
        bytes[at + i] = static_cast<char>(value >> shift & 0xff);
    }
}

/// A catalogue laid out as the system's tools write one: the header, the two tables, then the strings, each ended by
/// a zero byte.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& entries, Order order = Order::Little) {
    const auto count = static_cast<uint32_t>(entries.size());
    // The header is seven words, 28 bytes, and a table row is 8. Six entries put the translations
    // table at 28 + 48 = 76 and the first string at 124.
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * count;
    // The zero fill also supplies the revision word at offset 4, which is not written below.
    std::string bytes(translations + 8 * count, '\0');
    PutWord(bytes, 0, 0x950412de, order);
    PutWord(bytes, 8, count, order);
    PutWord(bytes, 12, originals, order);
    PutWord(bytes, 16, translations, order);
    PutWord(bytes, 20, 0, order);  // no hash table
    PutWord(bytes, 24, static_cast<uint32_t>(bytes.size()), order);
    for (uint32_t i = 0; i < count; ++i) {
        for (const auto& [table, text] :
             {std::pair{originals, &entries[i].first}, {translations, &entries[i].second}}) {
            // A row holds length, then offset. The length leaves out the closing zero, and the
            // offset is the size of the bytes before the string is appended.
            PutWord(bytes, table + 8 * i, static_cast<uint32_t>(text->size()), order);
            PutWord(bytes, table + 8 * i + 4, static_cast<uint32_t>(bytes.size()), order);
            bytes += *text;
            bytes += '\0';
        }
    }
    return bytes;
}

// The originals are not in sorted order, so a binary search over this table would miss entries.
// The explicit lengths 14 and 12 keep the zero between singular and plural, where a plain literal
// would end. The \x04 byte parts a context from its original.
const std::vector<std::pair<std::string, std::string>> kEntries{
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Germany", "Deutschland"},
    {std::string("Island\0Islands", 14), std::string("Insel\0Inseln", 12)},
    {"flag\x04Japan", "Flagge Japans"},
    {"Japan", "Japan"},
    {"Atlantis", ""},
};

TEST(MessageCatalogue, FindsTheTranslationsInEitherByteOrder) {
    for (const Order order : {Order::Little, Order::Big}) {
        const auto catalogue = MessageCatalogue::Parse(Catalogue(kEntries, order));
        ASSERT_TRUE(catalogue);
        const auto find = [&](std::string_view original) {
            const std::string* text = catalogue->Find(original);
            return text ? std::optional(*text) : std::nullopt;
        };
        EXPECT_EQ(find("Germany"), "Deutschland");
        EXPECT_EQ(find("Island"), "Insel") << "a plural entry by its singular";
        EXPECT_EQ(find("Japan"), "Japan") << "not the entry with a context";
        EXPECT_EQ(find(""), std::nullopt) << "the header";
        EXPECT_EQ(find("Atlantis"), std::nullopt) << "an untranslated entry";
        // Germany, Island and Japan count. The header, the entry with a context and the
        // untranslated one do not.
        EXPECT_EQ(catalogue->Size(), 3u);
    }
}

TEST(MessageCatalogue, RefusesBytesThatAreNoCatalogueOrReachPastTheirEnd) {
    const std::string whole = Catalogue(kEntries);
    std::string badMagic = whole;
    badMagic[0] = 'x';
    std::string laterRevision = whole;
    // The major revision sits in the upper 16 bits, so this is revision 2.0.
    PutWord(laterRevision, 4, 2 << 16, Order::Little);
    std::string tooMany = whole;
    // At 8 bytes a row this count needs 2^32 bytes, which wraps to 0 in 32-bit arithmetic and
    // would slip past a check made there.
    PutWord(tooMany, 8, 0x2000'0000, Order::Little);
    std::string farString = whole;
    PutWord(farString, 28 + 8 + 4, 0xffff'fff0, Order::Little);  // where "Germany" lies
    std::string longString = whole;
    // Added to the string's offset in 32 bits, this length wraps to one less than the offset, so
    // the sum alone looks valid.
    PutWord(longString, 28 + 8, 0xffff'ffff, Order::Little);  // how long "Germany" is
    // Dropping six bytes ends the data at "Atla", inside the last original.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a short header", whole.substr(0, 20)},
        {"cut in the strings", whole.substr(0, whole.size() - 6)},
        {"another magic number", badMagic},
        {"a later revision", laterRevision},
        {"more entries than bytes", tooMany},
        {"a string past the end", farString},
        {"a string longer than the file", longString},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(MessageCatalogue::Parse(bytes)) << what;
}

TEST(MessageCatalogue, LoadsAWrittenFileAndNothingForAMissingOne) {
    const test::TempFolder folder;
    const auto catalogue = MessageCatalogue::Load(folder.Write("names.mo", Catalogue(kEntries, Order::Big)));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(*catalogue->Find("Germany"), "Deutschland");
    EXPECT_FALSE(MessageCatalogue::Load(folder / "absent.mo"));
    // On Linux a folder can be opened for reading and fails only once it is read, so a successful
    // open proves nothing.
    EXPECT_FALSE(MessageCatalogue::Load(folder.Path())) << "a folder";
}

}  // namespace
}  // namespace throng

/*
 * Checks that the literals handed to Term in the source tree have an entry translated into the
 * supported languages, and that language choice, text widgets and catalogued names follow the
 * current language. The first test works on files alone: it collects terms from the JSON tables,
 * then scans src for calls and looks their literals up. The others switch languages and read the
 * result back, so the order of the switches inside a test matters.
 */
#include "engine/ui/locale.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "support/engine_test.h"

namespace throng {
namespace {

namespace fs = std::filesystem;

using Locale = EngineTest;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Takes three characters from each brace, which fits single-digit placeholders such as {0}. A set
// ignores order and repeats, so "{1} of {0}" agrees with "{0}/{1}", as a translation may reorder
// them.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) found.insert(text.substr(at, 3));
    return found;
}

/// The string literals that open a call of Term, with neighbouring literals joined.
std::vector<std::string> TermsIn(const std::string& code) {
    constexpr std::string_view kCall = "Term(";
    std::vector<std::string> terms;
    for (size_t at = code.find(kCall); at != code.npos; at = code.find(kCall, at + 1)) {
        // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
        const size_t line = code.rfind('\n', at) + 1;
        // Skips calls behind a // on the same line, and longer names that merely end in Term.
        if (code.substr(line, at - line).find("//") != code.npos || std::isalnum(code[at - 1])) continue;
        std::istringstream rest(code.substr(at + kCall.size(), 2000));
        std::string term;
        // The JSON parser reads one quoted literal at a time and decodes its escapes. "AB" "CD"
        // becomes ABCD, while a call that opens with a variable gives an empty term and is
        // dropped.
        for (nlohmann::json literal; (rest >> std::ws).peek() == '"' && rest >> literal;) term += literal;
        if (!term.empty()) terms.push_back(term);
    }
    return terms;
}

TEST_F(Locale, EveryTermIsTranslatedIntoEveryLanguage) {
    // The canonical path has no trailing slash, so parent_path below really climbs to the folder
    // that holds src.
    const fs::path assets = fs::canonical(assets::Path(""));
    std::set<std::string> known;
    for (const auto& file : fs::recursive_directory_iterator(assets / "locale")) {
        if (!file.is_regular_file()) continue;
        // The two flags make broken JSON throw and allow comments in the tables.
        const auto table = nlohmann::json::parse(ReadFile(file), nullptr, true, true);
        for (const auto& [term, texts] : table.items()) {
            // Two files with one term would show whichever loads first, in both their screens.
            EXPECT_TRUE(known.insert(term).second) << file.path().filename() << " repeats \"" << term << '"';
            // A term without an "en" text is its own English.
            const std::string english = texts.value("en", term);
            for (const auto& language : locale::Languages().subspan(1)) {
                const std::string text = texts.value(std::string(language.code), "");
                EXPECT_TRUE(!text.empty() && PlaceholdersOf(text) == PlaceholdersOf(english))
                    << file.path().filename() << ": \"" << term << "\" in " << language.name;
            }
        }
    }
    for (const auto& file : fs::recursive_directory_iterator(assets.parent_path() / "src")) {
        if (!file.is_regular_file()) continue;
        for (const std::string& term : TermsIn(ReadFile(file))) {
            EXPECT_TRUE(known.contains(term)) << file.path().filename() << " uses \"" << term << '"';
        }
    }
}

TEST_F(Locale, ALanguageIsFoundByItsWordOrItsCountry) {
    const std::pair<const char*, const char*> cases[] = {
        {"SPANISH", "es"}, {"GERMANY", "de"}, {"French (France)", "fr"}, {"VIETNAMESE", "vi"}};
    for (const auto& [name, code] : cases) {
        EXPECT_TRUE(locale::SetLanguage(name));
        EXPECT_EQ(locale::Current().code, code);
    }
    // A refused name must leave the previous choice, Vietnamese, in force.
    EXPECT_FALSE(locale::SetLanguage(""));
    EXPECT_EQ(locale::Current().code, "vi");
}

TEST_F(Locale, TheSavedChoiceBeatsTheSystemsUnlessItIsGarbage) {
    locale::SetSystemLanguage("pt_BR.UTF-8");
    EXPECT_EQ(locale::Current().code, "pt");
    locale::SetLanguage("Korean");
    EXPECT_EQ(locale::Current().code, "ko");
    // Relies on the saved language being the first entry in the store, so the key need not be
    // spelled out here.
    prefs::SetString(std::string(prefs::All().begin()->first), "Klingon");
    EXPECT_EQ(locale::Current().code, "pt");
}

TEST_F(Locale, ATextFollowsTheLanguage) {
    // The argument itself contains {0}. It must appear as it is, which shows that inserted text is
    // not expanded a second time.
    const auto& text = ui::AddRect(Draft(), "Text", {900, 100}).node().Add<ui::Text>(Term("LEVEL {0}", "{0}7"));
    // Measured before the switch, so a width kept from the English text would fail the last check.
    const float englishWidth = text.Measure().x;
    EXPECT_EQ(text.Shown(), "LEVEL {0}7");
    locale::SetLanguage("Russian");
    EXPECT_THAT(text.Shown(), testing::HasSubstr("УРОВЕНЬ"));
    EXPECT_GT(text.Measure().x, englishWidth);
}

TEST_F(Locale, ACataloguedNameComesFromTheSystemsCatalogueOfItsLanguageElseStaysInEnglish) {
    const auto germany = Words::Catalogued("iso_3166-1", "Germany");
    const std::tuple<const char*, Words, const char*> cases[] = {
        {"English", germany, "Germany"},
        {"German", germany, "Deutschland"},
        {"Chinese", germany, "德国"},                                                 // kept as simplified Chinese
        {"Japanese", Words::Catalogued("iso_3166-1", "South Korea"), "South Korea"},  // a name it lacks
        {"German", Words::Catalogued("no-such-list", "Germany"), "Germany"},
    };
    for (const auto& [language, words, shown] : cases) {
        locale::SetLanguage(language);
        EXPECT_EQ(words.Resolve(), shown) << language;
    }
    // Both show "Germany" in English, yet they must compare unequal, since only one of them
    // changes with the language.
    EXPECT_NE(germany, Words("Germany"));
}

}  // namespace
}  // namespace throng

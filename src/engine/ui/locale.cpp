/*
 * Turns Words into text in the player's language. Resolve returns literals as they are, looks
 * terms up in a table built from the JSON files under locale, and takes catalogued names from the
 * system's message catalogues. Both lookups ask Current for the language: the saved choice if it
 * names a known one, else the system language of this run. Nothing translated is stored in the
 * Words, so a change of language takes effect at the next Resolve.
 */
#include "engine/ui/locale.h"

#include <glib.h>

#include <array>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/prefs.h"
#include "engine/ui/message_catalogue.h"
#include "engine/ui/text_layout.h"

namespace throng {
namespace locale {
namespace {

constexpr std::string_view kSavedLanguageKey = "LocaleLanguage";

// The first entry is the fallback throughout this code, so English has to stay in front. The first
// column is what gets saved in the prefs; renaming an entry makes a saved choice unrecognised.
constexpr std::array<LanguageInfo, 12> kLanguages{{
    {"English", "en", "English"},
    {"Vietnamese", "vi", "Tiếng Việt"},
    {"Japanese", "ja", "日本語"},
    {"Portuguese", "pt", "Português"},
    {"Spanish (Spain)", "es", "Español"},
    {"Chinese", "zh", "中文"},
    {"Korean", "ko", "한국어"},
    {"Russian", "ru", "Русский"},
    {"German (Germany)", "de", "Deutsch"},
    {"French (France)", "fr", "Français"},
    {"Indonesian", "id", "Bahasa Indonesia"},
    {"Italian", "it", "Italiano"},
}};

struct SystemLanguage {
    const LanguageInfo* language = &kLanguages.front();
};

/// By term, then by language code.
using Table = std::unordered_map<std::string, std::map<std::string, std::string, std::less<>>>;

Table LoadTable() {
    const std::filesystem::path root = assets::Path("locale");
    // A sorted set, because directory iteration has no fixed order; it makes the winner of a
    // repeated term the same on each machine.
    std::set<std::filesystem::path> names;
    std::error_code noFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root, noFolder)) {
        if (file.is_regular_file() && file.path().extension() == ".json") {
            names.insert(file.path().lexically_relative(root));
        }
    }
    Table table;
    for (const auto& name : names) {
        // Parsing is told not to throw and to allow comments. Broken JSON yields a discarded
        // value, which fails the object test below.
        const auto terms = nlohmann::json::parse(assets::Read("locale/" + name.string()), nullptr, false, true);
        if (!terms.is_object()) {
            ReportFault(Fault(fmt::format("locale/{} is not a JSON object", name.string())));
            continue;
        }
        // A term is translated once: two files with one term would show whichever loaded first, in every screen.
        for (const auto& [term, texts] : terms.items()) {
            // The first file in sorted order keeps the term; a later one is reported and its texts
            // are ignored.
            if (!table.try_emplace(term, texts.get<Table::mapped_type>()).second) {
                ReportFault(
                    Fault(fmt::format("locale/{} repeats the term \"{}\": terms used by several screens "
                                      "belong in locale/shared.json",
                                      name.string(), term)));
            }
        }
    }
    return table;
}

const std::string& Translate(const std::string& term) {
    static const Table table = LoadTable();
    const auto texts = table.find(term);
    if (texts == table.end()) {
        ReportFault(Fault(fmt::format("no such term: \"{}\"", term)));
        // This hands back the caller's own string, so the result must not outlive the argument.
        // Resolve passes its member, which lives long enough.
        return term;
    }
    // Falls back from the current language to English, and then to the term itself, so a missing
    // translation still shows something.
    for (const std::string_view code : {Current().code, kLanguages.front().code}) {
        if (const auto text = texts->second.find(code); text != texts->second.end()) return text->second;
    }
    return term;
}

/// The system's compiled catalogues, in a folder for each language.
const std::filesystem::path kSystemCatalogues = "/usr/share/locale";

/// The folders that may hold a language's catalogue, best first: Chinese is kept as simplified Chinese, and
/// Portuguese takes Brazil's name for what Portugal's catalogue lacks.
std::vector<std::string_view> CatalogueFolders(std::string_view code) {
    if (code == "zh") return {"zh_CN", "zh"};
    if (code == "pt") return {"pt", "pt_BR"};
    return {code};
}

/// Each catalogue is read once, when a name from it is first shown in its language; one that is missing or damaged
/// counts as empty. The cache is guarded so that resolving words stays as safe from any thread as it is for terms.
std::string FromCatalogue(std::string_view domain, const std::string& original) {
    const std::string_view code = Current().code;
    // The originals are already English, so no catalogue is opened and the lock is not taken.
    if (code == kLanguages.front().code) return original;
    static std::mutex guard;
    static std::map<std::string, std::optional<MessageCatalogue>, std::less<>> catalogues;
    const std::lock_guard lock(guard);
    for (const std::string_view folder : CatalogueFolders(code)) {
        const std::string file = fmt::format("{}/LC_MESSAGES/{}.mo", folder, domain);
        auto found = catalogues.find(file);
        if (found == catalogues.end()) {
            // A failed load is stored as an empty optional, so it is not tried again and the
            // warning below appears once per file.
            found = catalogues.emplace(file, MessageCatalogue::Load(kSystemCatalogues / file)).first;
            if (!found->second && std::filesystem::exists(kSystemCatalogues / file)) {
                log::Warn("{} is no message catalogue: its names stay in English", file);
            }
        }
        // Moves on to the next folder, as does a catalogue without this name: for "pt" the search
        // goes on to pt_BR before giving up and returning the original.
        if (!found->second) continue;
        if (const std::string* text = found->second->Find(original)) return *text;
    }
    return original;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, g_ascii_tolower, g_ascii_tolower);
}

bool IsCalled(const LanguageInfo& language, std::string_view name) {
    const std::string_view full = language.name;
    if (SameLetters(full, name)) return true;
    const size_t bracket = full.find(" (");
    if (bracket == full.npos) return false;
    // For "Spanish (Spain)" the bracket is at 7 and the size is 15, so this takes 5 characters
    // from 9: "Spain". "spanish", "SPAIN" and the full name then all match.
    const std::string_view country = full.substr(bracket + 2, full.size() - bracket - 3);
    return SameLetters(full.substr(0, bracket), name) || SameLetters(country, name);
}

}  // namespace

std::span<const LanguageInfo> Languages() {
    return kLanguages;
}

const LanguageInfo& Current() {
    const std::string saved = prefs::GetString(kSavedLanguageKey);
    // An exact match on the name. An empty or unknown saved value falls through to the system
    // language.
    const auto chosen = std::ranges::find(kLanguages, saved, &LanguageInfo::name);
    return chosen != kLanguages.end() ? *chosen : *PerRun<SystemLanguage>().language;
}

bool SetLanguage(std::string_view name) {
    const auto found = std::ranges::find_if(kLanguages, [&](const auto& language) { return IsCalled(language, name); });
    if (found == kLanguages.end()) return false;
    // Saves the listed name rather than the one passed in, because Current compares exactly:
    // "spain" is stored as "Spanish (Spain)".
    prefs::SetString(kSavedLanguageKey, found->name);
    return true;
}

void SetSystemLanguage(std::string_view code) {
    // Keeps only the part before the first separator: "pt_BR.UTF-8" becomes "pt", and a code
    // without one is used whole. An unlisted language gives English. A saved choice still wins
    // over this.
    const auto found = std::ranges::find(kLanguages, code.substr(0, code.find_first_of("_-.@")), &LanguageInfo::code);
    PerRun<SystemLanguage>().language = found != kLanguages.end() ? &*found : &kLanguages.front();
}

std::string ToUpper(std::string_view text) {
    // GLib allocates the result, so it must be released with g_free. The text can grow, as "ß"
    // becomes "SS".
    const std::unique_ptr<char, decltype(&g_free)> upper(g_utf8_strup(ui::ValidUtf8(text).c_str(), -1), g_free);
    return upper.get();
}

}  // namespace locale

Words Words::Catalogued(std::string_view domain, std::string_view original) {
    Words words{std::string(original)};
    words.domain = domain;
    words.kind = Kind::Catalogued;
    return words;
}

std::string Words::Resolve() const {
    if (kind == Kind::Literal) return text;
    if (kind == Kind::Catalogued) return locale::FromCatalogue(domain, text);
    const std::string& pattern = locale::Translate(text);
    std::string resolved;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool isSlot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A slot is one digit in braces: "{0} of {1}" with "3" and "10" gives "3 of 10". A
        // character below '0' wraps to a huge index, so it fails the range test like "{7}" with
        // two arguments does, and the braces are copied as they stand.
        if (const size_t index = isSlot ? size_t(pattern[i + 1] - '0') : arguments.size(); index < arguments.size()) {
            resolved += arguments[index];
            // With the loop's own step this passes all three characters of the slot. The inserted
            // argument is not scanned, so braces inside it stay literal.
            i += 2;
        } else {
            resolved += pattern[i];
        }
    }
    return resolved;
}

}  // namespace throng

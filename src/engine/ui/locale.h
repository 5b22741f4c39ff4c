// The localisation table: every file of assets/locale/ and its folders, each of the form
//
//     { "TRY AGAIN": { "vi": "...", "ja": "...", "pt": ..., "es", "zh", "ko", "ru", "de", "fr", "id", "it" } }
//
// A term is its own English text unless it has an "en" entry. "{0}" and "{1}" stand for arguments. The folders mirror
// src/: locale/screens/skins.json holds the terms of src/screens/skins/, locale/screens.json those of the rest of
// src/screens/, and shared.json the terms that several folders show.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

/// What a label shows: a literal text, a term of ours, or a name from one of the system's shared lists. The last two
/// follow the language.
class Words {
public:
    Words() = default;
    Words(std::string literal) : text(std::move(literal)) {}
    Words(const char* literal) : text(literal) {}
    Words(std::string_view term, std::vector<std::string> arguments)
        : text(term), arguments(std::move(arguments)), kind(Kind::Term) {}

    /// `domain` names the system's catalogue, as "iso_3166-1"; `original` is the English name that it translates.
    static Words Catalogued(std::string_view domain, std::string_view original);

    /// In the current language. An unknown term is a fault; a name that the catalogue lacks stays in English.
    std::string Resolve() const;
    bool operator==(const Words&) const = default;

private:
    enum class Kind { Literal, Term, Catalogued };

    std::string text;
    std::vector<std::string> arguments;
    std::string domain;  ///< A catalogued name's.
    Kind kind = Kind::Literal;
};

/// `Term("TRY AGAIN")`, `Term("LEVEL {0}", level)`.
template <class... Args>
Words Term(std::string_view term, const Args&... arguments) {
    return Words(term, {fmt::to_string(arguments)...});
}

namespace locale {

struct LanguageInfo {
    std::string_view name;        ///< "German (Germany)"
    std::string_view code;        ///< "de"
    std::string_view nativeName;  ///< "Deutsch"
};

std::span<const LanguageInfo> Languages();
/// The saved choice, else the system's language, else English.
const LanguageInfo& Current();
/// By name in any case, or by the name's word or its country ("SPANISH", "GERMANY"). Saves the choice. False if
/// unknown.
bool SetLanguage(std::string_view name);
/// A code such as "de" or "pt_BR.UTF-8".
void SetSystemLanguage(std::string_view code);

std::string ToUpper(std::string_view text);

}  // namespace locale
}  // namespace throng

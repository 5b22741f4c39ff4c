// A reader of compiled message catalogues: the binary tables in which the system keeps the translations of its shared
// lists, such as the names of the world's countries. The locale opens them by language for words that come from such
// a list; reading one changes nothing about the process's own locale.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace throng {

class MessageCatalogue {
public:
    /// Nothing if the bytes are no catalogue, or if any of their tables or strings reaches past their end.
    static std::optional<MessageCatalogue> Parse(std::string_view bytes);
    /// Nothing if the file is missing or damaged.
    static std::optional<MessageCatalogue> Load(const std::filesystem::path& file);

    /// The translation of `original`, or null where there is none. A plural entry is found by its singular and gives
    /// its first form; an entry with a context is never found.
    const std::string* Find(std::string_view original) const;
    size_t Size() const { return translations.size(); }

private:
    std::map<std::string, std::string, std::less<>> translations;
};

}  // namespace throng

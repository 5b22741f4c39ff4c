/*
 * Keeps the settings drop-down and the localisation table in step through one list of choices,
 * where a language's place is its index in the drop-down. Entries builds the texts in that order,
 * Switchlangue turns the current language into an index, and DropdownValueChanged turns an index
 * back into a language. A reordered list therefore needs its entries rebuilt.
 */
#include "framework/settings/language.h"

#include "engine/core/log.h"
#include "framework/audio/music.h"

namespace throng {
namespace {

// The name that the localisation table reports and the one passed to SetLanguage. They may differ
// by more than case, as "German (Germany)" and "GERMANY" do.
struct Choice {
    std::string_view reportedAs;
    std::string_view chosenAs;
};

/// In the drop-down's order.
constexpr Choice kChoices[] = {
    {"English", "English"},        {"Vietnamese", "VIETNAMESE"},   {"Japanese", "Japanese"},
    {"Portuguese", "PORTUGUESE"},  {"Spanish (Spain)", "SPANISH"}, {"Chinese", "CHINESE"},
    {"Korean", "KOREAN"},          {"Russian", "RUSSIAN"},         {"German (Germany)", "GERMANY"},
    {"French (France)", "FRENCH"}, {"Indonesian", "Indonesian"},   {"Italian", "ITALIAN"},
};

}  // namespace

std::vector<Words> Language::Entries() {
    const auto languages = locale::Languages();
    std::vector<Words> entries;
    for (const Choice& choice : kChoices) {
        const auto language = std::ranges::find(languages, choice.reportedAs, &locale::LanguageInfo::name);
        Require(language != languages.end(), "the localisation table lacks a language of the settings");
        entries.emplace_back(std::string(language->nativeName));
    }
    return entries;
}

void Language::OnStart() {
    Switchlangue();  // Before subscribing: showing the start-up language is not choosing it.
    Dropdown->onValueChanged.Add(*this, &Language::DropdownValueChanged);
}

void Language::Switchlangue() {
    const auto* current = std::ranges::find(kChoices, locale::Current().name, &Choice::reportedAs);
    // Japanese is the third choice, so it gives 2. A current language outside the list leaves the
    // drop-down where it stands.
    if (current != std::end(kChoices)) Dropdown->SetValue(static_cast<int>(current - kChoices));
    log::Info("{}", Dropdown->Value());
}

void Language::DropdownValueChanged(int index) {
    // With twelve choices, 0 to 11 are accepted; another index changes no language and is only
    // logged.
    if (index >= 0 && index < std::ssize(kChoices)) {
        locale::SetLanguage(kChoices[index].chosenAs);
        _OnclickMusic();
    }
    log::Info("{}", index);
}

void Language::_OnclickMusic() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

}  // namespace throng

/*
 * Runs text commands against one Driver: a line is cut into words, the first picks an entry of
 * kCommands, and the rest goes along in a Call whose JSON answer the handler may fill. Both entry
 * points run commands through Answer, which turns exceptions into a failed answer. ServeCommands
 * writes each answer out and carries on after a failure, while PlayReplay stops at the first one
 * and otherwise ends by comparing a digest of the saved values. Arguments holds only a view, so
 * the line must outlive it.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "platform/advert_card.h"
#include "playtest/driver.h"
#include "playtest/probe.h"

namespace throng {
namespace {

using Json = nlohmann::ordered_json;

/// The words of one command line, taken from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool IsEmpty() const { return rest.find_first_not_of(' ') == std::string_view::npos; }

    std::string_view Word() {
        if (IsEmpty()) throw DriverError("an argument is missing");
        rest.remove_prefix(rest.find_first_not_of(' '));
        const std::string_view word = rest.substr(0, rest.find(' '));
        // The last word has no space after it, so the cut is capped at what is left. Just one
        // space goes with the word: with two spaces after "click", Rest begins with the second.
        rest.remove_prefix(std::min(word.size() + 1, rest.size()));
        return word;
    }

    std::string_view Rest() { return std::exchange(rest, {}); }

    template <class T>
    T Number() {
        const std::string_view word = Word();
        T value{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // The whole word must be used up: read as an int, "1.5" stops at the dot and is refused.
        if (error != std::errc() || end != word.end()) throw DriverError(fmt::format("{} is not a number", word));
        return value;
    }

    double Span() {
        constexpr double kLongest = 1e10;
        const auto seconds = Number<double>();
        // Written as a negated test so that NaN, which from_chars reads from "nan", is refused
        // too. Negative spans pass.
        if (!(std::abs(seconds) <= kLongest)) throw DriverError("that time is out of range");
        return seconds;
    }

    double Seconds() {
        constexpr double kLongest = 1e6;
        const double seconds = Span();
        if (seconds < 0 || seconds > kLongest) throw DriverError("that time is out of range");
        return seconds;
    }

    Vec2 Point() {
        const Vec2 point{Number<float>(), Number<float>()};
        // An infinity or NaN in either part makes the sum non-finite, so one test covers both.
        if (!std::isfinite(point.x + point.y)) throw DriverError("that point is out of range");
        return point;
    }

    /// The place of the next word among `choices`.
    int OneOf(std::initializer_list<std::string_view> choices) {
        const auto* found = std::ranges::find(choices, Word());
        if (found == choices.end()) throw DriverError(fmt::format("expected {}", fmt::join(choices, " or ")));
        return static_cast<int>(found - choices.begin());
    }

    bool OnOrOff() { return OneOf({"off", "on"}) == 1; }

private:
    std::string_view rest;
};

struct Call {
    Driver& game;
    Arguments args;
    Json answer{{"ok", true}};
};

void Set(Call& call) {
    const std::string_view key = call.args.Word();
    switch (call.args.OneOf({"int", "float", "string"})) {
        case 0: return prefs::SetInt(key, call.args.Number<int>());
        case 1: return prefs::SetFloat(key, call.args.Number<float>());
        // A string value is the whole remainder of the line, so it may hold spaces or be empty.
        default: return prefs::SetString(key, call.args.Rest());
    }
}

void Until(Call& call) {
    const std::string_view state = call.args.Word();
    call.game.Until(state, call.args.Seconds());
}

void Drag(Call& call) {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, so two Point calls there could swap the ends.
    const Vec2 from = call.args.Point();
    call.game.Drag(from, call.args.Point());
}

void ClickWhenReady(Call& call) {
    const std::string_view name = call.args.Word();
    call.args.IsEmpty() ? call.game.ClickWhenReady(name) : call.game.ClickWhenReady(name, call.args.Seconds());
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

Json Describe(const ui::WidgetInfo& widget) {
    const Vec2 corner = Driver::Flip({widget.area.min.x, widget.area.max.y});
    const Vec2 size = widget.area.Size();
    // Corner and size are rounded apart, so their sum can miss the rounded far edge by one: a span
    // from 0.4 to 10.6 gives 0 and 10, not 11.
    return {{"path", widget.path},
            {"rect", {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)}},
            {"text", OrNull(widget.text)},
            {"tappable", widget.tappable},
            {"overflow", widget.overflow}};
}

void Look(Call& call) {
    const auto crowd = probe::Crowd();
    call.answer["scene"] = scenes::Current();
    call.answer["state"] = OrNull(probe::State());
    call.answer["time"] = clock::Now(Clock::Real);
    call.answer["crowd"] = crowd ? Json{{"count", crowd->count}, {"x", crowd->x}, {"z", crowd->z}} : Json();
    // ordered_json keeps its members in a vector, so adding another key to the answer could move
    // this array and leave the reference dangling. Add new keys above.
    Json& widgets = call.answer["widgets"] = Json::array();
    for (const auto& widget : ui::VisibleWidgets()) widgets.push_back(Describe(widget));
}

void Prefs(Call& call) {
    Json& values = call.answer["values"] = Json::object();
    for (const auto& [key, value] : prefs::All()) {
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
}

/// How placeholder adverts behave: wait for a tap, run to their end, close early, or never fill.
void SetAdverts(Call& call) {
    using ads::PlaceholderMode;
    // Indexed by the place of the word in the list below, so the two orders must match.
    constexpr PlaceholderMode kModes[] = {PlaceholderMode::Manual, PlaceholderMode::Earn, PlaceholderMode::Skip,
                                          PlaceholderMode::None};
    ads::SetPlaceholderMode(kModes[call.args.OneOf({"manual", "earn", "skip", "none"})]);
}

// Handlers read their own arguments and report failure by throwing. The one for quit is empty
// because the loops that read the lines end on its name.
const std::map<std::string_view, void (*)(Call&)> kCommands{
    {"set", Set},
    {"boot", [](Call& call) { call.game.Boot(); }},
    {"restart", [](Call& call) { call.game.Restart(call.args.IsEmpty() ? 0 : call.args.Span()); }},
    {"wait", [](Call& call) { call.game.Wait(call.args.Seconds()); }},
    {"until", Until},
    {"scene", [](Call& call) { call.game.UntilScene(call.args.Number<int>()); }},
    {"load", [](Call& call) { Driver::LoadScene(call.args.Number<int>()); }},
    {"down", [](Call& call) { call.game.Down(call.args.Point()); }},
    {"move", [](Call& call) { call.game.Move(call.args.Point()); }},
    {"up", [](Call& call) { call.game.Up(); }},
    {"tap", [](Call& call) { call.game.Tap(call.args.Point()); }},
    {"drag", Drag},
    {"click", [](Call& call) { call.game.Click(call.args.Rest()); }},
    {"press", ClickWhenReady},
    {"type", [](Call& call) { call.game.Type(call.args.Rest()); }},
    {"look", Look},
    {"prefs", Prefs},
    {"log", [](Call& call) { call.answer["lines"] = call.game.TakeLog(); }},
    {"shot", [](Call& call) { call.game.Shot(call.args.Rest()); }},
    {"bot", [](Call& call) { call.game.SetBot(call.args.OnOrOff()); }},
    {"network", [](Call& call) { call.game.SetNetwork(call.args.OnOrOff()); }},
    {"adverts", SetAdverts},
    {"away", [](Call& call) { call.game.Away(call.args.Span()); }},
    {"quit", [](Call&) {}},
};

Json Answer(Driver& driver, std::string_view name, Arguments arguments) {
    try {
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw DriverError(fmt::format("there is no command {}", name));
        Call call{driver, arguments};
        command->second(call);
        return call.answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

/// The line's command, or none for a blank line or a note.
std::optional<std::string_view> CommandOf(std::string_view line, Arguments& arguments) {
    // The blank test comes first, since for a blank line the search gives npos, which is no valid
    // index.
    if (arguments.IsEmpty() || line[line.find_first_not_of(' ')] == '#') return std::nullopt;
    return arguments.Word();
}

/// FNV-1a of the saved values as `prefs` lists them, in hexadecimal.
std::string PrefsDigest(Driver& driver) {
    // The digest covers the compact JSON text, so a change in how the values are listed or
    // formatted alters it and no longer matches replays already recorded.
    const std::string values = Answer(driver, "prefs", Arguments(""))["values"].dump();
    uint64_t hash = 14'695'981'039'346'656'037u;
    // The bytes are unsigned so that one above 127 is not sign-extended into the upper bits of the
    // hash.
    for (const unsigned char byte : values) hash = (hash ^ byte) * 1'099'511'628'211u;
    return fmt::format("{:016x}", hash);
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        if (line.ends_with('\r')) line.pop_back();
        Arguments arguments(line);
        const auto name = CommandOf(line, arguments);
        if (!name) continue;
        // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw out of the
        // loop. endl flushes, so that whoever waits for the answer gets it at once.
        answers << Answer(driver, *name, arguments).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (name == "quit") return;
    }
}

bool PlayReplay(Driver& driver, std::istream& replay, std::ostream& report) {
    constexpr std::string_view kDigestNote = "# prefs ";
    std::optional<std::string> expected;
    int number = 0;
    for (std::string line; std::getline(replay, line);) {
        // Blank lines and notes count too, so the number reported is the line's place in the
        // replay.
        ++number;
        if (line.ends_with('\r')) line.pop_back();
        // CommandOf takes this line for a note, so it runs nothing. The last digest read counts,
        // and one placed after quit is not reached.
        if (line.starts_with(kDigestNote)) expected = line.substr(kDigestNote.size());
        Arguments arguments(line);
        const auto name = CommandOf(line, arguments);
        if (!name) continue;
        if (const Json answer = Answer(driver, *name, arguments); !answer.value("ok", true)) {
            report << fmt::format("line {}: {}: {}\n", number, line, answer.value("error", ""));
            return false;
        }
        if (name == "quit") break;
    }
    const std::string digest = PrefsDigest(driver);
    // An empty optional equals no string, so a replay without a digest note fails here, and the
    // report gives the digest it ended with.
    if (expected == digest) return true;
    report << fmt::format("the saved values end with the digest {}, not {}\n", digest, expected.value_or("(none)"));
    report << Answer(driver, "prefs", Arguments(""))["values"].dump(2) << '\n';
    return false;
}

}  // namespace throng

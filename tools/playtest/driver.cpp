/*
 * Steps the game frame by frame at the caller's demand and turns refusals and faults into
 * exceptions. Nearly all calls that take game time come down to Frames, so a fault surfaces from
 * whichever call was running. Waits are counted in frames, not in real seconds. The clock, input,
 * scenes and saved values are reached through global functions, so a restart must carry the time,
 * the settings and a save in memory over to the next engine itself.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/background.h"
#include "engine/ui/controls.h"
#include "framework/loading/load_scene.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "playtest/bot.h"
#include "playtest/probe.h"
#include "playtest/referee.h"

namespace throng {
namespace {

constexpr size_t kMostLogLines = 20'000;  ///< Nobody reads the log of a long soak.

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw DriverError(fmt::format(format, std::forward<Args>(args)...));
}

// Rounds part of a frame up: 0.31 s is 18.6 frames and gives 19. The small subtraction keeps a
// floating-point error from adding a frame to a whole number. Zero or less gives no frames.
int FramesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds / Driver::kFrame - 1e-6));
}

std::chrono::microseconds Microseconds(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

// The added slashes make names match whole: "btn_Skin" fits "PopupHome/btn_Skin" but not
// "PopupHome/my_btn_Skin".
bool Matches(const std::string& path, std::string_view name) {
    constexpr std::string_view kAnyNames = "/.../";
    const std::string rooted = "/" + path;
    size_t from = 0;
    for (size_t gap = 0; (gap = name.find(kAnyNames)) != std::string_view::npos;) {
        from = rooted.find(fmt::format("/{}/", name.substr(0, gap)), from);
        if (from == std::string::npos) return false;
        // Stops on the slash that closes the matched name, since the next name needs it as its
        // opening slash. For "PopupHome/.../btn_Skin" the gap is 9, so `from` moves from 0 to 10,
        // and "PopupHome/btn_Skin", with no name between, matches too.
        from += gap + 1;
        name.remove_prefix(gap + kAnyNames.size());
    }
    return std::string_view(rooted).substr(from).ends_with(fmt::format("/{}", name));
}

}  // namespace

Driver::Driver(DriverOptions options) : options(std::move(options)) {
    StartEngine();
}

Driver::~Driver() {
    ShutDown();
}

void Driver::StartEngine() {
    log::SetSink([this](log::Level, std::string_view line) {
        // Drops the older half in one go, so the rest are shifted once in 10,000 lines and not at
        // each new one.
        if (logged.size() == kMostLogLines) logged.erase(logged.begin(), logged.begin() + kMostLogLines / 2);
        logged.emplace_back(line);
    });
    // Each run gets its own seed, yet a repeatable one: seed 7 gives 7 at first and 8 after one
    // restart.
    engine = std::make_unique<Engine>(options.seed + restarts);
    try {
        clock::InjectWall(WallTime(std::chrono::seconds(options.now)));
        screen::Resize(options.width, options.height);
        if (!options.settings.empty()) LoadSettings(options.settings);
        device::Simulate(options.seed, options.ramMegabytes);
        // `online` outlives the engine, so a game closed offline opens offline.
        if (!online) SetNetwork(false);
        if (!options.save.empty()) prefs::Open(options.save);
    } catch (...) {
        // When the constructor throws, the destructor does not run, so the log sink, which holds
        // `this`, has to be removed here.
        ShutDown();
        throw;
    }
}

bool Driver::Quit() {
    return !engine || engine->Quit();
}

// The display goes before the engine, and the sink last, so that lines logged while the engine
// closes are kept.
void Driver::ShutDown() {
    display.reset();
    engine.reset();
    log::SetSink({});
    booted = false;
}

void Driver::Boot() {
    if (std::exchange(booted, true)) Refuse("the game is running already");
    probe::Watch();
    referee::Watch();
    BootGame();
    Frames();
}

void Driver::Restart(double secondsClosed) {
    // Read before the shutdown, because StartEngine sets the clock back to the time in the
    // options; it is injected again afterwards.
    const WallTime reopened = clock::Wall() + Microseconds(secondsClosed);
    const Settings settings = CurrentSettings();
    // A save in memory is copied once the quit hooks have written to it.
    std::map<std::string, prefs::Value, std::less<>> saved;
    if (options.save.empty()) AtEndOfRun([&saved, &values = prefs::All()] { saved = values; });
    ShutDown();

    ++restarts;
    StartEngine();
    clock::InjectWall(reopened);
    // Replaces what StartEngine loaded from the settings file, so changes made during play
    // survive.
    CurrentSettings() = settings;
    // Empty when the save is a file, which StartEngine has opened again by now.
    for (const auto& [key, value] : saved) {
        if (const auto* number = std::get_if<int>(&value)) prefs::SetInt(key, *number);
        if (const auto* number = std::get_if<float>(&value)) prefs::SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) prefs::SetString(key, *text);
    }
    Boot();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Waiting here, between frames, keeps the real duration of a request or task from deciding
        // which frame sees its result.
        http::WaitForAll();
        background::WaitForAll();
        if (bot) bot->Play();
        if (drawing) {
            if (!display) display = std::make_unique<Display>(Display::Kind::Offscreen, "Throng");
            engine->Frame(kFrame, [this] {
                lastDrawn = display->Draw();
                display->Present();
            });
        } else {
            engine->Frame(kFrame);
        }
        ++frames;
        if (booted) referee::CheckFrame();
        // Checked after each frame, so a fault ends the call at once and the rest of `count` is
        // not run.
        if (const auto faults = TakeFaults(); !faults.empty()) Refuse("fault: {}", fmt::join(faults, "; "));
    }
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

// Tests `done` before the first frame and again after the last: 0.05 s allows 3 frames and 4
// tests, and 0 s still tests once.
bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int left = FramesIn(seconds); !done(); Frames()) {
        if (left-- <= 0) return false;
    }
    return true;
}

void Driver::Until(std::string_view state, double seconds) {
    if (!probe::IsStateName(state)) Refuse("there is no state {}", state);
    // A state entered and left within one frame is not current when looked at, but its count has
    // risen, say from 3 to 4.
    const int entries = probe::TimesEntered(state);
    if (!RunUntil([&] { return probe::State() == state || probe::TimesEntered(state) > entries; }, seconds)) {
        Refuse("{} was not reached in {} s; the state is {}", state, seconds, probe::State().value_or("none"));
    }
}

void Driver::UntilScene(int index, double seconds) {
    if (!RunUntil([&] { return scenes::Current() == index; }, seconds)) {
        Refuse("scene {} was not reached in {} s; the scene is {}", index, seconds, scenes::Current());
    }
    Frames();
}

void Driver::LoadScene(int index) {
    if (const auto loader = LoadSceneBuild::Instance()) return loader->StartLoad(index);
    scenes::Load(index);
}

void Driver::UntilTappable(std::string_view name, double seconds) {
    constexpr int kFramesBetweenLooks = 4;
    // Looks only at every fourth frame, so it can overrun the limit by up to three: a limit of 10
    // frames runs 12 before it refuses.
    for (int left = FramesIn(seconds); !CanTap(name); left -= kFramesBetweenLooks) {
        if (left <= 0) Refuse("{} was {} after {} s", name, Shows(name) ? "not tappable" : "not visible", seconds);
        Frames(kFramesBetweenLooks);
    }
}

void Driver::Away(double seconds) {
    engine->SetPaused(true);
    // The wall clock jumps while the engine is paused and no frame runs, so the time away does not
    // count in Played.
    clock::SkipWall(Microseconds(seconds));
    engine->SetPaused(false);
    Frames();
}

// Its own inverse: on a screen 1920 high, 100 becomes 1820 and 1820 becomes 100.
Vec2 Driver::Flip(Vec2 point) {
    return {point.x, screen::Size().y - point.y};
}

void Driver::Down(Vec2 point) {
    // `finger` keeps the flipped point, because Up lifts where the finger last was.
    input::FingerDown(0, finger = Flip(point));
    Frames();
}

void Driver::Move(Vec2 point) {
    input::FingerMove(0, finger = Flip(point));
    Frames();
}

void Driver::Up() {
    input::FingerUp(0, finger);
    Frames();
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    // At least one step, so that a drag of 0 s still reaches `to`. The default 0.3 s makes 18
    // moves, 20 frames with the press and the lift.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= steps; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Up();
}

void Driver::Click(std::string_view name) {
    const ui::WidgetInfo widget = FindOne(name);
    const ui::Graphic* top = ui::GraphicAt(widget.area.Center());
    // A widget that is not tappable itself, such as a label, may still be clicked if the graphic
    // on top is inside it or holds it, as a button holds its label.
    if (top && !widget.tappable && !top->node().IsWithin(*widget.node) && !widget.node->IsWithin(top->node())) {
        Refuse("{} lies over {}", top->node().Path(), widget.path);
    }
    // Flipped here because Down flips again; the two cancel out.
    Tap(Flip(widget.area.Center()));
}

void Driver::ClickWhenReady(std::string_view name, double seconds) {
    constexpr float kStill = 4;  // Pixels in a frame.
    UntilTappable(name, seconds);
    // Infinitely far away, so the first look cannot pass for stillness; two looks less than 4
    // pixels apart are needed.
    Vec2 before(kInfinity);
    const auto isStill = [&] {
        if (!CanTap(name)) return false;
        const Vec2 center = FindOne(name).area.Center();
        return glm::distance(center, std::exchange(before, center)) < kStill;
    };
    // The limit starts afresh here, so the whole call may take about twice `seconds`.
    if (!RunUntil(isStill, seconds)) Refuse("{} did not come to rest in {} s", name, seconds);
    Click(name);
}

void Driver::Type(std::string_view text) {
    if (!input::WantsText()) Refuse("no field has the focus");
    input::Type(text);
    Frames();
}

void Driver::SetBot(bool on, Steering steering) {
    // A finger does not lift itself when destroyed, so the old bot must let go first.
    if (bot) bot->LetGo();
    bot = on ? std::make_unique<Bot>(steering, options.seed) : nullptr;
}

std::vector<ui::WidgetInfo> Driver::Find(std::string_view name) {
    auto widgets = ui::VisibleWidgets();
    std::erase_if(widgets, [&](const ui::WidgetInfo& widget) { return !Matches(widget.path, name); });
    return widgets;
}

ui::WidgetInfo Driver::FindOne(std::string_view name) {
    const auto found = Find(name);
    if (found.empty()) Refuse("nothing visible is named {}", name);
    // Refuses to choose among several matches; a longer path in `name` tells them apart.
    if (found.size() > 1) Refuse("several are named {}: {} and {}", name, found[0].path, found[1].path);
    return found.front();
}

bool Driver::CanTap(std::string_view name) {
    return std::ranges::any_of(Find(name), &ui::WidgetInfo::tappable);
}

std::string Driver::TextOf(std::string_view name) {
    return FindOne(name).text.value_or("");
}

std::vector<std::string> Driver::Overflowing() {
    std::vector<std::string> paths;
    for (const auto& widget : ui::VisibleWidgets()) {
        if (widget.overflow) paths.push_back(widget.path);
    }
    return paths;
}

std::vector<std::string> Driver::TakeLog() {
    return std::exchange(logged, {});
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!display) display = std::make_unique<Display>(Display::Kind::Offscreen, "Throng");
    // No frame is run for a picture, so the layout is brought up to date here before drawing.
    ui::Layout();
    display->Draw();
    display->SavePicture(file);
}

void Driver::SetNetwork(bool reachable) {
    online = reachable;
    device::InjectNetwork(online ? device::Reachability::ViaLocalNetwork : device::Reachability::NotReachable);
}

}  // namespace throng

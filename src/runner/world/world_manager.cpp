/*
 * Turns the saved level into a theme, puts that theme's background under its own node and writes
 * its colours into the shared materials and the environment. The table of themes ties these
 * together, and ApplyColors runs both on creation and with each themed world. A separate component
 * switches on extra scenery by graphics quality.
 */
#include "runner/world/world_manager.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/render/visuals.h"
#include "engine/ui/graphics.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"

namespace throng {
namespace {

constexpr int kLevelsPerTheme = 6;

// Prefabs and clouds are named by pointers to members, so the table can be constant while the
// assets themselves belong to the manager.
struct Theme {
    Prefab WorldManager::*background;
    int palette;
    float skyHue;
    MaterialRef WorldManager::*clouds = nullptr;  ///< None leaves the background's own.
    std::optional<Color> water;
};

// The row is the theme, but `palette` is an index of its own: the last two rows use 5 and then 4.
// The fog and road colours go by the row.
constexpr std::array<Theme, WorldManager::kThemeCount> kThemes{{
    {&WorldManager::bg4, 0, 0, &WorldManager::cloud01Material},
    {&WorldManager::bg4, 1, 50, &WorldManager::cloud02Material},
    {&WorldManager::bg2, 2, 0, nullptr, Color::Hex(0x1F87CF)},
    {&WorldManager::bg2, 3, 0, nullptr, Color::Hex(0x27AFDD)},
    {&WorldManager::bg3, 5, 20, &WorldManager::cloud07Material},
    {&WorldManager::bg3, 4, 170, &WorldManager::cloud06Material},
}};

}  // namespace

void WorldManager::OnCreate() {
    Singleton::OnCreate();
    // A race may be the first thing that the scene shows, and it sets no colours of its own.
    if (IsInstance()) ApplyColors(CurrentTheme() % kThemeCount);
}

int WorldManager::CurrentTheme() const {
    // Levels 1 to 6 give 0 and level 7 gives 1; with six icons, level 37 starts over at 0. The
    // lower limit of 1 avoids a division by zero when there are no icons.
    return (VariableSystem::currentLevel.Get() - 1) / kLevelsPerTheme % std::max<int>(worldIcons.size(), 1);
}

void WorldManager::LoadWorld() {
    Helpers::DestroyChildren(node());
    const int t = CurrentTheme();
    if (t >= kThemeCount) return;

    const Theme& theme = kThemes.at(t);
    const Node& background = Instantiate(this->*theme.background, &node());
    // The renderer is looked for on the background's last child, so a theme with clouds needs them
    // to stay last.
    if (theme.clouds) background.Child(background.ChildCount() - 1).Get<MeshRenderer>().material = this->*theme.clouds;
    ApplyColors(t);
    if (firstIcon) firstIcon->sprite = worldIcons.at(t);
    // Wraps round, so after the last world the next icon is the first.
    if (secondIcon) secondIcon->sprite = worldIcons.at((t + 1) % worldIcons.size());
}

void WorldManager::LoadWorldMulti() {
    Helpers::DestroyChildren(node());
    Instantiate(bgMulti, &node());
}

void WorldManager::ApplyColors(int t) {
    const Theme& theme = kThemes.at(t);
    const WorldPalette& palette = MainColorPallete.at(theme.palette);
    Run_Mat->palette = palette.scenery;
    PlatformMat->palette = palette.road;
    PlatformMat->color = colorBg.at(t);
    floorMaterial->color = palette.floor;
    floorMaterial->shading = palette.floorRipples ? Shading::Water : Shading::Lit;
    // Themes without a water colour leave the sea material as it was.
    if (theme.water) Sea_Mat->color = *theme.water;
    Run_Skybox->skyHue = theme.skyHue;
    Run_Skybox->fogColor = fogColor.at(t);
}

void EnviromentBackground::OnEnable() {
    const int quality = VariableSystem::CurrentQuality.Get();
    log::Info("VariableSystem.CurrentQuality: {}", quality);
    // The lowest quality hides nothing, it merely skips the switching on, so optional nodes have
    // to start inactive. Quality is read on enabling, and a later change waits for the next one.
    if (quality == 0) return;
    for (const Handle<Node>& scenery : optionalScenery) scenery->SetActive(true);
}

}  // namespace throng

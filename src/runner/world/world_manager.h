// Dresses each level in one of the world themes, which change every six levels. The state machine calls it while a
// level is built.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"
#include "framework/core/singleton.h"

namespace throng {

class Environment;
namespace ui {
class Image;
}

/// The colours for the slots named in world_materials.h.
struct WorldPalette {
    std::array<Color, kPaletteSize> scenery, road;
    Color floor;
    bool floorRipples = false;
};

class WorldManager : public Singleton<WorldManager> {
public:
    static constexpr int kThemeCount = 6;

    std::vector<Sprite> worldIcons;  ///< One for each theme.
    Prefab bg4, bg2, bg3;            ///< The backgrounds of themes 0-1, 2-3 and 4-5. Clouds are their last child.
    Prefab bgMulti;
    Handle<ui::Image> firstIcon, secondIcon;  ///< This world and the next on the progress bar; either may be absent.

    MaterialRef Run_Mat, PlatformMat, Sea_Mat, floorMaterial;
    MaterialRef cloud01Material, cloud02Material, cloud07Material, cloud06Material;
    Handle<Environment> Run_Skybox;  ///< Holds the fog as well.
    std::array<WorldPalette, kThemeCount> MainColorPallete;
    std::array<Color, kThemeCount> colorBg, fogColor;

    void LoadWorld();
    /// Swaps the background for the PvP arena; the colours stay as they are.
    void LoadWorldMulti();

    /// From 0, by the saved level.
    int CurrentTheme() const;

    void OnCreate() override;

private:
    void ApplyColors(int theme);
};

/// Shows the optional scenery at every graphics quality but the lowest.
class EnviromentBackground : public Component {
public:
    std::vector<Handle<Node>> optionalScenery;

    void OnEnable() override;
};

class LightController : public Singleton<LightController> {};

/// Adds the runner scene's Environment, WorldManager, CurveWorld and LightController.
WorldManager& BuildWorld(Node& scene);

}  // namespace throng

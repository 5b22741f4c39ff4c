// The transport ship and the units that walk to it. A send from a plot starts units one by one along the plot's
// path; each arrival fills the ship a little. Once the ship holds its target it offers the attack, which sails it
// out and opens the nations map.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "runner/units/unit_base.h"

namespace throng {

class PopupBuildHome;

/// A plot's walking path, from the house to the ship.
class PathMove : public Component {
public:
    float duration = 1.5f;              ///< Seconds a unit takes for the whole path.
    std::vector<Handle<Node>> pathPos;  ///< The path's nodes in walking order.

    std::vector<Handle<Node>> movePath;
    std::vector<Vec3> PathPoints;

    void ConvertArray();
    /// Walks the unit along the path; on arrival the unit is destroyed and `onArrival` runs.
    void MoveUnits(Node& unit, Action onArrival);
    const std::vector<Vec3>& GetMovePathpoints() const { return PathPoints; }
};

/// Makes the walking units of a plot.
class UnitCtr : public Component {
public:
    Prefab unitTemplate;                  ///< One walking unit.
    std::vector<Handle<Node>> lst_units;  ///< Those of the send under way.

    Node& SpawnUnits();
};

/// A walking unit of the island: the runner's flip-book unit, which leaves no death effect behind when it arrives.
class UnitMove : public UnitBase {
public:
    void OnDisable() override { StopTicking(); }
};

class battleship : public Singleton<battleship> {
public:
    static constexpr float kRestZ = 12, kSailZ = 30;

    std::vector<int> lst_index;  ///< Units needed, by castle fights won (0 to 6).
    int Curindex = 0;            ///< Units arrived, as shown.
    Handle<ui::Slider> sliderShip, sliderAnchor;
    Handle<ui::Text> txt_Percen;
    Handle<ui::Button> btn_Attack;
    Handle<Node> imgmax;
    Handle<Collider> colShip;
    Handle<PopupBuildHome> popup_buildhome;
    bool canPlay = true;

    /// The target after the Captain's cut.
    int Target() const;
    /// Whether the ship still takes units that leave a plot now.
    bool TakesUnits() const;

    void SetMAxValueSlider();
    void EnableCanvas();
    void SetValueSlider();
    /// One unit has arrived.
    void TweenAnim();
    void _OnlickAttack();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sailed();
    void SetPercent();
    void Rewind();

    Tween sail, swell;
    Handle<Node> sailFinger;  ///< A tap on the ship's collider: where it began.
    bool tapBegan = false;
};

/// The ship's target t' for t units and a Captain's skill value in percent.
int ShipTargetAfterCut(int units, float captainSkill);

}  // namespace throng

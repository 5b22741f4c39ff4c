// What shows the way across the castle board: the arrows along the path that the finger has chosen, and the idle
// hint, whose hand draws the best path and lights its nodes row by row after a while with no finger.
#pragma once

#include <any>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/singleton.h"
#include "framework/events/event_name.h"

namespace throng::fight {

class IndicatorArrow : public Component {
public:
    Handle<Node> body;            ///< Stretched along its z to the arrow's length.
    float mathNodeRadius = 1.4f;  ///< The full width of a node's disc.

    void SetArrowPosAndRot(Vec3 start, Vec3 end);
    void OnCreate() override;

private:
    void OnFightState(EventName key, const std::any& payload);
};

class IndicatorArrowManager : public Singleton<IndicatorArrowManager> {
public:
    std::vector<Handle<IndicatorArrow>> indicatorArrows;

    void ShowArrow(int index, Vec3 start, Vec3 end);
    void ShowAllArrows(bool shown);

    void OnCreate() override;

private:
    void ShowPath(EventName key, const std::any& payload);
};

/// After a while with no finger, a hand draws the best path.
class TutorialManager : public Component {
public:
    float timeToShowTutorial = 4;
    float currentTimeRemain = 0;
    bool isCoolingDown = false;
    Handle<Node> handTurorial;  ///< On the screen canvas.

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnFightState(EventName key, const std::any& payload);
    void Show();
    void Hide();
    void Waypoint(int index);
    void Restart();
    Vec2 ScreenPointOf(Vec3 world) const;

    Tween s;
};

}  // namespace throng::fight

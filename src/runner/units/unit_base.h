// The base of every walking figure: a small physics body whose look is a flip-book of shared meshes. Units come from
// the pool by the hundred, and one bus event per physics step drives them all.
#pragma once

#include "engine/physics/physics.h"
#include "engine/render/visuals.h"
#include "engine/scene/prefab.h"
#include "framework/events/event_dispatcher.h"

namespace throng {

class GameManager;

class UnitBase : public Component {
public:
    Handle<RigidBody> rigidBody;
    Handle<MeshRenderer> meshFilter;    ///< Shows the present frame.
    Handle<MeshRenderer> rendererUnit;  ///< Its material is the unit's colour.
    /// The flip-book that plays, which must outlive its use here. Without one the last frame stays.
    const MeshList* currentMeshList = nullptr;
    int fps = 30;
    int currentFrame = 0;  ///< The next one to show.
    bool isLoopingMesh = true;
    Prefab FXDiePrefab;  ///< May be left where the unit disappears.
    bool isSpawnDieFX = true;

    /// Once per physics step, while the unit is active.
    virtual void FixedUpdateMe(EventName key, const std::any& payload);

    /// One step of the flip-book. The step that shows a frame adds no time, so 30 fps is one frame in three steps.
    void DoAnimation(const MeshList& meshsList);
    /// One step of the pull toward `target`; the body's drag makes a steady drift of it.
    void MoveToTarget(const Node& target, float centripetalSpeed);
    void DoNotSpawnDieFX() { isSpawnDieFX = false; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// All of OnDisable but the die effect.
    void StopTicking();

    Handle<GameManager> gameManager;

private:
    bool LeavesDieFX() const;

    float frameTime = 0;
    float frameTimer = 0;
};

}  // namespace throng

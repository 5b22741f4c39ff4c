// Puts an effect away once its particles have run out.
#pragma once

#include "engine/render/particles.h"
#include "engine/scene/prefab.h"

namespace throng {

class StoppedScript : public Component {
public:
    Handle<Node> parent;  ///< What is put away.
    Handle<ParticleSystem> thisParticleSystem;
    bool isNeedDeActive = false;  ///< Deactivates it in place of returning it to the pool.

    void OnStart() override { thisParticleSystem->onStopped.Add(*this, &StoppedScript::OnParticleSystemStopped); }

private:
    void OnParticleSystemStopped() {
        if (isNeedDeActive) {
            parent->SetActive(false);
        } else {
            pool::Recycle(*parent);
        }
    }
};

}  // namespace throng

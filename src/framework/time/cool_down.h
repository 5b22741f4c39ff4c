// A cooldown that survives restarts, with an optional text of the time left: free gifts and the houses' production.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "framework/time/timer.h"
#include "framework/util/time_utils.h"

namespace throng {
namespace ui {
class Text;
}

/// The names are part of the saved keys.
enum class COOL_DOWN_KEY {
    NONE,
    COIN_PACK_REWARD,
    FREE_SPIN,
    Increase_Unit_01,
    Increase_Unit_02,
    Increase_Unit_03,
    Increase_Unit_04,
    Increase_Unit_05,
    Increase_Unit_06,
    Increase_Unit_07,
    Increase_Unit_08,
    Increase_Unit_09,
    Increase_Unit_10,
    Increase_Unit_11,
    Increase_Unit_12,
    RANDOM_SHOPPVP_REWARD,
    COIN_IAP_PVP_REWARD,
};

/// It has one live timer, which runs on while its node is inactive and ends with the component.
class CoolDown : public Component {
public:
    Handle<ui::Text> txtTime;  ///< Optional.

    /// Replaces a cooldown that is running under the same key.
    virtual void StartCoolDown(COOL_DOWN_KEY key, float duration, TimeType timeType, Action onCompleted);
    /// Resumes a saved cooldown; one that ran out meanwhile completes in the next frame.
    virtual void Init(COOL_DOWN_KEY key, Action onCompleted);

    /// Whether a cooldown is running under the key last given.
    bool IsHasKey() { return TimerFor(key).IsHasKey(); }
    std::string Key() const;

    void OnFrame() override;
    void OnDestroy() override { timer.reset(); }

private:
    Timer& TimerFor(COOL_DOWN_KEY wanted);

    COOL_DOWN_KEY key = COOL_DOWN_KEY::NONE;
    std::unique_ptr<Timer> timer;
};

}  // namespace throng

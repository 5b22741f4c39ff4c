// The advert locks of the race's two free gifts, kept across restarts on a CoolDown widget: the race-coin offer's gift
// and the shop's roulette. Each gift's popup stores its lock flag when its advert pays and then starts the cooldown;
// the cooldown's end clears the flag and lets the popup unlock its button. The two differ only in the table of
// TimeCoolDownCoinIap and TimeCoolDownReward below.
#pragma once

#include <string_view>

#include "framework/saves/saved_value.h"
#include "framework/time/cool_down.h"

namespace throng {

class TimeCoolDown : public Component {
public:
    Handle<CoolDown> coolDown;
    COOL_DOWN_KEY CoolDownKey = COOL_DOWN_KEY::NONE;

    /// Re-binds a stored timer to the completion; the started flag says whether one is stored.
    void Init();
    /// Starts a timer of the period, unless one has been started or found stored.
    void OnStartCoolDown();

    void OnEnable() override;
    void OnStart() override;

protected:
    struct Twin {
        std::string_view startedKey;  ///< Stored true while a cooldown is started or found stored.
        const SavedFlag& lock;        ///< The gift's button is locked.
    };
    virtual const Twin& Table() const = 0;
    /// Seconds.
    virtual float Period() const = 0;
    virtual void OnCompleted() = 0;

private:
    bool Started() const;
    void SetStarted(bool started) const;
};

/// The race-coin offer's gift.
class TimeCoolDownCoinIap : public TimeCoolDown {
public:
    float timeCoolDown = 1;  ///< Seconds.

    void OnCoolDownCompletedCoinIap();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    const Twin& Table() const override;
    float Period() const override { return timeCoolDown; }
    void OnCompleted() override { OnCoolDownCompletedCoinIap(); }
};

/// The shop's roulette. Its period is the services' remote setting.
class TimeCoolDownReward : public TimeCoolDown {
public:
    void OnCoolDownCompletedShopPvP();

protected:
    const Twin& Table() const override;
    float Period() const override;
    void OnCompleted() override { OnCoolDownCompletedShopPvP(); }
};

}  // namespace throng

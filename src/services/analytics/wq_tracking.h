// Milestones reported to analytics and attribution: adverts seen at chosen counts, levels passed, and the revenue of
// every advert impression. Analytics events wait for nothing: sent before analytics is ready, they are skipped.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/core/singleton.h"

namespace throng {

namespace WQ_Tracking {

/// Analytics if ready, then always attribution as "af_" + name.
void LogEvent(const std::string& eventName);
/// At each interstitial show call, of either network.
void LogInter();
/// At each rewarded show call.
void LogReward();
/// When a level's result popup opens.
void PassLevel(int level);
void PlayLevel(int level);
void LogSessionStart();

}  // namespace WQ_Tracking

namespace AppsflyerTracking {

/// `mediationNetwork` "MAX" is the mediation service; anything else the second network.
void LogAdRevenue(const std::string& adNetwork, const std::string& mediationNetwork, double eventRevenue,
                  const std::string& revenueCurrency);
void LogSessionStart();
void LogInter(int count);
void LogRewardAds(int count);
void LogPassLevel(int level);

}  // namespace AppsflyerTracking

/// Starts analytics and fetches its one remote value. It lives on the service object.
class Firebase_Analytics : public Component {
public:
    static inline Handle<Firebase_Analytics> current;

    /// What the dependency check's worker thread writes. It is shared, so the thread may outlive this object.
    struct Startup {
        std::atomic<bool> checked = false;
        std::atomic<bool> isInit_firebase = false;  ///< Only ever turns from false to true.
    };

    bool isRemoteConfigSetup = false;
    bool showInterEndGame = true;

    /// True once analytics may be sent to.
    static bool IsReady() { return current && current->startup->isInit_firebase.load(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void StartRemoteValues();
    void OnFetched(bool completed);
    void ReadRemoteValue();

    std::shared_ptr<Startup> startup = std::make_shared<Startup>();
    bool remoteValuesAsked = false;
};

}  // namespace throng

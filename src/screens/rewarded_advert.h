// What every rewarded button of the screens shares: asking the services for the advert, and the bookkeeping that
// comes first once one has been earned.
#pragma once

#include <string_view>

#include "engine/scene/callback.h"

namespace throng {

/// Shows a rewarded advert when one is ready. `callback` then comes once, true only if the advert was watched to its
/// end; when none is ready it never comes.
void ShowRewardAds(int level, Callback<bool> callback);

/// Logs the earned advert under the caller's placement, counts it unless `counted` is false (a few rewards are not
/// counted), and lets the interstitial pacing start over.
void OnRewardEarned(std::string_view placement, int level, bool counted = true);

}  // namespace throng

// The island's rewarded adverts: asking for one, and the bookkeeping once one has been watched to its end.
#pragma once

#include <string_view>

#include "engine/scene/callback.h"

namespace throng {

/// Asks the services for a rewarded advert at the current level less one; with none ready, no callback comes.
void AskBuildRewardAds(Callback<bool> callback);
/// Logs the earned advert under `placement` and lets the interstitial pacing start over; `counts` also raises the
/// saved count of earned adverts, which the hero shop leaves alone.
void OnBuildRewardEarned(std::string_view placement, bool counts);

}  // namespace throng

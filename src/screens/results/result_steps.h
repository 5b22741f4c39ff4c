// The steps that the result popups share with each other and with the gift-box popup: stopping the run's timer,
// recording a passed level, the prologue of an earned advert, and a grant flown to its counter. Each popup calls them
// in its own order; they hold no state.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/node.h"

namespace throng::results {

/// Stops the run's clock and keeps its whole seconds for the level log.
void StopRunTimer();
/// Logs the first level passed on the device, reports the level just played and raises the saved level by one.
/// Returns the level just played.
int RecordPass(std::string_view tag);
enum class Currency { Coin, Gem };
/// Grants `amount` and flies it from `from` to its counter, which counts up from the balance before.
void Grant(Currency currency, uint64_t amount, Node* from);

/// The plain reward of the result popup that opens, kept in the save until a claim clears it.
void KeepUnclaimed(uint64_t coins, uint64_t gems);
void ClearUnclaimed();
/// Pays what a game closed on a result popup left unclaimed, flown from `from`; nothing if nothing is owed.
void PayUnclaimed(Node* from);

/// The frame for the medium-rectangle advert and the currency bar's pose, while a result popup is shown.
void ShowResultFrame(bool shown);

}  // namespace throng::results

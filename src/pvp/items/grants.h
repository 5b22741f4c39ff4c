// What the race's rewards share once they are earned: coins and race coins are added to the save and flown from the
// thing that paid to their counter, with the coin cue; energy is added and its counter redrawn. Chests, gifts, the
// shortage popup and the shop all pay through these.
#pragma once

namespace throng {

class Node;

void GrantCoinPvP(Node& source, int amount);
void GrantCoin(Node& source, int amount);
/// Adds beyond the usual maximum.
void GrantEnergy(int amount);

}  // namespace throng

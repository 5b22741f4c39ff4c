// A player of the whole game, by touch alone, for the long journeys: the plain way out of every popup, a level from
// the home screen, what a player buys between levels, the island from a full ship to a taken castle, and races. The
// bot steers and drags; every menu button is pressed here, as a player presses it.
#pragma once

#include <set>
#include <string>

#include "support/play_test.h"

namespace throng {

/// How a castle fight that the player went into came out.
enum class FightEnd { Won, Lost };

class Player : public PlayTest {
protected:
    explicit Player(DriverOptions options = {});
    ~Player() override;

    // ---- The runner.

    /// Takes the plain way out of every popup in turn until the home screen's play control can be tapped.
    bool ToHome();
    /// Plays the level on the home screen with the bot, then goes home again. The result it came to: a state's name,
    /// or "BossLose".
    std::string PlayOneLevel(Steering steering = Steering::Knowing);
    /// Buys what a player would between levels: a skin every few levels if the coins cover it, then the upgrades
    /// that the coins still cover. The skins bought.
    int Spend();
    /// Opens the skin shop, buys a skin if the coins cover it (watching the shop's advert for coins when that makes up
    /// the difference) and wears it, and closes the shop. The skins bought.
    int BuySkin();
    /// Quits as closing the window does, and comes back after `away` seconds to the home screen.
    void Reopen(double away = 0);

    // ---- The island, the map and the castle.

    /// From the home screen through its building button.
    void OpenIsland();
    /// Taps each plot on offer while the gems cover its price, in build order. The plots bought.
    int BuyPlots();
    /// Sends the units of every plot that has three or more, until the ship is full or none has. True if full.
    bool FillShip();
    /// Presses the attack and waits for the nations map.
    void Sail();
    /// From the map, through the waiting region's attack, the board and the castle, back to the island.
    FightEnd TakeRegion();
    /// From the map to the fight's result, its popup showing.
    FightEnd FightRegion();
    /// The result popup's plain way out, back to the island.
    void LeaveFight(FightEnd end);
    /// The island's way back to the home screen.
    void IslandToHome();

    // ---- Races.

    /// From the home screen, races with the bot until the league rises or `races` have been run; then home. The
    /// races won.
    int RaceToPromotion(int races);

    static std::string Tappable();
    /// Notes the texts on screen that do not fit their boxes, as a player would see them cut.
    void LookAtTexts();

    std::set<std::string> overflowing;  ///< Every text path seen not fitting, with the screen it was on.
};

}  // namespace throng

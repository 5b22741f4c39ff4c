// A fixture that plays the whole game by touch. Set saved values first, then call GoHome.
#pragma once

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "playtest/driver.h"

namespace throng {

class PlayTest : public testing::Test {
protected:
    explicit PlayTest(DriverOptions options = {}) : game(std::move(options)) {}

    /// Boots, and waits until the first level stands and its loading overlay has gone.
    void GoHome() {
        game.Boot();
        game.UntilScene(1);
        game.Wait(1.2);
    }

    Driver game;
};

}  // namespace throng

// A fixture with a running engine and an empty scene. Any fault fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace throng {

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest() {
        log::SetSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
        engine.emplace();
    }
    ~EngineTest() override {
        engine.reset();
        log::SetSink({});
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Frame(kFrame);
    }
    void Wait(double seconds) { Frames(RoundToInt(seconds / kFrame)); }

    /// An inactive root: build on it, then bring it on with SetActive(true).
    static Node& Draft(std::string_view name = "Root") { return scenes::NewRoot(name).SetActive(false); }

    std::vector<std::string> logged;
    std::optional<Engine> engine;
};

}  // namespace throng

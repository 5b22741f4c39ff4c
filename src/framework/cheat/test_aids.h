// Components that a developer drops into a scene to try something out. No shipped scene has one.
#pragma once

#include "engine/time/tween.h"
#include "framework/saves/variable_system.h"

namespace throng {

class DataTest : public Component {
public:
    uint64_t ValueCoin = 0;

    void setDatatext() { VariableSystem::PlusCoin(ValueCoin); }
};

class Test : public Component {
public:
    /// Squeezes its node and lets it spring back.
    void DOT() {
        ScaleTo(0.9f).OnComplete(*this, [this] { ScaleTo(1); });
    }

private:
    Tween ScaleTo(float scale) { return tween::Scale(node(), scale, 0.2f).SetEase(Ease::OutBack); }
};

/// Holds nothing; a developer hangs it on an object to mark it while trying settings out.
class TestCompression : public Component {};

}  // namespace throng

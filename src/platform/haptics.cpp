#include "platform/haptics.h"

#include <SDL.h>

#include <memory>

#include "engine/core/per_run.h"

namespace throng::haptics {
namespace {

constexpr float kLightStrength = 0.35f;
constexpr Uint32 kLightMilliseconds = 25;

/// The first device that can rumble. Only a game with a window looks for one, so a test never shakes a controller.
class Motor {
public:
    Motor() : started(SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int i = 0; started && !device && i < SDL_NumHaptics(); ++i) {
            device.reset(SDL_HapticOpen(i));
            if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
        }
    }

    ~Motor() {
        device.reset();
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Pulse(float strength, Uint32 milliseconds) {
        ++pulses;
        if (device) SDL_HapticRumblePlay(device.get(), strength, milliseconds);
    }

    int Pulses() const { return pulses; }

private:
    bool started;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
    int pulses = 0;
};

}  // namespace

void LightImpact() {
    PerRun<Motor>().Pulse(kLightStrength, kLightMilliseconds);
}

int ImpactCount() {
    return PerRun<Motor>().Pulses();
}

}  // namespace throng::haptics

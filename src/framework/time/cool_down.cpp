/*
 * Ties a component to one named Timer, which holds the saved moments. Starting, resuming and
 * asking for a running cooldown all go through TimerFor, which makes a new timer when the key
 * changes. Each frame the time left goes to the text, if there is one.
 */
#include "framework/time/cool_down.h"

#include "engine/core/log.h"
#include "engine/ui/graphics.h"
#include "framework/core/enum_names.h"

namespace throng {
namespace {

constexpr char keyCoolDown[] = "CoolDown";
// Keep the order of COOL_DOWN_KEY. A changed string loses sight of cooldowns saved under the old
// one.
constexpr std::string_view kKeyNames[] = {"NONE",
                                          "COIN_PACK_REWARD",
                                          "FREE_SPIN",
                                          "Increase_Unit_01",
                                          "Increase_Unit_02",
                                          "Increase_Unit_03",
                                          "Increase_Unit_04",
                                          "Increase_Unit_05",
                                          "Increase_Unit_06",
                                          "Increase_Unit_07",
                                          "Increase_Unit_08",
                                          "Increase_Unit_09",
                                          "Increase_Unit_10",
                                          "Increase_Unit_11",
                                          "Increase_Unit_12",
                                          "RANDOM_SHOPPVP_REWARD",
                                          "COIN_IAP_PVP_REWARD"};
// Compares the count, 16 + 1 = 17, and not the order. It names the last key, so it has to change
// when a key is added after that one.
static_assert(std::size(kKeyNames) == static_cast<size_t>(COOL_DOWN_KEY::COIN_IAP_PVP_REWARD) + 1);

}  // namespace

void CoolDown::StartCoolDown(COOL_DOWN_KEY newKey, float duration, TimeType timeType, Action onCompleted) {
    const auto seconds = static_cast<float>(JRUtils::Convert(duration, timeType, TimeType::Seconds));
    log::Info("=====> cool down duration: {}", seconds);
    TimerFor(newKey).Start(seconds, std::move(onCompleted));
}

void CoolDown::Init(COOL_DOWN_KEY newKey, Action onCompleted) {
    TimerFor(newKey).Init(std::move(onCompleted));
}

// FREE_SPIN gives "CoolDownFREE_SPIN", to which Timer adds its own endings.
std::string CoolDown::Key() const {
    return keyCoolDown + NameIn(kKeyNames, key);
}

void CoolDown::OnFrame() {
    // With nothing saved under the key, the time left is zero.
    if (timer && txtTime) txtTime->Set(JRUtils::ToDDHHMMSS(timer->GetTimeLeft()));
}

Timer& CoolDown::TimerFor(COOL_DOWN_KEY wanted) {
    // The exchange stores the new key before Key() reads it. The same key keeps the timer and its
    // callback; another key drops the object, but its cooldown stays in the save.
    if (std::exchange(key, wanted) != wanted || !timer) timer = std::make_unique<Timer>(Key());
    return *timer;
}

}  // namespace throng

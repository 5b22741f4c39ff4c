/*
 * Produces a plot's units over time and shows how full its stock is. The stock, the moment it was
 * left and the running flag are stored under the plot's name, so they outlast the object. Enabling
 * or resuming goes through CatchUp, which credits the absence and lets Init pick up a stored
 * cooldown. After that OnStartCoolDown and OnCoolDownCompleted take turns, one tick per cooldown,
 * until the stock is full. Pausing, disabling or destroying stamps the moment the next CatchUp
 * counts from.
 */
#include "building/build/plots/time_controller.h"

#include <fmt/format.h>
#include <bit>

#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/core/data_build_object.h"
#include "building/build/ship/battleship.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"

namespace throng {

namespace saved = VariableSystem;

namespace {

int Tutorial() {
    return Variabletest::indexTutorial.Get();
}

std::string Number(float value) {
    return fmt::format("{}", value);
}

}  // namespace

float TimeController::indexUnit() const {
    return JRPlayerPrefs::GetFloat(PlotKey("indexUnit", databuild->Name), 0);
}
void TimeController::indexUnit(float units) const {
    JRPlayerPrefs::SetFloat(PlotKey("indexUnit", databuild->Name), units);
}
WallTime TimeController::TimeOff() const {
    // Falls back to the present moment, so a plot with no stored time counts as away for about
    // zero seconds and earns nothing.
    return JRPlayerPrefs::GetDateTime(PlotKey("TimeOff", databuild->Name), clock::Wall());
}
void TimeController::TimeOff(WallTime moment) const {
    JRPlayerPrefs::SetDateTime(PlotKey("TimeOff", databuild->Name), moment);
}
bool TimeController::isCoolDowning() const {
    return JRPlayerPrefs::GetBool(PlotKey("isCoolDowning", databuild->Name), false);
}
void TimeController::isCoolDowning(bool running) const {
    JRPlayerPrefs::SetBool(PlotKey("isCoolDowning", databuild->Name), running);
}

bool TimeController::ShipTakesUnits() const {
    auto ship = battleship::Instance();
    return ship && ship->TakesUnits();
}

std::string TimeController::StockText() const {
    // The cast drops the fraction, so a stock of 7.9 out of 10 reads 7/10.
    return fmt::format("{}/{}", static_cast<int>(indexUnit()), Number(databuild->MaxLoad));
}

void TimeController::PaintFill() {
    if (fill) fill->grey = !ShipTakesUnits();
}

float TimeController::GetTimeOff() const {
    const auto away = std::chrono::duration<float>(clock::Wall() - TimeOff()).count();
    return std::max(0.0f, away);
}

void TimeController::CatchUp() {
    PaintFill();
    isNextSecen = false;
    timeCoolDown = 1;
    EnableCanvas();
    const float capacity = databuild->MaxLoad;
    if (indexUnit() >= capacity) {
        if (txt_Value) txt_Value->Set(StockText());
        SetShown(img_FramePercen, false);
        SetShown(img_FrameTextMax, true);
        saved::UnitHomeScene.Add(capacity);
        return;
    }
    SetShown(img_FrameTextMax, false);
    // With a stock of 4, a speed of 0.5 and a capacity of 10, 8 seconds away give 8 units and 20
    // seconds give 10, not 14. TimeOff is not moved here, so a second call without a new stamp
    // would credit the same absence again.
    const float stock = std::min(capacity, indexUnit() + databuild->ProductionSpeed() * GetTimeOff());
    indexUnit(stock);
    if (txt_Value) txt_Value->Set(StockText());
    saved::UnitHomeScene.Add(stock);
    Init();
}

void TimeController::OnEnable() {
    CatchUp();
}

void TimeController::OnStart() {
    PaintFill();
    isNextSecen = false;
    timeCoolDown = 1;
    EnableCanvas();
    SetMaxValueSlider();
    OnStartCoolDown();
}

void TimeController::OnFrame() {
    if (slider) slider->SetValue(indexUnit());
    PaintFill();
    if (!ShipTakesUnits() && slider) pulse.Kill();
}

void TimeController::Init() {
    if (Tutorial() < 3) return;
    // The stored flag may be left over from an earlier run, so it is cleared first and raised
    // again only if the cooldown still has its key. A stale true would make OnStartCoolDown refuse
    // to start.
    isCoolDowning(false);
    if (!coolDown) return;
    coolDown->Init(databuild->CoolDown, {*this, &TimeController::OnCoolDownCompleted});
    if (coolDown->IsHasKey()) isCoolDowning(true);
}

void TimeController::OnStartCoolDown() {
    if (Tutorial() <= 2 || isCoolDowning() || !coolDown) return;
    isCoolDowning(true);
    coolDown->StartCoolDown(databuild->CoolDown, timeCoolDown, TimeType::Seconds,
                            {*this, &TimeController::OnCoolDownCompleted});
}

void TimeController::OnCoolDownCompleted() {
    // OnDisable raises isNextSecen so that a completion arriving afterwards adds nothing; CatchUp
    // credits that time instead.
    if (isNextSecen) return;
    EnableCanvas();
    PaintFill();
    TweenSliderMax();
    const float capacity = databuild->MaxLoad;
    // Step 1 of the tutorial fills plot 01 outright, and the full branch below then picks it up in
    // the same call.
    if (Tutorial() == 1 && databuild->Name == "01") {
        indexUnit(capacity);
        saved::UnitHomeScene.Set(capacity);
    }
    if (indexUnit() >= capacity) {
        if (Tutorial() == 1) indexUnit(capacity);
        if (txt_Value) txt_Value->Set(StockText());
        SetShown(img_FramePercen, false);
        SetShown(img_FrameTextMax, true);
        TweenSliderMax();
        databuild->SetUnitScripteObj(indexUnit());
        // The running flag stays true here, so OnStartCoolDown keeps declining and production
        // rests until the flag is cleared.
        return;
    }
    SetShown(img_FrameTextMax, false);
    isCoolDowning(false);
    const float perTick = databuild->ProductionSpeed();
    indexUnit(indexUnit() + perTick);
    databuild->SetUnitScripteObj(indexUnit());
    saved::UnitHomeScene.Add(std::trunc(perTick));
    if (txt_Value) txt_Value->Set(StockText());
    // The timer deletes its keys after this callback returns, so the next tick starts a moment later.
    After(0.001f, [this] { OnStartCoolDown(); });
}

void TimeController::EnableCanvas() {
    const float stock = indexUnit();
    // A stock of 2.9 hides the slider and locks the button; 3 brings both back.
    const bool sendable = stock >= 3;
    if (btn_Click) btn_Click->interactable = sendable;
    if (slider) slider->node().SetActive(sendable);
    SetShown(img_FramePercen, sendable);
    if (!sendable) {
        SetShown(img_FrameTextMax, false);
        return;
    }
    SetShown(img_FrameTextMax, stock >= databuild->MaxLoad);
    TweenSliderMax();
}

void TimeController::SetvaludeSLider() {
    if (slider) slider->SetValue(indexUnit());
}

void TimeController::SetMaxValueSlider() {
    if (!slider) return;
    slider->maxValue = databuild->MaxLoad;
    slider->SetValue(indexUnit());
}

void TimeController::TweenSliderMax() {
    if (!slider) return;
    Node& bar = slider->node();
    // The old tween may have stopped the bar halfway, so scale and height are reset before a new
    // one starts; otherwise repeated calls would make the bar drift.
    pulse.Kill();
    bar.SetLocalScale(1);
    Vec3 rest = bar.LocalPosition();
    rest.y = 0;
    bar.SetLocalPosition(rest);
    if (!ShipTakesUnits()) return;
    pulse =
        indexUnit() >= databuild->MaxLoad ? tween::Scale(bar, 1.1f, 0.5f) : tween::MoveLocalY(bar, 0.2f * 100, 0.5f);
    pulse.SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

void TimeController::OnPause(bool paused) {
    if (paused) {
        if (Tutorial() >= 3 && indexUnit() <= databuild->MaxLoad) {
            TimeOff(clock::Wall());
            saved::TimeOffHomeScene.Set(clock::Wall());
        }
        return;
    }
    CatchUp();
}

void TimeController::OnDisable() {
    if (Tutorial() < 3) return;
    isNextSecen = true;
    if (indexUnit() <= databuild->MaxLoad) TimeOff(clock::Wall());
}

void TimeController::OnDestroy() {
    if (Tutorial() >= 3 && indexUnit() <= databuild->MaxLoad) {
        TimeOff(clock::Wall());
        saved::TimeOffHomeScene.Set(clock::Wall());
    }
}

void TimeController::FirstBuild(LayerMask mask) {
    // Turns a one-bit mask into its layer number, so 32 becomes 5; with several bits set the
    // lowest one counts.
    node().SetLayerRecursively(std::countr_zero(mask));
}

}  // namespace throng

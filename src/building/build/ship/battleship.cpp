/*
 * Walks units along a path, counts them aboard the ship and launches the attack once the ship is
 * full. Two counts run side by side: the saved LastindexBattleShip, which decides whether more
 * units are taken, and Curindex, which TweenAnim raises by one per call and the slider follows.
 * Once the slider settles, EnableCanvas compares its value with Target and switches the buttons
 * and the ship's collider between filling and ready. An attack sails the ship out, and Sailed then
 * starts loading the map scene.
 */
#include "building/build/ship/battleship.h"

#include "building/build/camera/camera_follow_t.h"
#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/heroes/heroes_build_manager.h"
#include "building/build/hud/ui_build_manager.h"
#include "engine/input/input.h"
#include "engine/render/visuals.h"
#include "framework/audio/vibration.h"
#include "framework/loading/load_scene.h"
#include "framework/saves/variable_system.h"
#include "platform/device.h"

namespace throng {

namespace saved = VariableSystem;

void PathMove::ConvertArray() {
    movePath = pathPos;
    PathPoints.clear();
    for (const Handle<Node>& point : movePath) {
        // Positions are taken once, so points moved later have no effect until this runs again;
        // empty handles are left out.
        if (point) PathPoints.push_back(point->Position());
    }
}

void PathMove::MoveUnits(Node& unit, Action onArrival) {
    // With no path the unit goes at once but onArrival still runs, so a caller that counts
    // arrivals does not come up short.
    if (PathPoints.empty()) {
        Destroy(unit);
        return onArrival();
    }
    Handle<Node> walker = unit;
    tween::Path(unit, PathPoints, duration, {.faceAhead = true})
        .SetEase(Ease::Linear)
        .OnComplete(*this, [walker, onArrival] {
            if (walker) Destroy(*walker);
            onArrival();
        });
}

Node& UnitCtr::SpawnUnits() {
    Node& unit = Instantiate(unitTemplate, &node());
    lst_units.push_back(unit);
    return unit;
}

int ShipTargetAfterCut(int units, float captainSkill) {
    // The cast rounds the cut down, which leaves the target on the high side: 30 units with a
    // skill of 15 give 4.5, cut to 4, so 26 are needed.
    return units - static_cast<int>(captainSkill * static_cast<float>(units) / 100);
}

int battleship::Target() const {
    if (lst_index.empty()) return 0;
    // More wins than entries keep using the last one: with 5 entries, 8 wins read index 4.
    const int wins = std::clamp(saved::IndexWin.Get(), 0, static_cast<int>(lst_index.size()) - 1);
    auto heroes = HeroesBuildManager::Instance();
    const float skill = heroes ? heroes->lst_HeroesScrObject[kHeroCaptain].ValueSkill() : 0;
    return ShipTargetAfterCut(lst_index[wins], skill);
}

bool battleship::TakesUnits() const {
    return saved::LastindexBattleShip.Get() < Target();
}

void battleship::SetMAxValueSlider() {
    const int target = Target();
    Curindex = saved::LastindexBattleShip.Get();
    if (sliderShip) {
        // At least 1, because SetPercent divides by maxValue and Target can be 0.
        sliderShip->maxValue = static_cast<float>(std::max(target, 1));
        sliderShip->SetValue(static_cast<float>(Curindex));
    }
    if (sliderAnchor && sliderShip) {
        sliderAnchor->maxValue = sliderShip->maxValue;
        sliderAnchor->SetValue(sliderShip->Value());
    }
    EnableCanvas();
    SetPercent();
}

void battleship::SetPercent() {
    if (!txt_Percen || !sliderShip) return;
    const float shown = sliderShip->Value() / sliderShip->maxValue * 100;
    txt_Percen->Set(std::to_string(static_cast<int>(shown)) + "%");
}

void battleship::EnableCanvas() {
    if (!sliderShip) return;
    auto ui = UIBuildManager::Instance();
    PopupBuildHome* hud = ui ? ui->popup_buildhome.Get() : nullptr;
    // Fullness is read from the slider and not from Curindex, so the ship turns ready only when
    // the bar has visibly arrived.
    const bool full = sliderShip->Value() >= static_cast<float>(Target());
    auto build = BuildManager::Instance();
    const bool plotsRemain =
        build && Variabletest::indexOpenHome.Get() < static_cast<int>(build->lst_LandManager.size());
    const bool attacked = UIBuildFlags::isFirstAttack.Get();
    sliderShip->node().SetActive(!full);
    if (btn_Attack) btn_Attack->node().SetActive(full);
    if (imgmax) imgmax->SetActive(full);
    // OnFrame ignores touches while this collider is off, so a ship that is still filling cannot
    // be tapped to attack.
    if (colShip) colShip->SetEnabled(full);
    if (full) {
        saved::isClickAttack.Set(true);
        if (hud && attacked) SetShown(hud->btn_Attack, true);
        if (hud && plotsRemain) SetShown(hud->btn_Build, false);
        if (!attacked && hud) {
            SetShown(hud->img_Bg, true);
            SetShown(hud->txt_Attack, true);
            SetShown(hud->txt_SpawnUnit, false);
            SetShown(hud->img_hand_Attack, true);
            SetShown(hud->img_hand_SpawnUnit, false);
            SetShown(hud->btn_Attack, true);
            if (hud->btn_Attack) hud->btn_Attack->interactable = true;
            node().SetLayerRecursively(kTutorialLayer);
        }
    } else {
        if (hud) SetShown(hud->btn_Attack, false);
        if (hud && plotsRemain && Variabletest::indexTutorial.Get() >= 3 && attacked) SetShown(hud->btn_Build, true);
    }
}

void battleship::SetValueSlider() {
    const auto goal = static_cast<float>(Curindex);
    if (sliderShip) {
        Handle<ui::Slider> slider = sliderShip;
        tween::Value(*sliderShip, sliderShip->Value(), goal, 0.1f, [slider](float value) {
            if (slider) slider->SetValue(value);
        }).OnComplete(*this, [this] {
            // Waits for the tween to end, since both calls read the slider's value, which lags
            // behind Curindex until then.
            EnableCanvas();
            SetPercent();
        });
    }
    if (sliderAnchor) {
        Handle<ui::Slider> slider = sliderAnchor;
        tween::Value(*sliderAnchor, sliderAnchor->Value(), goal, 0.1f, [slider](float value) {
            if (slider) slider->SetValue(value);
        });
    }
}

void battleship::TweenAnim() {
    ++Curindex;
    SetValueSlider();
    node().SetLocalScale(1.4f);
    tween::Scale(node(), 1.6f, 0.2f).SetEase(Ease::Linear).OnComplete(*this, [this] {
        node().SetLocalScale(1.5f);
        // canPlay limits the vibration to one per half second, however many units arrive in that
        // time.
        if (canPlay) {
            canPlay = false;
            if (auto haptics = Vibration::Instance()) haptics->CallbackVibration();
            After(0.5f, [this] { canPlay = true; });
        }
    });
    MusicBuild::Instance()->OnclickUnitColShip();
    // The two counts meet when the last unit in the saved total has been counted aboard, and only
    // then does the spawn sound stop.
    if (Curindex == saved::LastindexBattleShip.Get()) {
        MusicBuild::Instance()->StopMusicSpawnUnit();
    }
}

void battleship::_OnlickAttack() {
    auto ui = UIBuildManager::Instance();
    // The flag blocks plot taps while the ship sails, so it is raised only once the attack is sure to go ahead.
    if (Variabletest::indexTutorial.Get() >= 3 && UIBuildFlags::isFirstAttack.Get() && ui && !device::IsOnline()) {
        ui->ShowInternet();
        return;
    }
    // The HUD button, the ship's own button and a tap on the ship all lead here, so a second call
    // during the voyage is dropped.
    if (sail.IsActive()) return;
    Variabletest::isClickAttackBattle.Set(true);
    if (ui) {
        PopupBuildHome& hud = *ui->popup_buildhome;
        for (const Handle<ui::Button>& button : {hud.btn_Back, hud.btn_Map, hud.btn_ShopGem, hud.btn_BuildShopHero}) {
            if (button) button->interactable = false;
        }
        SetShown(hud.btn_Attack, false);
        SetShown(hud.btn_Build, false);
        SetShown(hud.img_hand_Attack, false);
    }
    if (auto haptics = Vibration::Instance()) haptics->CallbackVibration();
    MusicBuild::Instance()->SetMusic(1);
    // Set only after the online check above has read it, so the first attack goes ahead without a
    // connection.
    UIBuildFlags::isFirstAttack.Set(true);
    if (colShip) colShip->SetEnabled(false);
    MusicBuild::Instance()->OnclickShipMove();
    swell.Pause();
    sail = tween::MoveZ(node(), kSailZ, 1).SetEase(Ease::Linear).OnComplete(*this, &battleship::Sailed);
}

void battleship::Sailed() {
    Curindex = saved::LastindexBattleShip.Get();
    Variabletest::isClickAttackBattle.Set(false);
    if (auto loader = LoadSceneBuild::Instance()) loader->StartLoad(kMapScene);
    SetMAxValueSlider();
    CameraFollowT::Instance()->setscriptCamTouch();
}

void battleship::OnCreate() {
    Singleton::OnCreate();
}

void battleship::OnEnable() {
    // Cleared before the refresh, because SetMAxValueSlider sets it again through EnableCanvas if
    // the ship is already full; the reverse order would lose that.
    saved::isClickAttack.Set(false);
    SetMAxValueSlider();
    swell.Play();
}

void battleship::OnStart() {
    saved::isClickAttack.Set(false);
    if (auto ui = UIBuildManager::Instance(); ui && ui->popup_buildhome && ui->popup_buildhome->btn_Attack) {
        ui->popup_buildhome->btn_Attack->onClick.Add(*this, &battleship::_OnlickAttack);
    }
    if (btn_Attack) btn_Attack->onClick.Add(*this, &battleship::_OnlickAttack);
    // The ship rides the swell while it waits.
    swell = tween::RotateLocal(node(), {2.5f, 0, 2}, 1.6f).SetEase(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    SetMAxValueSlider();
}

void battleship::OnFrame() {
    // A tap on the full ship attacks, as its button does.
    const auto touch = input::FirstTouch();
    if (!touch || !colShip || !colShip->IsRunning()) return;
    Camera* camera = Camera::Main();
    if (!camera) return;
    // EnableCanvas puts a full ship on the tutorial layer before the first attack, so a ray
    // limited to the plot layer would miss it then.
    const auto hit =
        physics::Raycast(camera->ScreenPointToRay(touch->position), MaskOf(kPlotLayer) | MaskOf(kTutorialLayer));
    const bool onShip = hit && hit->collider.Get() == colShip.Get();
    if (touch->phase == TouchPhase::Began) tapBegan = onShip;
    // A tap counts only if it begins and ends on the ship, so a drag that leaves it does nothing;
    // the exchange also forgets the start, ready for the next touch.
    if (touch->phase == TouchPhase::Ended && std::exchange(tapBegan, false) && onShip) _OnlickAttack();
}

void battleship::Rewind() {
    // The sail tween goes first, or it would carry the ship away from kRestZ again.
    sail.Kill();
    Vec3 at = node().Position();
    at.z = kRestZ;
    node().SetPosition(at);
}

void battleship::OnDisable() {
    swell.Pause();
    Rewind();
}

void battleship::OnDestroy() {
    // The HUD may be gone before the ship, so each link is tested before the listener comes off.
    if (auto ui = UIBuildManager::Instance(); ui && ui->popup_buildhome && ui->popup_buildhome->btn_Attack) {
        ui->popup_buildhome->btn_Attack->onClick.Remove(*this, &battleship::_OnlickAttack);
    }
    if (btn_Attack) btn_Attack->onClick.Remove(*this, &battleship::_OnlickAttack);
    Singleton::OnDestroy();
}

}  // namespace throng

/*
 * Runs the island's plots: buying a house with gems or an advert, sending its units to the ship,
 * and the tutorial around both. A touch is matched to a plot in MoveLeftRight and passed to
 * _onclickDownLand, which sends units from a built plot or buys an unbuilt one through
 * SpawnHomeCtr. A plot opens for sale once the plot named in its requirement is built, so Build
 * refreshes the whole list after marking a house as built. All plots share one tutorial step,
 * indexTutorial, and steps from 3 upward count as normal play.
 */
#include "building/build/plots/land_manager.h"

#include <fmt/format.h>
#include <bit>

#include "building/build/camera/camera_follow_t.h"
#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/economy/build_adverts.h"
#include "building/build/heroes/heroes_build_manager.h"
#include "building/build/hud/ui_build_manager.h"
#include "building/build/ship/battleship.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/saves/variable_system.h"
#include "framework/time/time_keepers.h"

namespace throng {

namespace saved = VariableSystem;

namespace {

// The step keeps rising after the tutorial, by one for each send of units, so code for normal play
// has to compare with a range and not with an exact value.
int Tutorial() {
    return Variabletest::indexTutorial.Get();
}

PopupBuildHome* Hud() {
    auto ui = UIBuildManager::Instance();
    return ui ? ui->popup_buildhome.Get() : nullptr;
}

void Vibrate() {
    if (auto haptics = Vibration::Instance()) haptics->CallbackVibration();
}

void RefreshCounters() {
    if (auto* hud = Hud()) {
        hud->SetTextCoin();
        hud->SetTextGem();
    }
}

/// While the hand points at the heroes for the first time, no plot's hand points beside it.
bool HeroesPointedAt() {
    const PopupBuildHome* hud = Hud();
    return hud && hud->img_handShopHero && hud->img_handShopHero->IsActive();
}

bool ShipTakesUnits() {
    auto ship = battleship::Instance();
    return ship && ship->TakesUnits();
}

}  // namespace

// Can run again without harm: the Knight is unlocked only if still locked, and the button is just
// set interactable once more. That lets LandManager::OnStart call it whenever plot "02" is already
// built.
void OpenHeroShop(bool showPointer) {
    if (auto heroes = HeroesBuildManager::Instance()) {
        auto& knight = heroes->lst_HeroesScrObject[kHeroKnight];
        if (!knight.isUnLock()) knight.isUnLock(true);
    }
    if (auto* hud = Hud()) {
        if (hud->btn_BuildShopHero) hud->btn_BuildShopHero->interactable = true;
        SetShown(hud->img_handShopHero, showPointer);
    }
    // Build may just have switched on the hand of the next plot, so the hands are cleared here.
    // HeroesPointedAt then keeps them from returning while the hero pointer is up.
    if (auto build = BuildManager::Instance(); build && showPointer) {
        for (const Handle<LandManager>& plot : build->lst_LandManager) {
            if (plot && plot->spawnhome) SetShown(plot->spawnhome->spr_HandBuild, false);
        }
    }
}

// ---- The house.

const DataBuildObject* SpawnHomeCtr::Prerequisite() const {
    auto build = BuildManager::Instance();
    if (!build) return nullptr;
    for (const DataBuildObject* plot : build->lst_databuild) {
        if (plot->Name == databuild->requirement.Name) return plot;
    }
    return nullptr;
}

// Opens this plot for sale if its prerequisite is built, and otherwise changes nothing. The canvas
// also opens when the price is too high, with the price in the closed colour; the hand and the
// camera move need enough gems and a finished first attack.
void SpawnHomeCtr::CheckDataCanvas() {
    auto build = BuildManager::Instance();
    if (!build) return;
    for (size_t i = 0; i < build->lst_databuild.size(); ++i) {
        const DataBuildObject* before = build->lst_databuild[i];
        if (before->Name != databuild->requirement.Name || !before->Status()) continue;
        const bool affordable = HasGems(databuild->requirement.CostWith);
        if (Tutorial() > 2) {
            if (affordable && UIBuildFlags::isFirstAttack.Get()) {
                CameraFollowT::Instance()->SetCamMoveBuild(CamPos, 0, 0, 0);
            }
            CheckBtnBuild();
        }
        SetShown(canvas, true);
        // OnlickOpenHome refuses a plot without this mark, so a tap cannot buy a house ahead of
        // its prerequisite.
        isWaitOpen = true;
        CheckValueCoin();
        if (i < build->lst_LandManager.size() && build->lst_LandManager[i]) {
            build->lst_LandManager[i]->SetMaterial(build->lst_LandManager[i]->Tutorialmaterial);
        }
        SetTextImageSpawnHome();
        if (affordable && UIBuildFlags::isFirstAttack.Get() && !HeroesPointedAt()) SetShown(spr_HandBuild, true);
    }
}

// Switches the build button between its two faces, gems and advert. With 80 gems and a price of 50
// the texts read "80" and " / 50"; with 30 gems both are hidden and the advert pieces show.
void SpawnHomeCtr::CheckBtnBuild() {
    PopupBuildHome* hud = Hud();
    if (!hud) return;
    const bool affordable = HasGems(databuild->requirement.CostWith);
    for (const Handle<Node>& piece : {hud->txt_BuildGem, hud->img_Gem}) SetShown(piece, affordable);
    SetShown(hud->txt_ValueCostWith, affordable);
    SetShown(hud->txt_ValueGem, affordable);
    SetShown(hud->txt_BuildReward, !affordable);
    SetShown(hud->img_iconAds, !affordable);
    if (!affordable) return;
    if (hud->txt_ValueCostWith) hud->txt_ValueCostWith->Set(fmt::format(" / {}", databuild->requirement.CostWith));
    if (hud->txt_ValueGem) hud->txt_ValueGem->Set(std::to_string(saved::currentGem.Get()));
}

void SpawnHomeCtr::CheckValueCoin() {
    const Requirement& price = databuild->requirement;
    if (price.CostType == MyCostType::none && price.BuyWith == MyBuyWith::GEM) {
        if (txt_Value) txt_Value->Set(fmt::format("{}", price.CostWith));
    } else if (price.CostType == MyCostType::GOLD) {
        log::Info("{}", price.BuyWith == MyBuyWith::none ? "Gold" : "Gold - Gem");
    }
}

// Can hide the hand but does not show it. Showing it takes further conditions, tested in
// CheckDataCanvas and CheckSpriteTutorial.
void SpawnHomeCtr::SetTextImageSpawnHome() {
    auto ui = UIBuildManager::Instance();
    const bool affordable = HasGems(databuild->requirement.CostWith);
    if (txt_Value && ui) txt_Value->color = affordable ? ui->Color_Open : ui->Color_Close;
    if (!affordable) SetShown(spr_HandBuild, false);
    if (img_Gem) img_Gem->sprite = affordable ? Spr_GemOpen : Spr_GemClose;
}

void SpawnHomeCtr::CheckSpriteTutorial() {
    const DataBuildObject* before = Prerequisite();
    if (!before || !before->Status() || databuild->Status()) return;
    if (HasGems(databuild->requirement.CostWith) && UIBuildFlags::isFirstAttack.Get() && !HeroesPointedAt()) {
        SetShown(spr_HandBuild, true);
    }
}

void SpawnHomeCtr::CheckDataList() {
    auto build = BuildManager::Instance();
    if (!build) return;
    for (const Handle<LandManager>& other : build->lst_LandManager) {
        if (!other || !other->spawnhome) continue;
        SpawnHomeCtr& home = *other->spawnhome;
        const bool built = home.databuild->Status();
        SetShown(home.Home, built);
        // Closed for every plot first; CheckDataCanvas below reopens it for an unbuilt plot whose
        // prerequisite is built.
        SetShown(home.canvas, false);
        if (other->TimeCtr) built ? other->TimeCtr->Open() : other->TimeCtr->Close();
        if (built) {
            other->SetMaterial(other->Curmaterial);
            home.SetAnimation();
        } else {
            home.CheckDataCanvas();
        }
        SetTextImageSpawnHome();
    }
}

// Callers that pay with gems must take them before this call, because CheckDataList compares the
// remaining balance with the next price. With 100 gems and a house at 60, 40 are left and a next
// plot at 50 is drawn as too dear; paying afterwards would show it as affordable.
void SpawnHomeCtr::Build() {
    // Set before CheckDataList, which would otherwise hide this house again and leave the plots
    // that depend on it closed.
    databuild->SetStatus(true);
    SetShown(canvas, false);
    SetShown(Home, true);
    TweenAnimHome();
    CheckDataList();
    Variabletest::indexOpenHome.Add(1);
    SetTextImageSpawnHome();
    RefreshCounters();
    SetShown(spr_HandBuild, false);
}

// The amount passed in is compared with the price and then spent; the balance is not tested here,
// so the caller must have checked it, as _onclickDownLand does with HasGems.
void SpawnHomeCtr::OnlickOpenHome(int gems) {
    if (!isWaitOpen || databuild->Status()) return;
    const Requirement& price = databuild->requirement;
    if (price.CostType == MyCostType::none && price.BuyWith == MyBuyWith::GEM &&
        gems >= static_cast<int>(price.CostWith)) {
        Music::Cue(MusicState::PopupButtonPress);
        Vibrate();
        saved::MinusGem(static_cast<uint64_t>(gems));
        Build();
        if (databuild->Name == "02") {
            // Read before it is set, so the pointer shows for the first purchase only. As the flag
            // is then set, opening the hero shop hides the pointer at once.
            const bool first = !Variabletest::isfirstShopHero.Get();
            if (first) Variabletest::isfirstShopHero.Set(true);
            OpenHeroShop(first);
        }
    } else if (price.CostType == MyCostType::GOLD) {
        CheckValueCoin();
    }
    UIBuildManager::Instance()->setBtnBuild();
}

// Reached from the build button. With enough gems it pays and builds straight away; otherwise it
// asks for an advert, and the house is built in Callback only if the reward is earned.
void SpawnHomeCtr::OnclickRewardOpenHome() {
    if (!HasGems(databuild->requirement.CostWith)) {
        AskBuildRewardAds({*this, &SpawnHomeCtr::Callback});
        return;
    }
    MusicBuild::Instance()->OnclickBuildHome();
    Vibrate();
    saved::MinusGem(static_cast<uint64_t>(databuild->requirement.CostWith));
    Build();
    UIBuildManager::Instance()->setBtnBuild();
    if (databuild->Name == "02") OpenHeroShop(!Variabletest::isfirstShopHero.Get());
}

void SpawnHomeCtr::Callback(bool earned) {
    if (!earned) return;
    OnBuildRewardEarned("getBuilHome", true);
    MusicBuild::Instance()->OnclickBuildHome();
    // The plot may have been built while the advert ran. Stopping here keeps Build from raising
    // indexOpenHome twice for one house, which would make the build button skip a plot.
    if (Tutorial() < 3 || databuild->Status()) return;
    Vibrate();
    Build();
    UIBuildManager::Instance()->setBtnBuild();
    if (databuild->Name == "02") OpenHeroShop(!Variabletest::isfirstShopHero.Get());
}

void SpawnHomeCtr::SetAnimation() {
    if (databuild->Status()) SetShown(anim, false);
}

void SpawnHomeCtr::TweenAnimHome() {
    if (!Home) return;
    Node& house = *Home;
    tween::Scale(house, 0.9f, 0.2f).SetEase(Ease::OutBack).OnComplete(*this, [this] {
        // The house shrinks to 0.9 and returns to full size, 0.2 seconds each way. The handle is
        // tested again because the house may be gone by the time the first half ends.
        if (Home) tween::Scale(*Home, 1, 0.2f).SetEase(Ease::OutBack);
    });
}

// Turns a mask into a layer number by counting its trailing zero bits: binary 1000 gives layer 3.
// The mask needs a bit set, and only its lowest one counts.
void SpawnHomeCtr::FirstBuild(LayerMask mask) {
    node().SetLayerRecursively(std::countr_zero(mask));
}

// ---- The land.

bool LandManager::Built() const {
    return spawnhome && spawnhome->databuild->Status();
}

void LandManager::SetMaterial(const MaterialRef& material) {
    if (landMesh && material) landMesh->material = material;
}

void LandManager::OnEnable() {
    if (spawnhome) spawnhome->SetAnimation();
}

// Brings the plot in line with the stored progress. Init comes before TutorialFirstMaxUnit, so a
// scene that starts at step 1 gets its send-units prompt on top of the normal state.
void LandManager::OnStart() {
    if (spawnhome->databuild->Name == "02" && Built()) OpenHeroShop(!Variabletest::isfirstShopHero.Get());
    if (auto rig = CameraFollowT::Instance()) {
        rig->setscriptCamTouch();
        rig->CamMoveTutorialBuild();
    }
    spawnhome->SetAnimation();
    TutorialBuild();
    if (pathmove) pathmove->ConvertArray();
    if (TimeCtr && TimeCtr->btn_Click) TimeCtr->btn_Click->onClick.Add(*this, &LandManager::_OnclickSliderSpawnUnit);
    Init();
    TutorialFirstMaxUnit();
    spawnhome->SetTextImageSpawnHome();
}

void LandManager::OnDestroy() {
    if (auto music = MusicBuild::Instance()) music->StopMusicSpawnUnit();
    if (TimeCtr && TimeCtr->btn_Click) TimeCtr->btn_Click->onClick.Remove(*this, &LandManager::_OnclickSliderSpawnUnit);
}

void LandManager::Init() {
    if (Built()) {
        SetShown(spawnhome->Home, true);
        SetShown(spawnhome->canvas, false);
        if (TimeCtr) TimeCtr->Open();
        SetShown(spawnhome->spr_HandBuild, false);
    } else {
        SetShown(spawnhome->Home, false);
        SetShown(spawnhome->canvas, false);
        if (TimeCtr) TimeCtr->Close();
        // The canvas has just been hidden, and this shows it again only if the prerequisite is
        // built.
        spawnhome->CheckDataCanvas();
    }
}

void LandManager::OnFrame() {
    MoveLeftRight();
    // The prompt has to come before the step is raised, as TutorialFirstMaxUnit returns unless the
    // step is 1. Raising it to 2 then ends this condition, so the prompt is not repeated each
    // frame.
    if (Tutorial() == 1 && TimeCtr && Built() && TimeCtr->indexUnit() == spawnhome->databuild->MaxLoad) {
        TutorialFirstMaxUnit();
        Variabletest::indexTutorial.Add(1);
    }
}

// Detects taps on the plot and moves nothing. It runs for each plot every frame and looks at the
// last touch only: a press must begin on a plot collider, and the release must land on this plot
// or its timer.
void LandManager::MoveLeftRight() {
    const auto touches = input::Touches();
    if (touches.empty() || !cam) return;
    const Touch& touch = touches.back();
    const Ray ray = cam->ScreenPointToRay(touch.position);
    const bool inTutorial = Tutorial() <= 2;
    const auto cast = [&ray, inTutorial]() -> std::optional<RayHit> {
        if (inTutorial) {
            // The tutorial moves its plot onto another layer, where the plot-layer ray alone would
            // miss it, so that layer is tried first.
            if (auto hit = physics::Raycast(ray, MaskOf(kTutorialLayer))) return hit;
        }
        return physics::Raycast(ray, MaskOf(kPlotLayer));
    };
    if (touch.phase == TouchPhase::Began) {
        if (!inTutorial && MouseHoverUI::IsPointerOverUIElement()) return;
        istrue = cast().has_value();
    } else if (touch.phase == TouchPhase::Ended) {
        const auto hit = cast();
        if (!hit) {
            istrue = false;
            return;
        }
        const Node* struck = hit->collider ? &hit->collider->node() : nullptr;
        const bool mine = struck && (struck == &node() || (TimeCtr && struck->IsWithin(TimeCtr->node())));
        // The exchange uses up the press, so one release acts once.
        if (mine && std::exchange(istrue, false)) _onclickDownLand();
    }
}

// Handles a tap on the plot. A built one sends units if the ship takes them and at least 3 are in
// stock: 2.9 does nothing, 3.7 sends. An unbuilt one is bought, or the gem popup opens if the
// balance is too low.
void LandManager::_onclickDownLand() {
    if (Variabletest::isClickAttackBattle.Get()) return;
    DataBuildObject& plot = *spawnhome->databuild;
    if (Built()) {
        if (ShipTakesUnits() && TimeCtr && TimeCtr->indexUnit() >= 3) {
            Music::Cue(MusicState::PopupButtonPress);
            _OnclickSliderSpawnUnit();
        }
        return;
    }
    const bool overUi = MouseHoverUI::IsPointerOverUIElement();
    // Drops the tap only from step 3 on and only over the interface; during the tutorial a tap
    // over the interface still counts.
    if (!(Tutorial() < 3 || !overUi)) return;
    const float price = plot.requirement.CostWith;
    if (!HasGems(price)) {
        if (overUi) return;
        // A plot that is not yet for sale stays silent, since more gems would not open it.
        if (spawnhome->isWaitOpen) {
            Music::Cue(MusicState::PopupButtonPress);
            Music::Cue(MusicState::MenuEror);
            if (auto ui = UIBuildManager::Instance()) {
                // Half the price, so 40 for a plot costing 80, stored before the popup opens.
                ui->ValueGemReward = price * 0.5f;
                ui->ShowNotGem();
            }
        }
        RefreshCounters();
        return;
    }
    const int gems = static_cast<int>(price);
    if (plot.Name == "01") {
        spawnhome->OnlickOpenHome(gems);
        // Runs once, for the very first house: it moves the tutorial from step 0 to 1 and calls
        // the timer's completion directly instead of waiting for a cooldown.
        if (!UIBuildFlags::isFirstBuildHome.Get()) {
            saved::indexFirstBuildHomeStart.Add(1);
            UIBuildFlags::isFirstBuildHome.Set(true);
            Variabletest::indexTutorial.Add(1);
            if (TimeCtr) TimeCtr->OnCoolDownCompleted();
            MusicBuild::Instance()->OnclickBuildHome();
        }
        CheckTutorial();
    } else if (Tutorial() > 1) {
        if (!UIBuildFlags::isFirstAttack.Get()) return;
        spawnhome->OnlickOpenHome(gems);
        MusicBuild::Instance()->OnclickBuildHome();
        if (static_cast<int>(saved::currentGem.Get()) >= static_cast<int>(price)) CheckTutorial();
    } else {
        return;
    }
    RefreshCounters();
}

void LandManager::_OnclickSliderSpawnUnit() {
    if (Tutorial() > 2 && MouseHoverUI::IsPointerOverUIElement()) {
        log::Info("True");
        return;
    }
    TimeConfig::timerConfig.Set(0);
    if (ShipTakesUnits()) spawnhome->TweenAnimHome();
    Vibrate();
    // Raised before the button and camera code below reads it. A send at step 2 makes it 3, which
    // ends the forced hiding of the build button and still lets the camera move to the attack if
    // none has been made.
    Variabletest::indexTutorial.Add(1);
    CheckTutorial();
    // Takes the units out of the stock before the slider and the cooldown are set up again from
    // it.
    checkSpawnUnit();
    if (TimeCtr) {
        TimeCtr->SetvaludeSLider();
        TimeCtr->Init();
        TimeCtr->OnStartCoolDown();
        TimeCtr->EnableCanvas();
    }
    UIBuildManager::Instance()->SetBtnBuildTutorial();
    auto rig = CameraFollowT::Instance();
    if (!rig) return;
    if (Tutorial() <= 3 && !UIBuildFlags::isFirstAttack.Get()) rig->SetCamMoveAttack();
    rig->setscriptCamTouch();
    if (ShipTakesUnits()) rig->SetCamMoveDefault();
}

// Sends as many whole units as the ship has room for. With a target of 20, 15 aboard and a stock
// of 7.6, room is 5, so 5 go and 2 stay. With no room it returns early and the stock is untouched.
void LandManager::checkSpawnUnit() {
    auto ship = battleship::Instance();
    if (!ship || !TimeCtr) return;
    const int room = ship->Target() - saved::LastindexBattleShip.Get();
    if (room < 1) return;
    const int whole = static_cast<int>(TimeCtr->indexUnit());
    const int sent = std::min(whole, room);
    StartRoutine(DelaySpawns(sent));
    // Counted as aboard at once, while the units are still on their way, so a send from another
    // plot sees the reduced room and cannot overfill the ship.
    saved::LastindexBattleShip.Add(sent);
    saved::UnitHomeScene.Add(-static_cast<float>(sent));
    // The fraction of the stock is dropped.
    TimeCtr->indexUnit(static_cast<float>(whole - sent));
    if (TimeCtr->txt_Value) {
        TimeCtr->txt_Value->Set(fmt::format("{}/{}", whole - sent, spawnhome->databuild->MaxLoad));
    }
    SetShown(TimeCtr->img_FrameTextMax, false);
    TimeCtr->TweenSliderMax();
    MusicBuild::Instance()->OnclickSpawnUnit();
}

// Releases one unit every 0.1 seconds, so five units leave over 0.4 seconds. Stock and ship count
// were already settled in checkSpawnUnit; this part only shows the walk. The handles are tested on
// every turn because the scene can change during the wait.
Routine LandManager::DelaySpawns(int units) {
    number_Units = 0;
    if (unitctr) unitctr->lst_units.clear();
    while (number_Units < units && unitctr && pathmove) {
        Node& unit = unitctr->SpawnUnits();
        Handle<battleship> ship = battleship::Instance();
        // The ship is held by handle and tested when the callback runs, as it may be gone by then.
        pathmove->MoveUnits(unit, {*this, [ship] {
                                       if (ship) ship->TweenAnim();
                                   }});
        ++number_Units;
        co_await Seconds(0.1f);
    }
}

// Highlights the first house to buy, at step 0 only and only on an unbuilt plot whose prerequisite
// is built. The plot goes onto the tutorial layer so that it stands out over the backdrop and
// MoveLeftRight finds it first.
void LandManager::TutorialBuild() {
    if (UIBuildFlags::isFirstBuildHome.Get() || Tutorial() != 0) return;
    if (Built()) return;
    const DataBuildObject* before = nullptr;
    if (auto build = BuildManager::Instance()) {
        for (const DataBuildObject* plot : build->lst_databuild) {
            if (plot->Name == spawnhome->databuild->requirement.Name) before = plot;
        }
    }
    if (!before || !before->Status()) return;
    node().SetLayerRecursively(layerTutorial);
    spawnhome->FirstBuild(MaskOf(layerTutorial));
    if (auto* hud = Hud()) {
        SetShown(hud->img_Bg, true);
        SetShown(hud->txt_Touch, true);
    }
    SetMaterial(Tutorialmaterial);
    if (auto ui = UIBuildManager::Instance()) {
        SetShown(ui->img_hand_tutorial, true);
        SetShown(ui->BuildTutorialFrame, true);
    }
}

// Asks the player to send units from plot "01" at step 1. OnFrame calls it when the stock is full,
// OnStart when the scene begins at that step. The panel's buttons are made unresponsive so that
// they do not lead away from the plot.
void LandManager::TutorialFirstMaxUnit() {
    if (!UIBuildFlags::isFirstBuildHome.Get() || Tutorial() != 1 || spawnhome->databuild->Name != "01") return;
    node().SetLayerRecursively(layerTutorial);
    if (TimeCtr) TimeCtr->FirstBuild(MaskOf(layerTutorial));
    spawnhome->FirstBuild(MaskOf(layerTutorial));
    SetMaterial(Tutorialmaterial);
    if (auto* hud = Hud()) {
        SetShown(hud->img_Bg, true);
        SetShown(hud->txt_Touch, false);
        SetShown(hud->txt_SpawnUnit, true);
        SetShown(hud->img_hand_SpawnUnit, true);
        for (const Handle<ui::Button>& button :
             {hud->btn_Attack, hud->btn_Build, hud->btn_Back, hud->btn_Map, hud->btn_ShopGem}) {
            if (button) button->interactable = false;
        }
    }
    if (auto ui = UIBuildManager::Instance()) {
        SetShown(ui->Spr_hand, false);
        SetShown(ui->BuildTutorialFrame, true);
    }
}

// Ends the highlighting from TutorialBuild and TutorialFirstMaxUnit: layers and material go back
// to normal and the prompts are hidden. It also runs after ordinary purchases and sends, where it
// merely sets the normal state again.
void LandManager::CheckTutorial() {
    node().SetLayerRecursively(Curlayer);
    if (TimeCtr) TimeCtr->FirstBuild(MaskOf(Curlayer));
    spawnhome->FirstBuild(MaskOf(Curlayer));
    SetMaterial(Curmaterial);
    if (auto* hud = Hud()) {
        SetShown(hud->img_Bg, false);
        SetShown(hud->txt_SpawnUnit, false);
        SetShown(hud->img_hand_Attack, false);
        SetShown(hud->img_hand_SpawnUnit, false);
    }
    if (auto ui = UIBuildManager::Instance()) {
        SetShown(ui->Spr_hand, false);
        SetShown(ui->img_hand_tutorial, false);
        SetShown(ui->BuildTutorialFrame, false);
    }
}

// Shows the back hint at step 1 and hides it at any other, so it has to be called again after the
// step changes.
void LandManager::tutorialHandBack() {
    PopupBuildHome* hud = Hud();
    if (!hud) return;
    const bool first = Tutorial() == 1;
    SetShown(hud->img_Hand, first);
    SetShown(hud->img_Tutorial_Back, first);
}

}  // namespace throng

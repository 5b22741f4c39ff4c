/*
 * Builds a flight of coloured steps and plays out the climb. A step takes the units that touch it
 * out of the crowd, and if that empties the crowd, the step ends the run and sets the coin
 * multiplier. Units that get past all the steps spread out over the winning road, and the chest
 * then pays coins for each one left. A unit's parent node tells whether it still belongs to the
 * crowd, so steps reparent a unit before they read the crowd's count.
 */
#include "runner/endgames/stairs/end_game_stair.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/time/animator.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "runner/camera/camera_follow.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/road_manager.h"
#include "screens/effects/move_coin.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kSpreadSeconds = 1;       ///< Over the winning road.
constexpr float kWinningRoadHeight = 21;  ///< Local to the crowd, which stays at road level.
constexpr float kChestCameraSeconds = 0.5f;
constexpr float kRowPitch = 0.87f;  ///< Of the spacing: staggered rows nest.
constexpr float kJitter = 0.2f;     ///< Of the spacing, either way.
constexpr float kChestBurstDelay = 0.5f;
// Counted from the burst, so the coins fly 1.5 seconds after the chest is touched.
constexpr float kCoinsFlyDelay = 1;

HeroGroup& Crowd() {
    return *PlayerManager::Instance()->heroGroup;
}

void Vibrate() {
    Vibration::Instance()->CallbackVibration();
}

}  // namespace

// ---- The steps.

void Step::OnEnable() {
    stepRenderer->material = stepMaterial;
    stepTMP->Set(fmt::format("X{:.1f}", stepValue));
}

void Step::OnStart() {
    // Cancels the step's width so that the label isn't stretched: a step 4 wide gets a canvas
    // scale of 0.25. SpawnStair sets that width only after Instantiate returns, so this must run
    // later than that.
    Node& canvas = *stepTMP->node().Parent();
    canvas.SetLocalScale(canvas.LocalScale() * Vec3(1 / node().LocalScale().x, 1, 1));
}

void Step::OnTriggerEnter(Collider& other) {
    // A unit that another step holds already stays where it is.
    if (!IsHeroInPlay(other) || other.node().Parent() != &Crowd().node()) return;
    Capture(other.node());
}

void Step::Capture(Node& unit) {
    unit.SetParent(&node());
    unit.Get<HeroUnitBase>().OnHeroStateChange(HeroUnitBase::HeroState::Idle);
    if (Crowd().Count() == 0) OnLastUnit();

    // Everything below happens once per step, however many units it holds. The last-unit check
    // stands above this line because the crowd may run out on a step that was touched earlier.
    if (std::exchange(isTriggered, true)) return;
    // The steps rise by 1 each, and the camera climbs with them while anyone is left to follow.
    if (Crowd().Count() > 0) CameraFollow::Instance()->offset.y += 1;
    if (isFirstStep) Music::Instance()->CallbackSound(MusicState::Stair);
    Vibrate();
}

/// Stairs pay the multiplier of the step below the one on which the crowd ends.
void Step::OnLastUnit() {
    const float stepValueSpace = EndGameStair::Instance()->stepValueSpace;
    GameManager::Instance()->ChangeState(GameState::WinGame2Stair);
    for (const Handle<Node>& fx : fxWin) fx->SetActive(true);
    // With a spacing of 0.2, the step at index 2 shows X1.4 and multiplies the bonus by 1.2.
    UiManager::Instance()->Coinbonus *= stepValue - stepValueSpace;

    const int index = node().SiblingIndex();
    if (index > 0) {
        // The step whose multiplier is paid is the one that flashes. SpawnStair leaves child 0 of
        // the pool alone, so the neighbour may have no HueFlash.
        if (auto* below = node().Parent()->Child(index - 1).TryGet<HueFlash>()) below->degreesPerSecond = 500;
    }
    Music::Instance()->CallbackSound(MusicState::Cheer01);
}

void HueFlash::OnFrame() {
    if (degreesPerSecond == 0) return;
    // Wraps the hue within a turn: 350 plus 20 gives 10.
    hue = std::fmod(hue + degreesPerSecond * clock::Delta(), 360.0f);
    material->color = Color::Hsv(hue, 0.65f, 1);
}

// ---- The top.

std::vector<Vec3> TreasureRoomPlaces(int count, const TreasureRoom& room, float height) {
    std::vector<Vec3> places;
    if (count <= 0) return places;
    // Gives each unit an equal square of the floor, within the room's limits. For 20 units in a 10
    // by 8 room that is √(80 / 20) = 2, if the limits allow it.
    const float spacing =
        std::clamp(std::sqrt(room.width * room.depth / static_cast<float>(count)), room.closest, room.loosest);
    // The staggered rows lose half a spacing of the width, and the shifts one either side.
    const float jitter = spacing * kJitter;
    // In that room the jitter is 0.4, so (10 - 1 - 0.8) / 2 = 4.1 gives 5 columns. The clamp keeps
    // at least one column in a narrow room and never more columns than units.
    const int columns = std::clamp(static_cast<int>((room.width - spacing / 2 - 2 * jitter) / spacing) + 1, 1, count);
    places.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = std::min(columns, count - row * columns);  // the last row may be short; it is centred
        const float stagger = row % 2 == 1 ? spacing / 2 : 0;
        // Odd rows move half a spacing right and rows of several units a quarter left, so full
        // rows end up a quarter to either side of the middle. The five columns above then run from
        // -4.5 to 3.5 and from -3.5 to 4.5, which leaves room for the jitter.
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * spacing + stagger -
                        (inRow > 1 ? spacing / 4 : 0);
        const float z = 1 - static_cast<float>(row) * spacing * kRowPitch;
        // Depth is jittered only backwards, so nobody stands in front of the row's line.
        places.emplace_back(x + rng::Float(-jitter, jitter), height, z - rng::Float(0, jitter));
    }
    return places;
}

void WinningRoad::OnFirstHero(Collider&) {
    CameraFollow::Instance()->TriggerEndgameStairWinningCamera();
    const std::vector<Node*> units = Crowd().node().Children();
    // One place per child, in the same order, so a single index serves both lists. The places are
    // local to the crowd's node, hence MoveLocal.
    const std::vector<Vec3> places = TreasureRoomPlaces(static_cast<int>(units.size()), room, kWinningRoadHeight);
    for (size_t i = 0; i < units.size(); ++i) tween::MoveLocal(*units[i], places[i], kSpreadSeconds);
}

void Tresure::OnFirstHero(Collider&) {
    GameManager::Instance()->ChangeState(GameState::WinGame2Tresure);
    wholeTresure->Play("Bounce");
    topTresure->Play("Open");

    CameraFollow& camera = *CameraFollow::Instance();
    tween::Move(camera.node(), node().Position() + camera.offset + cameraShift, kChestCameraSeconds);
    StartRoutine(DelayTime());
    UiManager::Instance()->Coinbonus *= kBonusFactor;
    Music::Instance()->CallbackSound(MusicState::OpenChest);
    Vibrate();
}

Routine Tresure::DelayTime() {
    co_await Seconds(kChestBurstDelay);
    Fx_ChestOpen->SetActive(true);
    co_await Seconds(kCoinsFlyDelay);
    for (const Handle<Node>& coin : lst_runCoin) coin->SetActive(false);

    const uint64_t coins = uint64_t{kCoinsPerUnit} * static_cast<uint64_t>(Crowd().Count());
    auto flight = SpawnMoveCoin::Instance();
    if (flight) {
        // Read before PlusCoin below, so that the flight gets the balance without the new coins.
        // The coins are paid even when there is no flight to show them.
        flight->ValueCoinFake = VariableSystem::currentCoin.Get();
        flight->_amountCoin = static_cast<int>(coins);
        flight->ParentPosSapwnCoin = node();
    }
    VariableSystem::PlusCoin(coins);
    if (flight) flight->callBackSpawnMove();
    Music::Instance()->PlaySound(*audioSource, wowCheerSound);
}

// ---- The stairs.

void EndGameStair::OnEnable() {
    RoadManager::Instance()->finalDestination = node();
    SpawnStair();
}

void EndGameStair::SpawnStair() {
    // Clears an earlier flight so that enabling again doesn't double it. It runs backwards because
    // each removal shifts the indices after it; child 0 is kept.
    for (int i = stepPool->ChildCount() - 1; i >= 1; --i) DestroyNow(stepPool->Child(i));

    const auto steps = static_cast<float>(stepNumber);
    for (int i = 0; i < stepNumber; ++i) {
        const auto at = static_cast<float>(i);
        // A material of its own lets one step change hue without recolouring the rest.
        MaterialRef material = NewMaterial(*stepMaterial);
        material->color = colorStair.at(static_cast<size_t>(i) % 4);
        // The values go in while the step is being built, because Step::OnEnable reads the
        // material and the multiplier. The lambda captures the loop's locals by reference, so it
        // must not outlive this pass.
        const Prefab prepared{"Step", [&, material](Node& root) {
                                  step(root);
                                  Step& made = root.Get<Step>();
                                  made.stepMaterial = material;
                                  made.stepValue = stepValueSpace * at + 1;
                                  made.isLastStep = i + 1 == stepNumber;
                                  made.isFirstStep = i == 0;
                                  root.Get<HueFlash>().material = material;
                                  // The keeper of the width is also the step's footing, down to the road.
                                  root.Child(0).SetLocalScale({1, std::max(at, 0.05f), 1});
                              }};
        Node& copy =
            Instantiate(prepared, stepPool.Get(), {0, at + 0.5f, at + 0.5f + static_cast<float>(offsetZStair)});
        // From 10 down to 4 over 6 steps, the step at index 3 is 10 - 6 / 6 * 3 = 7 wide. The last
        // one is 5, as `lastStepLength` would fall one step further on.
        const float width =
            static_cast<float>(firstStepLength) - static_cast<float>(firstStepLength - lastStepLength) / steps * at;
        copy.SetLocalScale({width, 1, 1});
        Node& keeper = copy.Child(0);
        const Vec3 kept = keeper.LocalScale();
        // Undoes the narrowing for this child: at width 7 it is scaled by 10 / 7, so it stays 10
        // wide under every step.
        keeper.SetLocalScale({kept.x * static_cast<float>(firstStepLength) / width, kept.y, kept.z});
    }
    // Six steps put the road at height 6 and z 11.5 plus the offset; the last step's origin is at
    // height 5.5 and z 5.5 plus the offset.
    endRoad->SetLocalPosition({0, steps, steps + 0.5f + (steps - 1) + static_cast<float>(offsetZStair)});
}

void EndGameStair::OnTriggerEnter(Collider& other) {
    // The units arrive one by one, and only the first may change the state.
    if (isTriggered || !IsHeroInPlay(other)) return;
    isTriggered = true;
    GameManager::Instance()->ChangeState(GameState::EngageStair);
    Music::Instance()->PlaySound(*audioSource, formationAudioClip);
}

}  // namespace throng

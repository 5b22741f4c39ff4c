/*
 * Runs the picking of items and the reveal of the opponent while a race is being matched. A tap
 * writes the cell's ID to a saved variable and comes back to the cells as an event; CheckInfor
 * then moves the stock and the pick mark, and RefreshPicks rebuilds the slots and the race's lists
 * from the marks. The pick count is shared and lives in PopupFindingOppnent, which the cells reach
 * through Current(). Show clears the last search's picks, and UpdateFoundOpponent ends the spin.
 */
#include "pvp/search/popup_finding_oppnent.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/graphics.h"
#include "engine/ui/locale.h"
#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"
#include "pvp/items/data_booster_trap.h"
#include "runner/camera/camera_follow.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

// Lies outside the grid's IDs, 0 to 11, so sending it to the cells neither makes nor undoes a
// pick.
constexpr int kNoCell = 1000;
constexpr int kCellsInARow = 9;
constexpr int kMostPicks = 2;
constexpr float kNoticeSeconds = 1;
constexpr float kDotSeconds = 0.5f;

void SetShown(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// ---- A cell.

int ItemFindingoppnent::ID() const {
    // The second row's first cell gives 0 + 9 * 1 = 9, carrying on from 8 at the end of the first
    // row. A row must hold nothing but cells, since any other child would shift the IDs.
    const Node* row = node().Parent();
    return node().SiblingIndex() + kCellsInARow * (row ? row->SiblingIndex() : 0);
}

void ItemFindingoppnent::UpdateID() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
    const auto popup = PopupFindingOppnent::Current();
    if (!popup || popup->isReady) return;
    VariableSystem::IDItemFindingOpponent.Set(ID());  // every enabled cell answers at once
    // Runs after the cells have answered. A cell just picked has isChoose set, and one just given
    // back has lowered the count, so what remains is a tap refused because two picks stand.
    if (!isChoose && popup->indexChooseBoosterTrap >= kMostPicks) popup->CheckImageNotifical();
}

// Handles a tap on any cell, not just this one. The payload must hold an int, or std::any_cast
// throws.
void ItemFindingoppnent::CheckInfor(EventName, const std::any& data) {
    const auto popup = PopupFindingOppnent::Current();
    if (!popup || !dataBoosterTrap) return;
    const int tapped = std::any_cast<int>(data);
    if (isChoose) {
        if (ID() == tapped) {
            // Giving a pick back returns its unit: a stock of 3 became 2 when picked and is 3
            // again here. The count and the mark are both lowered before RefreshPicks, which reads
            // them.
            dataBoosterTrap->SetIndexNumberTrap(dataBoosterTrap->IndexNumberTrap() + 1);
            IndexNumberTrap = dataBoosterTrap->IndexNumberTrap();
            Look(false);
            --popup->indexChooseBoosterTrap;
            isChoose = false;
        }
        popup->RefreshPicks();
    } else {
        if (IndexNumberTrap <= 0 || popup->indexChooseBoosterTrap >= kMostPicks) return;
        if (ID() == tapped) {
            isChoose = true;
            ++popup->indexChooseBoosterTrap;
            popup->RefreshPicks();
            Look(true);
            dataBoosterTrap->SetIndexNumberTrap(dataBoosterTrap->IndexNumberTrap() - 1);
            IndexNumberTrap = dataBoosterTrap->IndexNumberTrap();
        } else {
            Look(false);
        }
    }
    WriteCount();
}

void ItemFindingoppnent::Look(bool picked) {
    SetShown(imgFrameWhite, !picked);
    SetShown(imgFrameGreen, picked);
    SetShown(imgBgTick, picked);
    SetShown(imgTick, picked);
}

void ItemFindingoppnent::WriteCount() {
    txtNumberTrapWhite->SetNumber(IndexNumberTrap);
    txtNumberTrapGreen->SetNumber(IndexNumberTrap);
}

void ItemFindingoppnent::Reset() {
    // Clears the mark without returning a unit to the stock; that happens when a picked cell is
    // tapped again.
    VariableSystem::IDItemFindingOpponent.Set(kNoCell);
    Look(false);
    isChoose = false;
}

void ItemFindingoppnent::OnEnable() {
    IndexNumberTrap = dataBoosterTrap ? dataBoosterTrap->IndexNumberTrap() : 0;
    WriteCount();
    btnClick->onClick.Add(*this, &ItemFindingoppnent::UpdateID);
    EventDispatcher::Instance().AddListener(EventName::OnChangeBoosterTrap, *this, &ItemFindingoppnent::CheckInfor);
    Reset();
}

void ItemFindingoppnent::OnDisable() {
    // Undoes the registrations of OnEnable. A doubled CheckInfor would pick the item on the first
    // call and hand it straight back on the second.
    btnClick->onClick.Remove(*this, &ItemFindingoppnent::UpdateID);
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeBoosterTrap, *this, &ItemFindingoppnent::CheckInfor);
}

void ItemFindingoppnent::OnStart() {
    Reset();
}

// ---- The searching text.

void LookingForOpponentText::StartFindOpponent() {
    isLooking = true;
    StartRoutine(Dots());
}

void LookingForOpponentText::FoundOpponent() {
    isLooking = false;
    loadingText->Set("VS");
}

// Starting from 3, the text shows 3, 0, 1, 2 dots and then 3 again, half a second each. The loop
// tests isLooking after waking and before writing, so it does not overwrite the "VS" of
// FoundOpponent.
Routine LookingForOpponentText::Dots() {
    while (isLooking) {
        loadingText->Set(locale::ToUpper(Term("LOOKING FOR OPPONENT").Resolve() + std::string(dotCount, '.')));
        dotCount = (dotCount + 1) % 4;
        co_await Seconds(kDotSeconds);
    }
}

// ---- The opponent's running icon.

void OpponentIcon::OnFrame() {
    timer += clock::Delta();
    if (timer < 1 / speed) return;
    // Subtracting the step keeps the remainder: at speed 60 a step is about 0.0167 s, so a frame
    // of 0.02 s leaves 0.0033 s towards the next one.
    timer -= 1 / speed;
    if (!image) return;
    if (runAnimation && !sprites.empty()) {
        image->sprite = sprites[index];
        index = (index + 1) % static_cast<int>(sprites.size());
    } else if (stopSprite) {
        image->sprite = stopSprite;
    }
}

// ---- The popup.

Handle<PopupFindingOppnent> PopupFindingOppnent::Current() {
    const auto ui = UiManager::Instance();
    return ui ? ui->popupFindingOppnent : Handle<PopupFindingOppnent>();
}

void PopupFindingOppnent::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    isReady = false;
    elapsedTimeText->Set("10");
    const MultiplayerManager& race = *MultiplayerManager::Instance();
    txtNamePlayer->Set(UserMultiplayerData::PlayerName());
    imgAvatar->sprite = race.AvatarOf(UserMultiplayerData::AvatarID());
    FlagPlayer->sprite = race.FlagOf(UserMultiplayerData::CountryID());
    opponentNameText->Set("???");
    ShowSpin(true);
    // Empty until found: hidden, or they would show as plain squares.
    opponentAvatarImage->node().SetActive(false);
    opponentFlagImage->node().SetActive(false);
    // The count, the marks and the race's lists are cleared together because RefreshPicks relies
    // on their agreeing, and a list left over would carry old picks into the next race.
    indexChooseBoosterTrap = 0;
    for (auto& cell : Arr_ItemFindings) {
        if (!cell) continue;
        cell->isChoose = false;
        SetShown(cell->imgFrameWhite, true);
        SetShown(cell->imgFrameGreen, false);
    }
    lst_ItemFinding.clear();
    auto& manager = *MultiplayerManager::Instance();
    manager.lst_ItemFindingAll.clear();
    manager.lst_BoosterTrap.clear();
    manager.lst_EnumTrap.clear();
    for (auto& slot : imgBoosterTrapSPs) slot->node().SetActive(false);
    runAnimation = true;
    CameraFollow::SetCameraOn(false);
}

void PopupFindingOppnent::Hide() {
    PopupBase::Hide();
    CameraFollow::SetCameraOn(true);
}

void PopupFindingOppnent::UpdateElapsedTime(float time) {
    // The value is written unrounded: 7.25 would read "7.25", so whole seconds have to be passed
    // in.
    elapsedTimeText->Set(fmt::format("{}", time));
}

void PopupFindingOppnent::UpdateFoundOpponent(const std::string& name) {
    elapsedTimeText->Set(locale::ToUpper(Term("Ready?").Resolve()));
    if (lookingForOpponentText) lookingForOpponentText->FoundOpponent();
    opponentNameText->Set(name);
    // Stopped before the final sprites are set below, or OnFrame would go on replacing them.
    runAnimation = false;
    const MultiplayerManager& race = *MultiplayerManager::Instance();
    opponentAvatarImage->sprite = race.AvatarOf(race.opponentData->avatarID);
    opponentFlagImage->sprite = race.FlagOf(race.opponentData->countryID);
    opponentAvatarImage->node().SetActive(true);
    opponentFlagImage->node().SetActive(true);
    // The spin lands on the opponent found, and gives way to its pictures: one face and one flag, the badge's.
    image->sprite = opponentAvatarImage->sprite;
    imageFlag->sprite = opponentFlagImage->sprite;
    ShowSpin(false);
    log::Info("Avatars: {}", race.avatarSprites.size());
}

// Works by alpha instead of switching the nodes off, because the layout hangs the opponent's own
// pictures under these two and they would vanish with their parents.
void PopupFindingOppnent::ShowSpin(bool shown) {
    for (ui::Image* spin : {image.Get(), imageFlag.Get()}) {
        if (spin) spin->color = spin->color.WithAlpha(shown ? 1.0f : 0.0f);
    }
}

// Rebuilds everything from the isChoose marks, so it may run several times for one tap. The order
// is that of Arr_ItemFindings, not of picking: cell 5 picked before cell 2 still lands in the
// second slot.
void PopupFindingOppnent::RefreshPicks() {
    auto& manager = *MultiplayerManager::Instance();
    manager.lst_BoosterTrap.clear();
    manager.lst_EnumTrap.clear();
    for (size_t i = 0; i < imgBoosterTrapSPs.size(); ++i) {
        imgBoosterTrapSPs[i]->node().SetActive(static_cast<int>(i) < indexChooseBoosterTrap);
    }
    lst_ItemFinding.clear();
    manager.lst_ItemFindingAll.clear();
    for (const auto& cell : Arr_ItemFindings) {
        if (!cell || !cell->isChoose) continue;
        lst_ItemFinding.push_back(cell);
        // Boosters go on as IDs, traps as a picture and a tier in two lists that share an index.
        // Picking cells 0 and 4 gives one entry in each of the three lists.
        if (cell->IsBooster()) {
            manager.lst_ItemFindingAll.push_back(cell->ID());
        } else {
            manager.lst_BoosterTrap.push_back(cell->imgBoosterTrap->sprite);
            manager.lst_EnumTrap.push_back(cell->TypeTrap);
        }
    }
    for (int i = 0; i < indexChooseBoosterTrap && i < static_cast<int>(imgBoosterTrapSPs.size()) &&
                    i < static_cast<int>(lst_ItemFinding.size());
         ++i) {
        imgBoosterTrapSPs[i]->sprite = lst_ItemFinding[i]->imgBoosterTrap->sprite;
    }
}

void PopupFindingOppnent::CheckImageNotifical() {
    SetShown(imgNotifical, true);
    // The handle is copied into the callback, and SetShown tests it again when the second is over.
    After(kNoticeSeconds, [notice = imgNotifical] { SetShown(notice, false); });
}

void PopupFindingOppnent::OnFrame() {
    timer += clock::Delta();
    if (timer < 1 / speed) return;
    timer -= 1 / speed;
    if (!runAnimation) return;
    if (!sprites.empty()) {
        image->sprite = sprites[index];
        index = (index + 1) % static_cast<int>(sprites.size());
    }
    // Faces and flags wrap by their own lengths, hence two indexes: with 10 faces and 4 flags, the
    // fifth flip shows face 4 beside flag 0.
    if (!spritesFlag.empty()) {
        imageFlag->sprite = spritesFlag[indexFlag];
        indexFlag = (indexFlag + 1) % static_cast<int>(spritesFlag.size());
    }
}

}  // namespace throng

// The opponent search: the player and the spinning opponent face each other over the countdown, and under them lies
// the grid of boosters and traps, with the two slots of what is picked.
#include "art/figures/cast.h"
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "pvp/items/data_booster_trap.h"
#include "pvp/match/race_pictures.h"
#include "pvp/profile/race_screens.h"
#include "pvp/search/popup_finding_oppnent.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kCell = 124;
constexpr Vec2 kFace{190, 190};
constexpr int kCellCount = 12;
constexpr int kCellsInARow = 9;
// On the board the cells stand in full lines of four, three lines of them, whichever row holds a cell.
constexpr int kColumns = 4;
constexpr int kLines = (kCellCount + kColumns - 1) / kColumns;
constexpr float kCellGap = 14;
constexpr float kPitch = kCell + kCellGap;
constexpr Vec2 kGridSize{kColumns * kPitch - kCellGap, kLines* kPitch - kCellGap};

/// The place of the cell with this ID on the board, from the grid's middle.
Vec2 CellPlace(int id) {
    const int column = id % kColumns, line = id / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kPitch,
            ((kLines - 1) / 2.0f - static_cast<float>(line)) * kPitch};
}

/// A player's face over their flag and name.
struct Identity {
    kit::Piece<ui::Image> face, flag;
    kit::Piece<ui::Text> name;
};
Identity AddIdentity(Node& parent, std::string_view name, float x) {
    auto block = kit::Box(parent, name, {240, 340}).At({x, 0});
    auto plate = kit::Patch(block, "Plate", kFace + Vec2(16), palette::kPaper, 34).At(Anchor::Top, {0, -103});
    auto face = kit::Picture(plate, "Face", {}, kFace);
    auto flag = kit::Picture(block, "Flag", {}, {84, 63}).At(Anchor::Top, {0, -256});
    auto label = kit::Label(block, "Name", "", 32, 240).At(Anchor::Bottom, {0, 22});
    return {face, flag, label};
}

ItemFindingoppnent& AddCell(Node& row, const DataBoosterTrap& item) {
    auto cell = kit::Box(row, "Item" + std::to_string(item.ID), Vec2(kCell)).At(CellPlace(item.ID));
    auto& found = cell.node().Add<ItemFindingoppnent>();
    found.dataBoosterTrap = &item;
    found.TypeTrap = static_cast<MultiplayerManager::TrapTier>(item.tier);
    found.imgFrameWhite = kit::Patch(cell, "imgFrameWhite", Vec2(kCell), palette::kPaper, 26);
    found.imgFrameGreen = kit::Patch(cell, "imgFrameGreen", Vec2(kCell), palette::kGreen, 26).Hidden();
    auto button = kit::PictureButton(cell, "btnClick", kit::RoundSprite(22), Vec2(kCell - 14));
    kit::Face(button).color = palette::kLilac;
    found.btnClick = button;
    found.imgBoosterTrap = kit::Picture(button, "imgBoosterTrap", item.sprite, {88, 88}).At({0, 6});
    found.txtNumberTrapWhite = kit::Label(cell, "txtNumberTrapWhite", "0", 30, 60).At(Anchor::BottomRight, {-24, 18});
    found.txtNumberTrapGreen =
        kit::Label(*found.imgFrameGreen, "txtNumberTrapGreen", "0", 30, 60).At(Anchor::BottomRight, {-24, 18});
    found.imgBgTick =
        kit::Patch(cell, "imgBgTick", {46, 46}, palette::kGreen, 23).At(Anchor::TopRight, {-12, -12}).Hidden();
    found.imgTick =
        kit::Picture(cell, "imgTick", kit::Icon("check"), {40, 40}).At(Anchor::TopRight, {-12, -12}).Hidden();
    return found;
}

}  // namespace

PopupFindingOppnent& BuildSearch(Node& canvas) {
    auto& popup = popups::Add<PopupFindingOppnent>(canvas, "PopupFindingOppnent");
    popups::Fade(popup, kit::Backdrop(popup.node(), "Backdrop", Tone::Blue));
    auto area = kit::FitBox(kit::AdvertSafeArea(popup.node()), "Area", {720, 1240});

    auto top = kit::Box(area, "Top", {680, 120}).At(Anchor::Top, {0, -150});
    auto looking = kit::Label(top, "lookingForOpponentText", "", 40, 660);
    auto& dots = looking.node().Add<LookingForOpponentText>();
    dots.loadingText = looking;
    popup.lookingForOpponentText = dots;
    popups::Slide(popup, top, popups::From::Top);

    auto faces = kit::Box(area, "Faces", {680, 340}).At(Anchor::Top, {0, -420});
    const Identity me = AddIdentity(faces, "Player", -200);
    popup.imgAvatar = me.face;
    popup.FlagPlayer = me.flag;
    popup.txtNamePlayer = me.name;
    const Identity them = AddIdentity(faces, "Opponent", 200);
    popup.image = them.face;
    popup.imageFlag = them.flag;
    popup.opponentNameText = them.name;
    popup.opponentAvatarImage = kit::Picture(them.face, "opponentAvatarImage", {}, kFace);
    popup.opponentFlagImage = kit::Picture(them.flag, "opponentFlagImage", {}, {84, 63});
    auto clock = kit::Patch(faces, "Clock", {150, 150}, palette::kInk.WithAlpha(0.6f), 75).At({0, 40});
    popup.elapsedTimeText = kit::Label(clock, "elapsedTimeText", "10", 64, 140);
    popups::Slide(popup, faces, popups::From::Left);

    // Two sockets wait for the picks; a picked item's picture fills the next one.
    auto slots = kit::Row(area, "Slots", 24).At(Anchor::Top, {0, -635});
    for (int i = 0; i < 2; ++i) {
        auto slot = kit::Patch(slots, "Slot" + std::to_string(i), {80, 80}, palette::kPaper.WithAlpha(0.35f), 22);
        kit::Picture(slot, "Empty", kit::Icon("plus"), {40, 40}).Colored(palette::kPaper.WithAlpha(0.7f));
        popup.imgBoosterTrapSPs.push_back(kit::Picture(slot, "Picture", {}, {62, 62}).Hidden());
    }
    popups::Slide(popup, slots, popups::From::Bottom);
    popup.imgNotifical = kit::Patch(area, "imgNotifical", {460, 70}, palette::kRed, 35).At(Anchor::Top, {0, -635});
    kit::Label(*popup.imgNotifical, "Text", Term("TWO ITEMS AT MOST"), 30, 420);
    popup.imgNotifical->SetActive(false);

    auto board = kit::Panel(area, "Board", {680, kGridSize.y + 50}).At(Anchor::Bottom, {0, 330});
    const auto& items = BoosterTrapCatalogue();
    // A row holds up to nine cells and gives them their IDs; the rows lie over each other, the size of the grid, so
    // that the lines of the board run on from one row into the next.
    auto rows = kit::Box(board, "Rows", kGridSize);
    for (int at = 0; at < kCellCount; at += kCellsInARow) {
        auto row = kit::Box(rows, "Row" + std::to_string(at / kCellsInARow), kGridSize);
        for (int id = at; id < std::min(kCellCount, at + kCellsInARow); ++id) {
            popup.Arr_ItemFindings.push_back(AddCell(row, items.at(id)));
        }
    }
    popups::Slide(popup, board, popups::From::Bottom);

    popup.sprites = race::AvatarSprites();
    popup.spritesFlag = race::FlagSprites();
    return popup;
}

}  // namespace throng

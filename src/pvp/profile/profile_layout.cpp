// The profile popup, its avatar and country pickers, and the message popup: blue cards over a darkened screen.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "platform/settings.h"
#include "pvp/leaderboard/popup_leaderboard.h"
#include "pvp/lobby/lobby_screens.h"
#include "pvp/match/race_pictures.h"
#include "pvp/profile/pickers.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/profile/popup_messenger.h"
#include "pvp/profile/race_screens.h"
#include "pvp/promotion/popup_congratulation_pvp.h"
#include "pvp/promotion/promotion_screens.h"
#include "pvp/race/popup_ready_to_run.h"
#include "pvp/search/popup_finding_oppnent.h"
#include "pvp/shop/shop_screens.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr Vec2 kProfileCard{620, 780};
constexpr Vec2 kPickerCard{640, 960};
constexpr Vec2 kPage{570, 570};
constexpr float kCell = 180;

PopupFrorile& BuildProfile(Node& canvas) {
    auto& popup = popups::Add<PopupFrorile>(canvas, "PopupFrorile");
    auto card = popups::DimmedCard(popup, kProfileCard, Term("PROFILE"), Tone::Blue);
    popup.btnClose = kit::CloseButton(card);

    auto face = kit::Patch(card, "Face", {220, 220}, palette::kLilac, 36).At(Anchor::Top, {0, -210});
    popup.imgAvatar = kit::Picture(face, "imgAvatar", {}, {200, 200});
    popup.btnChooseAvatar =
        kit::IconButton(face, "btnChooseAvatar", kit::Icon("pencil"), Tone::Gold, 96).At(Anchor::BottomRight, {10, 10});

    auto field = kit::Field(card, "inputName", Term("Your name"), {500, 96}).At(Anchor::Top, {0, -410});
    popup.inputName = field;
    // On the popup's own node, which stays active: it fills the field once, and the proposal of each showing stays.
    auto& namePlayer = popup.node().Add<NamePlayer>();
    namePlayer.inputfield = field;
    popup.nameplayer = namePlayer;

    auto country = kit::Patch(card, "Country", {500, 110}, palette::kLilac, 26).At(Anchor::Top, {0, -530});
    auto& flag = country.node().Add<ChooseFlag>();
    flag.imgFlagCountry = kit::Picture(country, "imgFlagCountry", {}, {104, 78}).At(Anchor::Left, {70, 0});
    // Between the flag and the button, with a margin on each side; a long name wraps, then shrinks.
    flag.txtNameCountry = kit::Prose(country, "txtNameCountry", "", 32, {256, 90}).At({12, 0});
    popup.chooseflag = flag;
    popup.btnChooseCountry =
        kit::IconButton(country, "btnChooseCountry", kit::Icon("flag"), Tone::Gold, 96).At(Anchor::Right, {-54, 0});

    popup.btnOk = kit::Button(card, "btnOk", Term("OK"), Tone::Green, {320, 112}).At(Anchor::Bottom, {0, 90});
    // The name is kept first, and only if it passes the check; then OK checks it again and uploads it.
    popup.btnOk->onClick.Add(namePlayer, &NamePlayer::updateInputField);
    popup.popupLoading = AddWaiting(card);
    popup.urlAPI = CurrentSettings().leaderboard.profile;
    return popup;
}

/// A page of nine cells laid out three by three.
Node& AddPage(Node& content, int page) {
    auto grid = kit::Grid(content, "Page" + std::to_string(page), 3, 14);
    grid.Sized(kPage);
    return grid;
}

/// A cell that lights up behind its picture and carries a tick when chosen.
template <class Item>
Item& AddCell(Node& page, int index, Sprite picture, Vec2 pictureSize, Vec2 picturePlace) {
    auto cell = kit::Box(page, "Item" + std::to_string(index), Vec2(kCell));
    auto& item = cell.node().Add<Item>();
    item.imgBgTick = kit::Patch(cell, "imgBgTick", Vec2(kCell), palette::kYellow, 30).Hidden();
    auto button = kit::PictureButton(cell, "button", kit::PlateSprite(palette::kPaper, 26), Vec2(kCell - 16));
    item.button = button;
    auto image = kit::Picture(button, "Picture", std::move(picture), pictureSize).At(picturePlace);
    item.tickImage =
        kit::Picture(cell, "tickImage", kit::Icon("check"), {64, 64}).At(Anchor::TopRight, {-14, -14}).Hidden();
    if constexpr (std::is_same_v<Item, ItemAvatar>)
        item.imgAvatar = image;
    else
        item.imgFlag = image;
    return item;
}

template <class Popup, class Item>
Popup& BuildPicker(Node& canvas, std::string_view name, Words title, const std::vector<Sprite>& pictures,
                   Vec2 pictureSize, const std::vector<Words>* names) {
    auto& popup = popups::Add<Popup>(canvas, name);
    auto card = popups::DimmedCard(popup, kPickerCard, std::move(title), Tone::Violet);
    auto pager = kit::Pager(card, "snap", kPage).At(Anchor::Top, {0, -390});
    popup.snap = pager;
    const int count = static_cast<int>(pictures.size());
    for (int at = 0; at < count; at += PickerItem::kPerPage) {
        Node& page = AddPage(pager->content->node(), at / PickerItem::kPerPage);
        for (int i = at; i < std::min(count, at + PickerItem::kPerPage); ++i) {
            // A named picture moves up to leave the name a line of its own on the plate.
            Item& item = AddCell<Item>(page, i - at, pictures[i], pictureSize, names ? Vec2(0, 24) : Vec2());
            if (names) {
                // A long name takes two lines under the picture before it shrinks.
                auto label = kit::Label(item.node(), "Name", (*names)[i], 24, kCell - 32)
                                 .Sized({kCell - 32, 48})
                                 .Wrapped()
                                 .At(Anchor::Bottom, {0, 46});
                label.Colored(palette::kInk)->outline = 0;
            }
        }
    }
    kit::PageDots(card, "Dots", *pager).At(Anchor::Bottom, {0, 196});
    kit::IconButton(card, "Previous", kit::Icon("arrow_left"), Tone::Blue, 84)
        .At(Anchor::Bottom, {-200, 196})
        .OnClick(*pager, &ui::PageView::PreviousPage);
    kit::IconButton(card, "Next", kit::Icon("arrow_right"), Tone::Blue, 84)
        .At(Anchor::Bottom, {200, 196})
        .OnClick(*pager, &ui::PageView::NextPage);
    popup.btnApply = kit::Button(card, "btnApply", Term("APPLY"), Tone::Green, {320, 112}).At(Anchor::Bottom, {0, 80});
    return popup;
}

PopupMessenger& BuildMessenger(Node& canvas) {
    auto& popup = popups::Add<PopupMessenger>(canvas, "PopupMessenger");
    auto card = popups::DimmedCard(popup, {560, 420}, Term("NOTICE"), Tone::Red);
    popup.messengerText = kit::Prose(card, "messengerText", "", 36, {480, 160}).At({0, 20});
    popup.btnClose = kit::Button(card, "btnClose", Term("OK"), Tone::Green, {280, 104}).At(Anchor::Bottom, {0, 80});
    return popup;
}

}  // namespace

Node& AddWaiting(Node& card) {
    auto veil = kit::Patch(card, "popupLoading", {}, palette::kInk.WithAlpha(0.55f), 40).Stretch();
    veil->takesTaps = true;
    kit::Spinner(veil, "Spinner");
    return veil.Hidden();
}

void BuildRaceScreens(Node& canvas, UiManager& ui) {
    BuildLobbyScreens(canvas, ui);
    ui.popupReadyToRun = BuildReadyToRun(canvas);
    ui.popupFindingOppnent = BuildSearch(canvas);
    ui.frorilePvP = BuildProfile(canvas);
    auto& avatars = BuildPicker<PopupChooseAvatar, ItemAvatar>(canvas, "PopupChooseAvatar", Term("AVATAR"),
                                                               race::AvatarSprites(), {150, 150}, nullptr);
    avatars.btnApply->onClick.Add(avatars, &PopupChooseAvatar::CloseChooseAvatar);
    ui.chooseAvatar = avatars;
    const std::vector<Words> names = race::CountryNames();
    ui.chooseCountry = BuildPicker<PopupChooseCountry, ItemCountry>(canvas, "PopupChooseCountry", Term("COUNTRY"),
                                                                    race::FlagSprites(), {112, 84}, &names);
    ui.popupLeaderBoard = BuildLeaderboard(canvas, ui);
    ui.popupMessenger = BuildMessenger(canvas);
    ui.popupLeaderBoard->popupMessage = ui.popupMessenger;
    ui.popupLeaderBoard->leaderboardProfile = ui.frorilePvP;
    BuildShopScreens(canvas, ui);
    // Last of the race's popups: the promotion lies over the result popups that open it.
    ui.congratulationPvP = BuildPromotion(canvas);
}

}  // namespace throng

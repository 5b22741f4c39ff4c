// The leaderboard: a gold card with the ranking in a scrolling list and the player's own place pinned under it.
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "platform/settings.h"
#include "pvp/leaderboard/popup_leaderboard.h"
#include "pvp/profile/race_screens.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr Vec2 kCard{660, 940};
// Twenty narrower than the list that holds the rows; the player's own row takes the same width, so
// the two line up.
constexpr Vec2 kRow{580, 100};
constexpr Vec2 kList{600, 560};

/// The figure of a medal's place, as a stroke, so that it needs no font.
std::string_view PlaceFigure(int place) {
    // Medals are made for places 1 to 3, so the default case draws the 3.
    switch (place) {
        case 1: return "M43 52 L52 46 V80";
        case 2: return "M40 54 Q44 44 52 44 Q62 44 62 53 Q62 60 52 67 L40 79 H63";
        default: return "M40 49 Q46 43 53 44 Q62 46 60 54 Q58 60 50 61 Q62 61 62 70 Q61 79 51 79 Q43 79 39 74";
    }
}

/// A round medal with its ribbon and its place.
Sprite Medal(int place, std::string_view fill, std::string_view rim) {
    // Here {0} is the fill, {1} the rim and {2} the figure. The rim is the larger disc, with the
    // fill laid over it. The figure is stroked twice, 13 wide in dark and then 7 wide in white,
    // which leaves a dark outline of 3 on each side. A literal brace added to this markup would
    // have to be doubled for fmt.
    return Sprite::SvgMarkup(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M30 4h16l6 30h-16z" fill="#2488F2" stroke="#22264B" stroke-width="4" stroke-linejoin="round"/>
<path d="M70 4h-16l-6 30h16z" fill="#F03E54" stroke="#22264B" stroke-width="4" stroke-linejoin="round"/>
<circle cx="50" cy="62" r="32" fill="{1}" stroke="#22264B" stroke-width="5"/>
<circle cx="50" cy="62" r="23" fill="{0}"/>
<path d="{2}" fill="none" stroke="#22264B" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>
<path d="{2}" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)",
        fill, rim, PlaceFigure(place)));
}

Prefab RowTemplate() {
    // Pictures and texts are left blank here; the template sets places, sizes and the rank sprites
    // that a row can choose from.
    return {"UserItem", [](Node& root) {
                root.Add<ui::Rect>().SetSize(kRow);
                auto& row = root.Add<UserItem>();
                kit::Patch(root, "Ground", kRow, palette::kLilac, 24);
                row.spriteRank_1 = Medal(1, "#FFD23F", "#E0A100");
                row.spriteRank_2 = Medal(2, "#E3E7F2", "#A9B1C8");
                row.spriteRank_3 = Medal(3, "#F0A36B", "#C06A34");
                // A plain plate without a figure, unlike the three medals, so a place shown on it
                // needs the text of txtRank.
                row.spriteRank_All = kit::PlateSprite(palette::kDarkSteel, 36);
                row.iconRank = kit::Picture(root, "iconRank", {}, {76, 76}).At(Anchor::Left, {56, 0});
                // A child of the rank picture, so it stays centred on it and goes wherever the
                // picture is moved.
                row.txtRank = kit::Label(row.iconRank->node(), "txtRank", "", 32, 70);
                row.flagIcon = kit::Picture(root, "flagIcon", {}, {72, 54}).At(Anchor::Left, {150, 0});
                // The name is 250 wide around 330 and so ends at 455, just where the score begins,
                // 110 wide around 510. Widening either makes them overlap.
                row.txtName = kit::Prose(root, "txtName", "", 30, {250, 70}).At(Anchor::Left, {330, 0});
                row.txtName->align = ui::Align::Left;
                row.txtScore = kit::Label(root, "txtScore", "", 34, 110).At(Anchor::Right, {-70, 0});
            }};
}

MyItem& AddOwnRow(Node& card) {
    // Taller than a list row, as it holds two lines: flag and name above the middle, rank and
    // score below.
    auto ground = kit::Patch(card, "MyItem", {kRow.x, 128}, palette::kGold, 28).At(Anchor::Bottom, {0, 80});
    auto& row = ground.node().Add<MyItem>();
    auto frame = kit::Patch(ground, "Frame", {108, 108}, palette::kPaper, 24).At(Anchor::Left, {66, 0});
    row.avatarImage = kit::Picture(frame, "avatarImage", {}, {100, 100});
    row.flagImage = kit::Picture(ground, "flagImage", {}, {64, 48}).At(Anchor::Left, {172, 24});
    row.txtName = kit::Label(ground, "txtName", "", 32, 320).At(Anchor::Left, {370, 26});
    row.txtName->align = ui::Align::Left;
    row.txtRank = kit::Label(ground, "txtRank", "", 26, 200).At(Anchor::Left, {250, -30});
    row.txtScore = kit::Label(ground, "txtScore", "", 26, 230).At(Anchor::Right, {-130, -30});
    return row;
}

}  // namespace

PopupLeaderBoard& BuildLeaderboard(Node& canvas, UiManager&) {
    auto& popup = popups::Add<PopupLeaderBoard>(canvas, "PopupLeaderBoard");
    auto card = popups::DimmedCard(popup, kCard, Term("LEADERBOARD"), Tone::Gold, popups::From::Bottom);
    kit::CloseButton(card, "btnClose").OnClick(popup, &PopupLeaderBoard::OnClick_Close);

    // Under the rows, where a short ranking leaves the list bare.
    kit::Picture(card, "Podium", kit::Icon("podium"), {280, 280})
        .At(Anchor::Top, {0, -500})
        .Colored(palette::kLilac.WithAlpha(0.6f));
    // The list covers 130 to 690 from the card's top, and the player's row begins at 796, so a
    // taller list has about 100 to grow into.
    auto list = kit::ScrollList(card, "List", kList, 12).At(Anchor::Top, {0, -410});
    // Points at the scrolling content rather than the list's frame, so that rows placed under it
    // move with the scroll.
    popup.layoutGroup = list->content->node();
    popup.rowTemplate = RowTemplate();
    popup.myItem = AddOwnRow(card);
    // Hidden at first, since its name, rank, score and pictures are still empty.
    popup.myItem->node().SetActive(false);

    popup.popupLoading = AddWaiting(card);
    // The address is read when the popup is built, so settings changed afterwards do not reach
    // this popup by themselves.
    popup.urlAPI = CurrentSettings().leaderboard.ranking;
    return popup;
}

}  // namespace throng

// The race's lobby over the race's road: the way back and the league at the top, the rank bar and the player's card
// under it, the shop, the coin offer and the leaderboard down the right edge, and the start-unit upgrade beside the
// search at the bottom. The middle stays open, so that the crowd waiting on the road shows through.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "framework/popups/popup_layout.h"
#include "pvp/lobby/home_pvp.h"
#include "pvp/lobby/lobby_screens.h"
#include "pvp/record/user_multiplayer_data.h"
#include "screens/home/start_unit_upgrade.h"

namespace throng {
namespace {

constexpr float kSideButton = 112;
constexpr float kBadge = 104;
constexpr Vec2 kCard{560, 150};
constexpr float kCardsX = 146;
constexpr float kCardsY = 150;

std::vector<Sprite> LeagueBadges() {
    std::vector<Sprite> badges;
    badges.reserve(UserMultiplayerData::kLeagueCount);
    for (int league = 0; league < UserMultiplayerData::kLeagueCount; ++league) {
        badges.push_back(LeagueBadge(league));
    }
    return badges;
}

void AddTop(HomePvP& lobby, Node& root) {
    auto top = kit::Group(root, "Top");
    lobby.btnBack = kit::IconButton(top, "btnBack", kit::Icon("back"), Tone::Blue, 100).At(Anchor::TopLeft, {74, -176});
    auto ribbon = kit::Ribbon(top, Term("LEAGUE"), Tone::Red, 480).At(Anchor::Top, {40, -176});
    lobby.txtTitle = kit::Caption(ribbon);
    lobby.txtTitle->node().name = "txtTitle";
    popups::Slide(lobby, top, popups::From::Top);
}

/// This league's badge, the points toward the next and the next league's badge; or the top badge alone.
void AddRankBar(Node& parent) {
    auto holder = kit::Box(parent, "RankBar", {560, 120}).At(Anchor::Top, {0, -310});
    auto& rank = holder.node().Add<TopTitleSliderRank>();
    rank.imgRankLeft = kit::Picture(holder, "imgRankLeft", {}, Vec2(kBadge)).At(Anchor::Left, {kBadge / 2, 0});
    rank.imgRankRight = kit::Picture(holder, "imgRankRight", {}, Vec2(kBadge)).At(Anchor::Right, {-kBadge / 2, 0});
    rank.imgRankMax = kit::Picture(holder, "imgRankMax", LeagueBadge(kTopBadge), Vec2(kBadge + 16))
                          .At(Anchor::Left, {kBadge / 2, 0})
                          .Hidden();
    rank.sliderRank = kit::Bar(holder, "sliderRank", Tone::Gold, {320, 40}).At({0, -6});
    auto points = kit::Label(holder, "txtValueRank", "0", 34, 300).At({0, -6});
    points->colorTags = true;
    rank.txtValueRank = points;
    rank.RankSprites = LeagueBadges();
    const Data tuning = Data::Load("pvp/lobby");
    rank.PvPpointUpRank = tuning["pointsUpRank"].Ints(UserMultiplayerData::kLeagueCount);
    for (int target : rank.PvPpointUpRank) tuning["pointsUpRank"].Check(target > 0, "each target must be positive");
}

/// The player's face, flag and name; a tap opens the profile.
void AddPlayerCard(HomePvP& lobby, Node& parent) {
    auto card = kit::BlankButton(parent, "btnPlayerInfor", Tone::Blue, kCard).At(Anchor::Top, {0, -460});
    lobby.btnPlayerInfor = card;
    Node& face = kit::Face(card).node();
    auto& info = face.Add<UIPlayerInfor>();
    auto frame = kit::Patch(face, "Avatar", {118, 118}, palette::kLilac, 26).At(Anchor::Left, {76, 4});
    info.playerAvatarImage = kit::Picture(frame, "playerAvatarImage", {}, {108, 108});
    info.playerCountryImage = kit::Picture(face, "playerCountryImage", {}, {84, 63}).At(Anchor::Right, {-64, 4});
    auto name = kit::Label(face, "playerNameText", "", 40, 270).At({10, 4});
    info.playerNameText = name;
    kit::Picture(face, "Edit", kit::Icon("pencil"), {48, 48}).At(Anchor::BottomRight, {-12, 14});
}

void AddRight(HomePvP& lobby, Node& root) {
    auto right = kit::Box(root, "Right", {160, 420}).At(Anchor::Right, {-80, -120});
    lobby.btnPvPShop = kit::IconButton(right, "btnPvPShop", kit::Icon("shop"), Tone::Violet, kSideButton).At({0, 140});
    lobby.btnCoinPvP = kit::IconButton(right, "btnCoinPvP", kit::Icon("pvp_coin"), Tone::Gold, kSideButton).At({0, 0});
    kit::Picture(kit::Face(lobby.btnCoinPvP->node()).node(), "Plus", kit::Icon("plus"), {40, 40})
        .OnCorner(Anchor::BottomRight);
    lobby.btnLeaderBoard =
        kit::IconButton(right, "btnLeaderBoard", kit::Icon("trophy"), Tone::Blue, kSideButton).At({0, -140});
    popups::Slide(lobby, right, popups::From::Right);
}

/// The green card that starts the search, with what it costs.
void AddFind(HomePvP& lobby, Node& parent) {
    auto find = kit::BlankButton(parent, "lookingOpponentButton", Tone::Green, kUpgradeCardSize)
                    .At(Anchor::Bottom, {kCardsX, kCardsY});
    lobby.lookingOpponentButton = find;
    Node& face = kit::Face(find).node();
    kit::Picture(face, "Icon", kit::Icon("swords"), {76, 76}).At({0, 8}).With<Pulse>(0.06f, 1.2f);
    kit::Label(face, "Title", Term("FIND"), 36, kUpgradeCardSize.x - 36).At(Anchor::Top, {0, -38});
    auto pill = kit::Patch(face, "Price", {kUpgradeCardSize.x - 50, 58}, palette::kInk.WithAlpha(0.42f), 29)
                    .At(Anchor::Bottom, {0, 44});
    kit::Amount(pill, "Energy", kit::Icon("energy"), "-1", 34, 180);
}

void AddBottom(HomePvP& lobby, Node& root) {
    auto bottom = kit::Box(root, "Bottom", {720, 400}).At(Anchor::Bottom, {0, 200});
    auto& units = AddStartUnitCard(bottom);
    units.btn_UpdatePlayer->node().Get<ui::Rect>().At(Anchor::Bottom, {-kCardsX, kCardsY});
    lobby.startUnits = units;
    AddFind(lobby, bottom);
    popups::Slide(lobby, bottom, popups::From::Bottom);
}

}  // namespace

HomePvP& BuildLobby(Node& canvas) {
    auto& lobby = popups::Add<HomePvP>(canvas, "HomePvP");
    // Clear of the adverts' strips.
    Node& root = kit::AdvertSafeArea(lobby.node());
    AddTop(lobby, root);
    // The bar reads the record each time it comes on: in the popup's content, every showing does so.
    auto middle = kit::Group(root, "Identity");
    AddRankBar(middle);
    AddPlayerCard(lobby, middle);
    popups::Slide(lobby, middle, popups::From::Top);
    AddRight(lobby, root);
    AddBottom(lobby, root);
    return lobby;
}

}  // namespace throng

// The home screen: the level and its cycle at the top, the skins and the colour wheel on the left, the gem shop, the
// building mode and the race on the right, and the two upgrades under the call to start. The middle is left open, so
// the crowd on the road shows through, and a tap there starts the run.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/home/popup_home.h"
#include "screens/home/race_iocn.h"
#include "screens/home/start_unit_upgrade.h"
#include "screens/screens_scene.h"
#include "screens/ui_manager.h"
#include "screens/wheel/spin_lucky.h"

namespace throng {
namespace {

constexpr float kSideButton = 112;
constexpr float kSideX = 80;
constexpr float kUpgradeX = 146;
constexpr float kUpgradeY = 150;
/// Just above the upgrade cards' tops (their centre, kUpgradeY, and half their height).
constexpr float kPlayAreaBottom = kUpgradeY + kUpgradeCardSize.y / 2 + 8;
constexpr int kCycleLength = 6;
/// Where a tutorial hand presses a side button, from its middle: on the face's left rim, so that the finger points
/// at the icon without covering it.
constexpr Vec2 kHandOnButton{-kSideButton / 2 + 8, 6};

/// The dot of one level of the cycle: a grey plate ahead, a green tick passed, a gold star now.
Node& AddCycleDot(Node& row, int index) {
    constexpr float kDot = 40, kCurrent = 56;
    auto dot = kit::Box(row, "Dot" + std::to_string(index), Vec2(kCurrent));
    // Every third level of the cycle ends with a boss.
    const bool boss = index % 3 == 2;
    auto ahead = kit::Picture(dot, "Ahead", kit::PlateSprite(palette::kSteel, kDot / 2), Vec2(kDot));
    if (boss) kit::Picture(ahead, "Boss", kit::Icon("skull"), Vec2(kDot * 0.62f));
    auto passed = kit::Picture(dot, "Passed", kit::PlateSprite(palette::kGreen, kDot / 2), Vec2(kDot));
    kit::Picture(passed, "Tick", kit::Icon("check"), Vec2(kDot * 0.66f));
    auto current = kit::Picture(dot, "Current", kit::PlateSprite(palette::kGold, kCurrent / 2), Vec2(kCurrent));
    kit::Picture(current, "Star", kit::Icon(boss ? "skull" : "star"), Vec2(kCurrent * 0.64f)).With<Pulse>(0.08f, 1.2f);
    return dot;
}

void AddTop(PopupHome& home, Node& root) {
    auto top = kit::Group(root, "Top");
    // Home shrinks beside a rectangle advert; the button's tap area does not.
    home.btn_Setting = kit::FingerWide(kit::IconButton(top, "btn_Setting", kit::Icon("gear"), Tone::Blue, 100))
                           .At(Anchor::TopLeft, {74, -76})
                           .OnClick(home, &PopupHome::_OnclickSetting);
    auto title = kit::Label(top, "txt_CurLevel", Term("LEVEL {0}", 1), 84, 460).At(Anchor::Top, {0, -196});
    title->upperCase = true;
    home.txt_CurLevel = title;

    auto track = kit::Patch(top, "Cycle", {kCycleLength * 62.0f, 16}, palette::kInk.WithAlpha(0.55f), 8)
                     .At(Anchor::Top, {0, -276});
    auto dots = kit::Row(track, "Dots", 6);
    for (int i = 0; i < kCycleLength; ++i) home.lst_progressImgRoot.push_back(AddCycleDot(dots, i));
    popups::Slide(home, top, popups::From::Top);
}

Node& AddSideButton(Node& column, std::string_view name, std::string_view icon, Tone tone, float y,
                    Handle<ui::Button>& field) {
    auto button = kit::IconButton(column, name, kit::Icon(icon), tone, kSideButton).At({0, y});
    field = button;
    return button;
}

void AddLeft(PopupHome& home, Node& root) {
    auto left = kit::Box(root, "Left", {2 * kSideX, 420}).At(Anchor::Left, {kSideX, 40});
    Node& skin = AddSideButton(left, "btn_Skin", "shirt", Tone::Violet, 120, home.btn_Skin);
    home.btn_Skin->onClick.Add(home, &PopupHome::_OnclickbtnSkin);
    home.img_notifical = kit::Badge(kit::Face(skin).node(), "img_notifical").Hidden();

    SpinLucky& wheel = BuildColourWheel(left, 124);
    wheel.btn_Color->node().Get<ui::Rect>().At(Anchor::Center, {0, -40});
    home.btn_Color = wheel.btn_Color;
    popups::Slide(home, left, popups::From::Left);
}

void AddRight(PopupHome& home, Node& root) {
    auto right = kit::Box(root, "Right", {2 * kSideX, 600}).At(Anchor::Right, {-kSideX, 40});
    Node& gems = AddSideButton(right, "btn_ShopGems", "gem", Tone::Violet, 230, home.btn_ShopGems);
    kit::Picture(kit::Face(gems).node(), "Plus", kit::Icon("plus"), {40, 40}).OnCorner(Anchor::BottomRight);

    Node& build = AddSideButton(right, "btn_build", "house", Tone::Gold, 90, home.btn_build);
    home.btn_build->onClick.Add(home, &PopupHome::_onclickBuild);
    // The marks sit on the face's corners, as a badge does.
    Node& buildFace = kit::Face(build).node();
    home.img_Notifical_build = kit::Badge(buildFace, "img_Notifical_build").Hidden();
    home.img_Attack =
        kit::Picture(buildFace, "img_Attack", kit::Icon("sword"), {48, 48}).OnCorner(Anchor::BottomLeft).Hidden();
    home.img_bua =
        kit::Picture(buildFace, "img_bua", kit::Icon("gem"), {44, 44}).OnCorner(Anchor::BottomRight).Hidden();
    // The hands point in from the left, so that they stay on the screen.
    home.img_Hand = kit::Hand(build, "img_Hand").At(kHandOnButton).Turned(-90).Hidden();

    Node& race = AddSideButton(right, "pvpButton", "swords", Tone::Red, -50, home.pvpButton);
    home.pvpButton->onClick.Add(home, &PopupHome::OnClickPVPButton);
    home.imgHandTutorialPvP = kit::Hand(race, "imgHandTutorialPvP").At(kHandOnButton).Turned(-90).Hidden();

    Node& more = AddSideButton(right, "btn_MoreGame", "star", Tone::Blue, -190, home.btn_MoreGame);
    home.btn_MoreGame->onClick.Add(home, &PopupHome::_OnClickMoregames);
    home.imgMoregames = kit::Face(more);
    popups::Slide(home, right, popups::From::Right);
}

/// One of the two cards under the call to start.
UpgradeWidgets AddUpgrade(Node& parent, const UpgradeLook& look, float x) {
    UpgradeWidgets w = AddUpgradeCard(parent, look);
    w.button->node().Get<ui::Rect>().At(Anchor::Bottom, {x, kUpgradeY});
    return w;
}

void AddBottom(PopupHome& home, Node& root) {
    auto bottom = kit::Box(root, "Bottom", {720, 500}).At(Anchor::Bottom, {0, 250});
    auto call = kit::Label(bottom, "TapToStart", Term("TAP TO START"), 50, 520).At(Anchor::Bottom, {0, 320});
    call.With<Pulse>(0.05f, 1.4f);
    // Wide of the call's box, so that they stay clear of it as they bob, however long the language's words.
    auto arrows = kit::Box(bottom, "Img_ArrowAfterLv1", {680, 80}).At(Anchor::Bottom, {0, 322});
    kit::Picture(arrows, "Left", kit::Icon("arrow_left"), {52, 52}).At({-314, 0}).With<Bob>(Vec3(-8, 0, 0), 1.0f);
    kit::Picture(arrows, "Right", kit::Icon("arrow_right"), {52, 52}).At({314, 0}).With<Bob>(Vec3(8, 0, 0), 1.0f);
    home.Img_ArrowAfterLv1 = arrows;
    home.Img_ArrowLv1Open = kit::Hand(bottom, "Img_ArrowLv1Open").At(Anchor::Bottom, {60, 470}).Hidden();

    auto& units = AddStartUnitCard(bottom);
    units.btn_UpdatePlayer->node().Get<ui::Rect>().At(Anchor::Bottom, {-kUpgradeX, kUpgradeY});
    units.btn_UpdatePlayer->onClick.Add(units, &StartUnitUpgrade::_onclickUpdatePlayer);
    units.onChanged.Add(home, &PopupHome::OnStartUnitsChanged);
    home.startUnits = units;

    const auto coins = AddUpgrade(bottom, {"btn_UpdateBonusCoin", Term("COIN BONUS"), Tone::Green, "coin"}, kUpgradeX);
    home.btn_UpdateBonusCoin = coins.button;
    home.btn_UpdateBonusCoin->onClick.Add(home, &PopupHome::_onclickUpdateCoin);
    home.txt_TitlelevelCoin = coins.title;
    home.txt_LevelUpdateCoin = coins.level;
    home.txt_valueCoinUpdateCoin = coins.price;
    home.txt_FreebtnCoin = coins.free;
    home.img_CoinUpdateCoin = coins.coin;
    home.img_Ads_btnCoin = coins.advert;
    home.img_FaceCoin = coins.decoration;
    home.spr_btnUpdateCoinOn = coins.on;
    home.spr_btnUpdateCoinOff = coins.off;

    home.spr_imgCoinON = kit::Icon("coin");
    home.spr_imgCoinOFF = kit::Icon("coin_off");
    home.Fx_upgradeCoin = kit::Sparkles(coins.button->node(), "Fx_upgradeCoin", kUpgradeCardSize).Hidden();
    popups::Slide(home, bottom, popups::From::Bottom);
}

}  // namespace

PopupHome& BuildPopupHome(Node& canvas) {
    auto& home = popups::Add<PopupHome>(canvas, "PopupHome");
    Node& root = home.node();

    // The building mode's first visit darkens the screen round its button, without stopping a tap on the road.
    auto backdrop = kit::Group(root, "Tutorial");
    auto tutorial = kit::Dimmer(backdrop, "img_BgTutorial", 0.5f);
    tutorial->takesTaps = false;
    tutorial->SetEnabled(false);
    home.img_BgTutorial = tutorial;
    popups::Switch(home, backdrop);

    // The buttons keep clear of the adverts' strips.
    Node& area = kit::AdvertSafeArea(root);
    // Under every button, so that they take their own taps. It reaches down past the call to start and its arrows,
    // to the upgrade cards, and rises with them over a banner.
    auto playArea = kit::Group(area, "PlayArea").Stretch({.top = 330, .bottom = kPlayAreaBottom});
    kit::TapArea(playArea, "Play").OnClick(home, &PopupHome::_OnclickEvenTaptoStart);
    popups::Switch(home, playArea);
    AddTop(home, area);
    AddLeft(home, area);
    AddRight(home, area);
    AddBottom(home, area);

    // Over a banner too, where they could not be tapped.
    auto corners = kit::Group(area, "CheatCorners");
    home.cheatCorners = corners;
    popups::Switch(home, corners);
    return home;
}

RaceIocn& BuildRunHud(Node& canvas, UiManager& ui) {
    auto& bar = popups::Add<RaceIocn>(canvas, "RaceIocn");
    auto strip = kit::Box(bar.node(), "Strip", {560, 90}).At(Anchor::Top, {0, -136});
    auto slider = kit::Bar(strip, "slider", Tone::Gold, {440, 38}, 100);
    slider->interactable = false;
    bar.slider = slider;
    auto level = kit::Picture(strip, "Level", kit::PlateSprite(palette::kBlue, 40), {84, 84}).At(Anchor::Left, {42, 0});
    bar.txt_textlevel = kit::Label(level, "txt_textlevel", "1", 40, 70);
    auto goal =
        kit::Picture(strip, "Goal", kit::PlateSprite(palette::kViolet, 40), {84, 84}).At(Anchor::Right, {-42, 0});
    kit::Picture(goal, "Trophy", kit::Icon("trophy"), {56, 56});
    ui.SliderRace = bar;
    return bar;
}

void BuildHomeScreens(Node& canvas, UiManager& ui) {
    ui.Home_Pu = BuildPopupHome(canvas);
    canvas.Add<UIText>();
}

}  // namespace throng

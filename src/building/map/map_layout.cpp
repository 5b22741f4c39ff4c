// The nations map scene: the chosen nation's board under a high camera, the back button and the gem counter at the
// top, the zone label, and at the bottom the progress slider with its present over the pager of nations. The reward,
// unlock and tutorial popups lie above it all.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "building/map/map_scene.h"
#include "building/map/map_tuning.h"
#include "building/map/nation_browsing.h"
#include "building/map/nation_map.h"
#include "engine/render/visuals.h"
#include "framework/fitting/screen_fit.h"
#include "framework/loading/loading_layout.h"
#include "framework/loading/scene_index.h"
#include "framework/popups/popup_layout.h"
#include "screens/currency/popup_ingame.h"
#include "screens/effects/move_coin.h"

namespace throng::ChooseMap {
namespace {

// The well in AddPager is cut 12 wider and taller than this, so its ink shows as a rim around the
// page. Change the size here and both follow.
constexpr Vec2 kPanel{300, 230};  ///< One nation's page in the pager.
constexpr Vec2 kSliderSize{430, 44};
constexpr float kArrowSize = 96;
// Indexed by page number, side by side with kTitles. ChooseNationScroll turns NationName values
// into page numbers, so both lists must keep that enum's order; a swap in one of them would put a
// picture over another nation's name. A list with too few entries still compiles, because
// std::array fills the rest with empty views.
constexpr std::array<std::string_view, kNationCount> kEmblems{"china", "egypt",  "germany", "india",
                                                              "jav",   "russia", "usa"};
constexpr std::array<std::string_view, kNationCount> kTitles{"China", "Egypt",  "Germany", "India",
                                                             "Java",  "Russia", "USA"};

// Returns the camera because AddTutorialPopup needs it. The pitch is the constant that
// UITutotial::Show sets again, so opening the tutorial leaves the view as it is; a different angle
// here would make the board jump at that moment.
Camera& BuildMapCamera(Node& scene) {
    const MapTuning& tuning = Tuning();
    Node& node = scene.AddChild("MapCamera", tuning.cameraPosition);
    node.SetLocalEuler({UITutotial::kCameraPitch, 0, 0});
    auto& camera = node.Add<Camera>();
    camera.fieldOfView = tuning.fieldOfView;

    // The fog takes the colour of the sky's horizon, so whatever fades out between 40 and 90 melts
    // into the sky instead of ending at a visible edge.
    auto& environment = scene.AddChild("Light").Add<Environment>();
    environment.skyTop = Color::Hex(0x49A8F5);
    environment.skyHorizon = Color::Hex(0xBFE8FF);
    environment.fogColor = Color::Hex(0xBFE8FF);
    environment.fogStart = 40;
    environment.fogEnd = 90;
    return camera;
}

// The index is not checked, so `nation` must lie in 0 to kNationCount - 1. For example, 2 gives
// the sprite "nations/germany".
Sprite Emblem(int nation) {
    return Sprite::Svg(fmt::format("nations/{}", kEmblems[nation]));
}

// Pages have to be added in nation order, and nothing else may go into pager.content before them:
// NationIcon::ID() is the page's sibling index, and an extra child in front would shift each
// nation's state by one.
NationIcon& AddNationPanel(ui::PageView& pager, int nation) {
    const auto page = kit::Box(pager.content->node(), fmt::format("Panel{}", nation), kPanel);
    const auto frame = kit::Picture(page, "frameImage", kit::PlateSprite(palette::kBlue), {190, 190}).At({0, 22});
    // On the page, so that its place among its siblings is its nation.
    auto& icon = page.node().Add<NationIcon>();
    // The blue frame and the lock made here last only until NationIcon::OnStart, which picks one
    // of three states from the player's progress and sets frame, tint and status mark again
    // through these handles.
    icon.frameImage = frame;
    icon.nationOutlineImage = kit::Picture(frame, "nationOutlineImage", Sprite::Svg("nations/outline"), {168, 168});
    icon.nationImage = kit::Picture(frame, "nationImage", Emblem(nation), {150, 150});
    icon.statusImage = kit::Picture(frame, "statusImage", kit::Icon("lock"), {70, 70}).At(Anchor::BottomRight, {-6, 6});
    // One frame for each state, but only two status marks: a nation in progress has none, and
    // SetIconState makes its status image transparent instead.
    icon.lockedFrameSprite = kit::PlateSprite(palette::kGrey);
    icon.onProgessFrameSprite = kit::PlateSprite(palette::kBlue);
    icon.completeFrameSprite = kit::PlateSprite(palette::kGreen);
    icon.completeIconSprite = kit::Icon("check");
    icon.lockedIconSprite = kit::Icon("lock");
    kit::Label(page, "Name", Term(kTitles[nation]), 36, 280).At(Anchor::Bottom, {0, 18});
    return icon;
}

/// The pager of nations, one panel each, with its arrows.
ChooseNationScroll& AddPager(Node& bottom, std::vector<Handle<NationIcon>>& icons) {
    const auto well = kit::Patch(bottom, "Nations", {kPanel.x + 12, kPanel.y + 12}, palette::kInk.WithAlpha(0.35f), 34)
                          .At(Anchor::Bottom, {0, 150});
    const auto pager = kit::Pager(well, "pageView", kPanel);
    auto& scroll = well.node().Add<ChooseNationScroll>();
    scroll.pageView = pager;
    // Fills the caller's list in page order, so icons[3] is the icon of page 3. The list must be
    // complete before it is handed to the scroll, and BuildNationsMap passes the same list on to
    // the unlock popup.
    for (int nation = 0; nation < kNationCount; ++nation) icons.push_back(AddNationPanel(*pager, nation));
    scroll.nationIcons = icons;

    // The click handlers below run long after this function has returned. They capture the page
    // view itself through this reference and not the local `pager` handle, which is gone by then.
    ui::PageView& view = *pager;
    const auto left = kit::IconButton(bottom, "btnLeft", kit::Icon("arrow_left"), Tone::Blue, kArrowSize)
                          .At(Anchor::Bottom, {-230, 170})
                          .OnClick(scroll, [&view] { view.PreviousPage(); });
    const auto right = kit::IconButton(bottom, "btnRight", kit::Icon("arrow_right"), Tone::Blue, kArrowSize)
                           .At(Anchor::Bottom, {230, 170})
                           .OnClick(scroll, [&view] { view.NextPage(); });
    // ColourArrows tints these faces and nothing else about the arrows.
    scroll.leftArrow = &kit::Face(left.node());
    scroll.rightArrow = &kit::Face(right.node());
    return scroll;
}

// Builds the slider and its present together because ProgessSlider drives both: it switches the
// present's node on or off according to the nation that is shown.
void AddProgress(Node& bottom) {
    const auto row = kit::Box(bottom, "Progress", {620, 120}).At(Anchor::Bottom, {0, 360});
    // The bar is made for kRegionsPerNation, and DisplaySlider sends it raw region counts up to
    // that same number rather than a fraction from 0 to 1.
    auto bar = kit::Bar(row, "slider", Tone::Gold, kSliderSize, kRegionsPerNation).At({-60, 0});
    auto& progress = row.node().Add<ProgessSlider>();
    progress.slider = bar;
    kit::Picture(row, "Flag", kit::Icon("flag"), {64, 64}).At({-300, 4});

    const auto gift = kit::IconButton(row, "ButtonPresent", kit::Icon("gift"), Tone::Violet, 104).At({220, 4});
    auto& present = gift.node().Add<ButtonPresent>();
    present.button = gift;
    present.backgroundImg = &kit::Face(gift.node());
    // Indexed by how many presents have been taken so far, not by the nation on show.
    present.rewardsArr = Tuning().presents;
    // Stays hidden until SetIsAvailableToGetReward finds a present waiting for a player who has
    // not yet taken one.
    present.guideHand = kit::Hand(gift, "guideHand").At({-10, -10}).Hidden().node();
    progress.present = present;
}

/// The tip that an attack needs a full ship: a pill with the ship's mark, where the progress row stands, so that it
/// lies over no region of the board. The regions show it for a moment.
Node& AddShipNotice(Node& bottom) {
    const auto notice = kit::Patch(bottom, "img_Notifical", {680, 132}, palette::kInk, 60).At(Anchor::Bottom, {0, 360});
    kit::Amount(notice, "Text", kit::Icon("ship"), Term("Fill the ship first!"), 42, 620);
    notice.With<PopIn>();
    return notice.Hidden().node();
}

void AddTop(Node& area, UIManager& ui) {
    // LoadChooseMap is given kBuildScene here, so this button leaves the map.
    kit::IconButton(area, "btnBack", kit::Icon("back"), Tone::Blue, 100)
        .At(Anchor::TopLeft, {74, -74})
        .OnClick(ui, [&ui] { ui.LoadChooseMap(kBuildScene); });
    // TextZone supplies the words: "ZONE 3" for the nation whose iD is 3, first for the current
    // nation and then for the one each OnChosenNation event brings.
    auto ribbon = kit::Ribbon(area, "", Tone::Blue, 440).At(Anchor::Top, {0, -200});
    auto& zone = ribbon.node().Add<TextZone>();
    zone.text = kit::Caption(ribbon);
    zone.text->upperCase = true;
}

// `fly` may be null, and the popup is then built without touching the gem flight.
UIGetReward& AddRewardPopup(Node& canvas, Handle<MoveGem> fly) {
    auto& popup = popups::Add<UIGetReward>(canvas, "UIGetReward");
    popups::Fade(popup, kit::Dimmer(popup.node(), "Dimmer"));
    auto dialog = kit::Dialog(popup.node(), "Dialog", {600, 620}, Term("NATION CONQUERED!"), Tone::Gold).With<PopIn>();
    kit::Rays(dialog, "Rays", 420, palette::kYellow.WithAlpha(0.45f)).At({0, 60});
    kit::Picture(dialog, "Chest", kit::Icon("trophy"), {200, 200}).At({0, 80});
    auto amount = kit::Amount(dialog, "Amount", kit::Icon("gem"), "+0", 72).At({0, -90});
    popup.rewardValueText = kit::Caption(amount);
    popup.getButton = kit::Button(dialog, "getButton", Term("CLAIM"), Tone::Green).At(Anchor::Bottom, {0, 90});
    // This list goes by nation, unlike the presents of the progress row, so the two are not
    // interchangeable although both hold kNationCount entries.
    popup.rewardsArr = Tuning().rewards;
    // Must follow the making of the button, whose node becomes the parent of the gem flight.
    if (fly) fly->parent = popup.getButton->node();
    popups::Slide(popup, dialog, popups::From::Top);
    return popup;
}

// `scroll` and `icons` must be the pair that AddPager made, since the popup keeps both and
// ChangeNextValue works on the same icons.
UIUnlockNation& AddUnlockPopup(Node& canvas, ChooseNationScroll& scroll, const std::vector<Handle<NationIcon>>& icons) {
    auto& popup = popups::Add<UIUnlockNation>(canvas, "UIUnlockNation");
    popups::Fade(popup, kit::Dimmer(popup.node(), "Dimmer"));
    auto dialog = kit::Dialog(popup.node(), "Dialog", {600, 660}, Term("NEW NATION!"), Tone::Violet);
    kit::Rays(dialog, "Rays", 420, palette::kYellow.WithAlpha(0.4f)).At({0, 90});
    popup.outlineImage = kit::Picture(dialog, "outlineImage", Sprite::Svg("nations/outline"), {250, 250}).At({0, 90});
    popup.nationImage = kit::Picture(dialog, "nationImage", Emblem(0), {220, 220}).At({0, 90});
    kit::Prose(dialog, "Text", Term("A new nation waits to be conquered."), 34, {500, 100}).At({0, -110});
    popup.btnClose = kit::Button(dialog, "btnContinue", Term("CONTINUE"), Tone::Green).At(Anchor::Bottom, {0, 90});
    popup.chooseNationScroll = scroll;
    popup.nationIconList = icons;
    popups::Slide(popup, dialog, popups::From::Bottom);
    return popup;
}

void AddTutorialPopup(Node& canvas, Camera& camera) {
    auto& popup = popups::Add<UITutotial>(canvas, "UITutotial");
    popups::Fade(popup, kit::Dimmer(popup.node(), "Dimmer", 0.6f));
    auto dialog = kit::Dialog(popup.node(), "Dialog", {600, 640}, Term("CONQUER THE NATIONS"), Tone::Blue);
    kit::Picture(dialog, "Sword", kit::Icon("swords"), {150, 150}).At({0, 140});
    // The number of regions is spelled out in this text and does not follow kRegionsPerNation, so
    // a change of that constant needs a change here and in the translations.
    kit::Prose(dialog, "Text",
               Term("Fill the ship, then tap the glowing region to attack its castle. Take all ten to win the nation!"),
               32, {520, 180})
        .At({0, -20});
    popup.btnClose = kit::Button(dialog, "btnOk", Term("GOT IT"), Tone::Green).At(Anchor::Bottom, {0, 80});
    popup.canvasCamera = camera;
    popups::Slide(popup, dialog, popups::From::Top);
}

}  // namespace

// The order matters in several places: the manager comes before the components that ask for it,
// the pager before the unlock popup that uses its icons, and the currency bar before the reward
// popup that borrows its gem flight.
void BuildNationsMap(Node& scene) {
    // The pager, slider and label look up NationManager::Instance() when they wake. Without a
    // manager the pager would open on page 0 and the slider and label would show no nation.
    BuildNationManager(scene);
    Camera& camera = BuildMapCamera(scene);
    auto& place = scene.AddChild("NationPrefabPlace").Add<NationPrefabPlace>();

    auto canvas = AddScreenCanvas(scene, "Canvas");
    auto& ui = canvas.node().Add<UIManager>();
    const auto area = kit::AdvertSafeArea(canvas);
    AddTop(area, ui);
    const auto bottom = kit::Box(area, "Bottom", {720, 520}).At(Anchor::Bottom, {0, 260});
    std::vector<Handle<NationIcon>> icons;
    ChooseNationScroll& scroll = AddPager(bottom, icons);
    AddProgress(bottom);
    place.notice = AddShipNotice(bottom);

    auto popups = AddScreenCanvas(scene, "Popups", 200);
    PopupIngame& bar = BuildCurrencyBar(popups);
    const auto flies = bar.img_Gem->FindAll<MoveGem>(true);
    // The first gem flight under the counter, or null if there is none; front() on an empty vector
    // is undefined, hence the test.
    const Handle<MoveGem> fly = flies.empty() ? nullptr : flies.front();
    AddRewardPopup(popups, fly);
    // Only this popup is handed to the UIManager. The references to the other two are dropped
    // here, as nothing further in this scene is wired to them.
    ui.UiUnlockNation = AddUnlockPopup(popups, scroll, icons);
    AddTutorialPopup(popups, camera);
    BuildSceneLoader(scene);
}

}  // namespace throng::ChooseMap

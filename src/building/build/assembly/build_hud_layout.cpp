// The island's interface: the heads-up panel (counters, Back, Map, hero shop, Build and Attack), the tutorial's
// backdrop and words, and the popups: no internet, the two gem offers, the gem shop, the purchase results and the
// advert frame. The hero shop has its own file.
#include "art/motion.h"
#include "art/palette.h"
#include "art/ui/kit.h"
#include "building/build/assembly/build_scene.h"
#include "building/build/assembly/island_art.h"
#include "building/build/assembly/island_parts.h"
#include "building/build/core/build_manager.h"
#include "building/build/economy/iap_build.h"
#include "building/build/hud/ui_build_manager.h"
#include "building/build/ship/battleship.h"
#include "framework/loading/loading_layout.h"
#include "framework/loading/scene_index.h"
#include "framework/popups/popup_layout.h"
#include "screens/effects/move_coin.h"
#include "screens/purchase/purchase_layout.h"
#include "services/ads/popup_fake_mrec.h"
#include "services/facade/wq_interface.h"
#include "services/services_prefab.h"
#include "services/store/iap_manager.h"
#include "services/store/localize_price.h"

namespace throng::island {
namespace {

using namespace palette;

constexpr Vec2 kCounterSize{210, 60};
constexpr float kSideButton = 104;

/// A line of the tutorial on a dark pill, over the backdrop.
Handle<Node> TutorialLine(Node& parent, std::string_view name, Words words, Anchor anchor, float y) {
    auto pill = kit::Patch(parent, name, {620, 110}, kInk.WithAlpha(0.82f), 40).At(anchor, {0, y});
    kit::Label(pill, "Text", std::move(words), 40, 580).Wrapped();
    pill.With<Bob>(Vec3{0, 6, 0}, 1.8f).With<ui::KeepOut>();
    // Starts hidden; the returned handle is how the heads-up panel brings the line up at its step.
    pill.Hidden();
    return pill.node();
}

void AddCounters(Node& area, PopupBuildHome& hud, UIBuildManager& ui) {
    // The counters' panel has two resting places, the second 86 lower than the first. The
    // component gets its own rectangle to move between them.
    auto panel = kit::Box(area, "PopupCurrencyInfor", {500, 80}).At(Anchor::TopRight, {-296, -64});
    auto& currency = panel.node().Add<PopupCurrencyInfor>();
    currency.panelRectTransform = panel.rect();
    // Repeats the position given to At above, so the two have to be changed together; otherwise
    // the panel would jump when it is put back to its default.
    currency.defaultPos = {-296, -64};
    currency.mrecPos = {-296, -150};
    ui.popupCurrencyInfor = currency;
    panel.With<ui::KeepOut>();

    // Gems, then coins, as on every other screen.
    auto gems = kit::Counter(panel, "Gem", kit::Icon("gem"), kCounterSize).At({-140, 0});
    auto coins = kit::Counter(panel, "Coin", kit::Icon("coin"), kCounterSize).At({170, 0});
    // Both captions are fetched before the shop button and the fly effect are added, because
    // Caption returns the first text it finds and a later child could bring one of its own.
    hud.txt_Coin = kit::Caption(coins);
    hud.txt_Gem = kit::Caption(gems);
    // A child of the gem pill, so it moves with the counter. The tap goes to the UIBuildManager
    // and not to the panel that keeps the button's handle.
    hud.btn_ShopGem = kit::IconButton(gems, "btn_ShopGem", kit::Icon("plus"), Tone::Violet, 56)
                          .At(Anchor::Right, {14, 0})
                          .OnClick(ui, &UIBuildManager::ShowShopGem);
    AddFlyEffect(gems, FlyingCurrency::Gem);
}

void AddSideButtons(Node& area, PopupBuildHome& hud) {
    // The lambda holds the panel by reference, which works because the panel is a component in the
    // scene and not a local of this function. The map button below relies on the same.
    hud.btn_Back = kit::IconButton(area, "btn_Back", kit::Icon("back"), Tone::Blue, kSideButton)
                       .At(Anchor::TopLeft, {76, -64})
                       .With<ui::KeepOut>()
                       .OnClick(hud, [&hud] { hud.Loadscene(kMainScene); });
    hud.btn_Map = kit::IconButton(area, "btn_Map", kit::Icon("map"), Tone::Blue, kSideButton)
                      .At(Anchor::TopLeft, {76, -190})
                      .With<ui::KeepOut>()
                      .OnClick(hud, [&hud] { hud.Loadscene(kMapScene); });
    // Built disabled, with its pointing hand hidden, so both have to be turned on later through
    // the panel's handles.
    hud.btn_BuildShopHero = kit::IconButton(area, "btn_BuildShopHero", HeroPortrait(0), Tone::Violet, kSideButton + 16)
                                .At(Anchor::TopLeft, {84, -326})
                                .With<ui::KeepOut>()
                                .Disabled();
    kit::Label(hud.btn_BuildShopHero->node(), "Label", Term("HEROES"), 26, 130).At(Anchor::Bottom, {0, -4});
    // The hand comes back from the kit active, hence the explicit Hidden.
    auto pointer = kit::Hand(area, "img_handShopHero").At(Anchor::TopLeft, {150, -350}).With<ui::KeepOut>().Hidden();
    hud.img_handShopHero = pointer.node();

    // The hint of the tutorial's way back, which nothing shows yet.
    hud.img_Hand = kit::Hand(area, "img_Hand").At(Anchor::TopLeft, {120, -90}).Hidden().node();
    hud.img_Tutorial_Back = TutorialLine(area, "img_Tutorial_Back", Term("Back to the run"), Anchor::Top, -420);
}

void AddBuildButton(Node& area, PopupBuildHome& hud) {
    auto build = kit::BlankButton(area, "btn_Build", Tone::Gold, {420, 120})
                     .At(Anchor::Bottom, {0, 100})
                     .With<ui::KeepOut>()
                     .Hidden();
    hud.btn_Build = build;
    Node& face = kit::Face(build).node();
    // One row carries two sets of words: the price, with its gem and two numbers, and the reward,
    // with the video icon, which starts hidden. Whoever switches between them has to toggle both
    // sets. The pieces stand in the order in which they are added here.
    auto words = kit::Row(face, "Words", 10).At({0, 6});
    hud.txt_BuildGem = kit::Label(words, "txt_BuildGem", Term("BUILD"), 44, 170).node();
    hud.img_Gem = kit::Picture(words, "img_Gem", kit::Icon("gem"), {54, 54}).node();
    hud.txt_ValueGem = kit::Label(words, "txt_ValueGem", "0", 40, 80);
    // The amount is aligned right and the cost left, so the two meet at the slash and read as one
    // text, such as "12 / 30", however many digits they have.
    hud.txt_ValueGem->align = ui::Align::Right;
    hud.txt_ValueCostWith = kit::Label(words, "txt_ValueCostWith", " / 0", 34, 90);
    hud.txt_ValueCostWith->align = ui::Align::Left;
    hud.txt_BuildReward = kit::Label(words, "txt_BuildReward", Term("BUILD"), 44, 170).Hidden().node();
    hud.img_iconAds = kit::Picture(words, "img_iconAds", kit::Icon("video"), {60, 60}).Hidden().node();

    // Stands 150 above the build button. Both are 120 high, so a gap of 30 remains and the two can
    // be shown together.
    hud.btn_Attack = kit::Button(area, "btn_Attack", Term("ATTACK"), Tone::Red, {420, 120}, kit::Icon("swords"))
                         .At(Anchor::Bottom, {0, 250})
                         .With<Pulse>(0.04f, 0.9f)
                         .With<ui::KeepOut>()
                         .Hidden();
    hud.img_hand_Attack =
        kit::Hand(area, "img_hand_Attack").At(Anchor::Bottom, {150, 230}).With<ui::KeepOut>().Hidden().node();
}

// Lays out either gem offer, the one for plots or the one for heroes. The handles are written into
// the offer passed in, so each popup keeps its own buttons and amount, and the taps go to that
// same offer.
void AddOffer(Node& canvas, GemOffer& offer, UIBuildManager& ui) {
    kit::Dimmer(offer.node(), "Dimmer");
    // Room for the title ribbon above the dialog; it shrinks no further than that beside an advert.
    auto room = kit::FitBox(offer.node(), "Room", {620, 840});
    // The dialog is 740 high and sits 10 below the middle of the 840 room, which leaves 60 above
    // it for the ribbon and 40 beneath.
    auto dialog = kit::Dialog(room, "Dialog", {600, 740}, Term("NOT ENOUGH GEMS"), Tone::Violet).At({0, -10});
    dialog.With<PopIn>();
    // The rays come before the gems at the same spot, so that they lie behind them.
    kit::Rays(dialog, "Rays", 360, kViolet.Lighter(0.5f)).At({0, 150});
    kit::Picture(dialog, "Gems", Sprite::Svg("packs/gem_bucket"), {220, 220}).At({0, 150});
    offer.txt_ValueGem = kit::Label(dialog, "txt_ValueGem", "+0", 64, 300).At({0, 0});
    kit::Prose(dialog, "Why", Term("Watch a video for free gems"), 30, {500, 80}).At({0, -70});
    // The two buttons are 260 wide and stand 138 to either side of the middle: 16 remains between
    // them, and their outer ends at 268 stay inside the dialog's half width of 300.
    offer.btn_RewardGem =
        kit::Button(dialog, "btn_RewardGem", Term("FREE"), Tone::Green, {260, 110}, kit::Icon("video"))
            .At(Anchor::Bottom, {-138, 190})
            .OnClick(offer, &GemOffer::_OnclickbtnRewardGem);
    offer.btn_ShopNow = kit::Button(dialog, "btn_ShopNow", Term("SHOP"), Tone::Violet, {260, 110}, kit::Icon("shop"))
                            .At(Anchor::Bottom, {138, 190})
                            .OnClick(offer, &GemOffer::_Onclick_ShopNow);
    // Starts disabled, so the offer has to enable it before it can be declined this way.
    offer.btn_Nothank = kit::TextButton(dialog, "btn_Nothank", Term("No thanks"))
                            .At(Anchor::Bottom, {0, 70})
                            .Disabled()
                            .OnClick(offer, &GemOffer::_OnlclickNothank);
    (void)canvas;
    (void)ui;
}

void AddNoInternet(Node& canvas, UIBuildManager& ui) {
    auto& popup = popups::Add<PopupNointernetBuild>(canvas, "PopupNointernetBuild");
    kit::Dimmer(popup.node(), "Dimmer");
    auto dialog = kit::Dialog(popup.node(), "Dialog", {580, 600}, Term("NO INTERNET"), Tone::Red).With<PopIn>();
    kit::Picture(dialog, "Icon", kit::Icon("no_signal"), {150, 150}).At({0, 110});
    kit::Prose(dialog, "Why", Term("The attack needs the internet. Check your connection and try again."), 32,
               {500, 120})
        .At({0, -60});
    kit::Button(dialog, "btnAccept", Term("TRY AGAIN"), Tone::Green, {320, 110})
        .At(Anchor::Bottom, {0, 90})
        .OnClick(popup, &PopupNointernetBuild::_Onclick_Accept);
    ui.Popup_internet = popup;
    // This component sits on a node beside the popup and not inside it, so hiding the popup does
    // not switch off the one that is to show it.
    canvas.AddChild("ShowInternetbuild").Add<ShowInternetbuild>().popup = popup;
}

void AddGemShop(Node& canvas, UIBuildManager& ui, IapBuild& iap) {
    auto& shop = popups::Add<ShopGemBuild>(canvas, "ShopGemBuild");
    kit::Dimmer(shop.node(), "Dimmer");
    auto dialog = kit::Dialog(shop.node(), "Dialog", {640, 720}, Term("GEM SHOP"), Tone::Violet).With<PopIn>();
    // Closing goes through the UIBuildManager, which also opens the shop from the gem counter, so
    // both ways pass through one place.
    kit::CloseButton(dialog, "btnClose").OnClick(ui, &UIBuildManager::HideShopGem);
    // Builds one pack. The amount is a reference to a field of the shop, filled in here for later
    // updates. The purchase method and the product must name the same pack, since one decides what
    // a tap buys and the other which price is shown. Cards are 250 high, so centres at 130 and
    // -150 leave 30 between them.
    const auto card = [&](std::string_view name, std::string_view picture, Words title, float y,
                          Handle<ui::Text>& amount, void (IapBuild::*buy)(), IAP_Product product) {
        auto well = kit::Patch(dialog, name, {560, 250}, kLilac, 26).At({0, y});
        kit::Picture(well, "Pack", Sprite::Svg(picture), {190, 190}).At(Anchor::Left, {110, 0});
        kit::Prose(well, "Title", std::move(title), 30, {300, 50}).At({90, 70});
        amount = kit::Label(well, "Amount", "+0", 56, 300).Colored(kViolet.Lighter(0.4f)).At({90, 10});
        auto button = kit::Button(well, "btnBuy", "", Tone::Gold, {240, 90}).At({90, -70}).OnClick(iap, buy);
        kit::Caption(button).node().Add<LocalizePrice>().idProduct = product;  // The store's price of the pack.
    };
    card("Pack1", "packs/gem_bucket", Term("Bucket of gems"), 130, shop.txt_ValueGem1, &IapBuild::purchass1,
         IAP_Product::vr5m_gempack1);
    card("Pack2", "packs/gem_mountain", Term("Mountain of gems"), -150, shop.txt_ValueGem2, &IapBuild::purchass2,
         IAP_Product::vr5m_gempack2);
    ui.shopgembuild = shop;
}

void AddTutorial(Node& scene, PopupBuildHome& hud, Node& area) {
    // Between the scene camera and the camera of the lifted layer, so what the tutorial lifts stands out of the dark.
    auto backdrop = kit::ScreenCanvas(scene, "TutorialBackdrop", 50);
    auto dim = kit::Dimmer(backdrop, "img_Bg", 0.62f);
    dim->takesTaps = false;  // Taps go on to the lifted plot and the ship.
    hud.img_Bg = dim.node();
    // Hidden after its handle is stored; the panel shows it through img_Bg when the tutorial needs
    // it.
    dim.Hidden();
    // Below the plots that the first two steps point at, clear of the ship's load bar; the last just over the
    // attack button that it asks for.
    hud.txt_Touch =
        TutorialLine(area, "txt_Touch", Term("Tap the glowing plot to build your first house"), Anchor::Bottom, 190);
    hud.txt_SpawnUnit = TutorialLine(area, "txt_SpawnUnit", Term("Tap the house to send its builders to the ship"),
                                     Anchor::Bottom, 190);
    // The attack button's top is at 310 and this pill's lower edge at 355, so the two stay apart
    // even while the pill bobs by 6.
    hud.txt_Attack = TutorialLine(area, "txt_Attack", Term("The ship is full: attack!"), Anchor::Bottom, 410);
}

}  // namespace

// Builds the interface and wires it to the island. The parts must already hold their hands, frame,
// ship and store link, since these are read here and the ship and the store link are dereferenced
// at once. The returned UIBuildManager holds the handles through which the popups and the panel
// are reached.
UIBuildManager& BuildHud(Node& scene, IslandParts& parts) {
    auto canvas = kit::ScreenCanvas(scene, "BuildCanvas", 100);
    Node& area = kit::AdvertSafeArea(canvas);
    auto& ui = canvas.node().AddChild("UIBuildManager").Add<UIBuildManager>();
    auto& hud = kit::Group(area, "popup_buildhome").node().Add<PopupBuildHome>();
    Node& hudArea = hud.node();
    ui.popup_buildhome = hud;
    ui.img_hand_tutorial = parts.tutorialHand;
    ui.BuildTutorialFrame = parts.tutorialFrame;
    ui.Spr_hand = parts.plotHand;
    hud.img_hand_SpawnUnit = parts.sendHand;
    ui.Color_Open = kWhite;
    ui.Color_Close = kRed.Lighter(0.25f);
    // The link goes both ways: the panel takes the island's hand for sending units, and the ship
    // gets the panel so that it can reach it.
    parts.ship->popup_buildhome = hud;

    // The tutorial's lines become the first children of the area, so the buttons and counters
    // added after them are drawn over them.
    AddTutorial(scene, hud, hudArea);
    AddSideButtons(hudArea, hud);
    AddCounters(hudArea, hud, ui);
    AddBuildButton(hudArea, hud);

    // At 200 this canvas lies over the panel at 100, so the dimmers of the popups cover its
    // buttons as well.
    auto popupsCanvas = kit::ScreenCanvas(scene, "PopupCanvas", 200);
    Node& popupArea = kit::AdvertSafeArea(popupsCanvas);
    AddNoInternet(popupArea, ui);
    auto& plotOffer = popups::Add<NotEnoughGems>(popupArea, "NotEnoughGems");
    AddOffer(popupArea, plotOffer, ui);
    ui.popupNotGem = plotOffer;
    auto& heroOffer = popups::Add<NotEnoughGemsHeroes>(popupArea, "NotEnoughGemsHeroes");
    AddOffer(popupArea, heroOffer, ui);
    ui.popupNotGemHeroes = heroOffer;
    IapBuild& iap = *parts.iap;
    AddGemShop(popupArea, ui, iap);
    BuildShopHero(popupArea, ui, parts);
    // The hero offer opens over the hero shop.
    heroOffer.node().SetSiblingIndex(popupArea.ChildCount() - 1);

    auto& results = popupArea.AddChild("PurchaseResults").Add<PurchaseResultsLink>();
    // Fills the two handles of the link, so it has to run before they are copied to the store link
    // below.
    BuildPurchaseResults(popupArea, results);
    iap.Succees_Build = results.Succees_BuyGem;
    iap.Error_build = results.Error_BuyGem;
    // The main scene's store goes with it; the island sells its packs through one of its own.
    auto& store = scene.AddChild("IapManager").Add<IapManager>();
    store.loadding = AddPurchaseOverlay(scene);
    // The store calls this to redraw both the gem and the coin counter. The panel is captured by
    // reference, so the callback must not outlive it.
    store.refreshGems = [&hud] {
        hud.SetTextGem();
        hud.SetTextCoin();
    };
    // Set once the overlay and the callback are in place, so the buy buttons reach a store that is
    // fully set up.
    iap.store = store;
    // Around the advert itself, which the safe area keeps clear of: so on the canvas, not in the area.
    ui.popupFakeMrec = BuildPopupFakeMrec(popupsCanvas);
    BuildSceneLoader(scene);
    return ui;
}

}  // namespace throng::island

// The castle fight's screen layer, as a player sees it: attempts and a way home at the top with the gem counter, a
// prompt while the board waits, a banner between attempts, and the two result popups.
#include "building/fight/fight_layout.h"

#include "art/motion.h"
#include "art/ui/kit.h"
#include "building/fight/fight_ui.h"
#include "framework/popups/popup_layout.h"
#include "screens/effects/move_coin.h"
#include "services/ads/popup_fake_mrec.h"

namespace throng::fight {
namespace {

constexpr Vec2 kTickSize{84, 84};
constexpr Vec2 kCardSize{620, 820};

MoveGem& BuildHud(Node& canvas, UIManager& manager, int attempts) {
    auto area = kit::AdvertSafeArea(canvas, "HudArea");
    Node& hud = kit::Group(area, "UIFight");
    auto& fight = hud.Add<UIFight>();
    manager.uiFight = fight;

    kit::IconButton(hud, "btnExit", kit::Icon("house"), Tone::Blue, 96)
        .At(Anchor::TopLeft, {70, -70})
        .OnClick(fight, &UIFight::LoadingScene);

    auto ticks = kit::Row(hud, "Ticks", 14).At(Anchor::Top, {0, -70});
    for (int i = 0; i < attempts; ++i) {
        // An attempt still to come is a dark slot with its number; the tick lights it up as a blue badge.
        auto box = kit::Patch(ticks, fmt::format("Tick{}", i), kTickSize, palette::kInk.WithAlpha(0.55f), 22);
        auto& tick = box.node().Add<TickAttacking>();
        kit::Label(box, "Number", fmt::format("{}", i + 1), 46, kTickSize.x - 16)->color = kWhite.WithAlpha(0.6f);
        auto mark = kit::Picture(box, "tickImg", kit::FaceSprite(Tone::Blue), kTickSize);
        kit::Picture(mark, "Swords", kit::Icon("swords"), {60, 60});
        tick.tickImg = mark.node();
        fight.tickAttackings.emplace_back(tick);
    }

    auto gems = kit::Counter(hud, "Gems", kit::Icon("gem"), {200, 60}).At(Anchor::TopRight, {-120, -70});
    manager.txt_gem = gems.node().Find("Value")->Get<ui::Text>();
    Node& icon = *gems.node().Find("Icon");
    auto& fly = icon.Add<MoveGem>();
    fly.parentSpawn = icon;
    fly.coinSpawn = {"Fly gem", [sprite = kit::Icon("gem")](Node& node) {
                         node.Add<ui::Rect>();
                         node.Add<ui::Image>(sprite).keepsAspect = true;
                     }};
    return fly;
}

void BuildPrompts(Node& canvas, UIManager& manager) {
    auto hint = kit::Group(canvas, "UITutorial");
    kit::Label(hint, "txtDraw", Term("DRAW YOUR PATH"), 56, 640).At(Anchor::Top, {0, -170}).With<Pulse>(0.05f, 0.9f);
    hint.node().SetActive(false);
    manager.uITutorial = hint.node();

    auto banner = kit::Group(canvas, "UINextAttempt");
    kit::Ribbon(banner, Term("NEXT ATTEMPT"), Tone::Blue, 600).At({0, 120}).With<PopIn>();
    banner.node().SetActive(false);
    manager.uINextAttempt = banner.node();
}

UILose& BuildLose(Node& canvas) {
    auto& popup = popups::Add<UILose>(canvas, "UILose");
    popups::Fade(popup, kit::Dimmer(popup.node(), "Dimmer"));
    // The card gives way to the advert that the popup shows above it.
    auto room = kit::FitBox(kit::AdvertSafeArea(popup.node()), "Room", {640, 700});
    constexpr float kRibbonUp = 30;  ///< Its centre over the card's top; the ribbon is 130 tall.
    auto card = kit::Panel(room, "Card", {600, 600}).With<kit::Overhang>(kRibbonUp + 65).At({0, -30});
    kit::Ribbon(card, Term("THE CASTLE HOLDS"), Tone::Red, 640).At(Anchor::Top, {0, kRibbonUp});
    // Midway between the ribbon and the retry button.
    kit::Rays(card, "Rays", 330, palette::kRed.WithAlpha(0.35f)).At({0, 100}).With<Spin>(Vec3(0, 0, 12));
    kit::Picture(card, "Skull", kit::Icon("skull"), {220, 220}).At({0, 100});
    auto retry = kit::Button(card, "btnRetry", Term("ATTACK AGAIN"), Tone::Green, {540, 116}, kit::Icon("video"))
                     .At(Anchor::Bottom, {0, 170});  // clear of the decline's tap area below
    auto& btnRetry = retry.node().Add<BtnRetry>();
    btnRetry.button = *retry;
    kit::TextButton(card, "btnExit", Term("No thanks"))
        .At(Anchor::Bottom, {0, 44})
        .OnClick(popup, &UILose::_OnclickExit);
    popups::Slide(popup, card, popups::From::Top);
    return popup;
}

UIWin& BuildWin(Node& canvas, const Data& tuning, MoveGem& fly) {
    auto& popup = popups::Add<UIWin>(canvas, "UIWin");
    popups::Fade(popup, kit::Backdrop(popup.node(), "Backdrop", Tone::Violet));
    // The balance keeps to the top of the screen, clear of an advert; the card's air above the ribbon and below the
    // last button may leave the room beside one.
    auto gems = kit::Counter(popup.node(), "Balance", kit::Icon("gem"), {200, 60}).At(Anchor::TopRight, {-120, -50});
    popup.txt_gem = gems.node().Find("Value")->Get<ui::Text>();
    popups::Switch(popup, gems);  // The HUD shows the balance through the fight; this one comes with the win.
    auto card = kit::FitBox(kit::AdvertSafeArea(popup.node()), "Card", ui::kReferenceSize, {.top = 120, .bottom = 164});
    kit::Confetti(card, "Confetti");
    auto logo = kit::Ribbon(card, Term("CASTLE TAKEN!"), Tone::Red, 640).At(Anchor::Top, {0, -190});
    logo.node().Add<LogoWin>();
    logo.With<PopIn>();

    kit::Rays(card, "Rays", 420).At({0, 170}).With<Spin>(Vec3(0, 0, 20));
    auto prize = kit::Picture(card, "Gem", kit::Icon("gem"), {200, 200}).At({0, 170});
    // The gems that the win pays fly from here; nothing else tells the fly effect where they come from.
    fly.parent = prize.node();
    auto reward = kit::Amount(card, "Reward", kit::Icon("gem"), "+0", 84, 420).At({0, -10});
    popup.txt_ValueGem = reward.node().Find("Value")->Get<ui::Text>();

    // The running multiplier: three zones in an ink frame, and a pointer under them that rides to and fro.
    constexpr Vec2 kBarSize{560, 76};
    constexpr float kFrame = 6, kGap = 4;
    Node& bar = kit::Box(card, "RewardBonusSlider", kBarSize + Vec2(0, 64)).At({0, -150});
    constexpr float kFrameY = 30, kPointerY = -28;  ///< From the box's centre; the pointer's tip meets the frame.
    auto& slider = bar.Add<RewardBonusSlider>();
    auto frame =
        kit::Picture(bar, "Frame", kit::PlateSprite(palette::kInk, 22), kBarSize + Vec2(2 * kFrame)).At({0, kFrameY});
    const Tone tones[] = {Tone::Blue, Tone::Gold, Tone::Violet};
    float left = -kBarSize.x / 2;
    int i = 0;
    for (const Data& zone : tuning["zones"].Items(3)) {
        const float share = zone["share"].Float();
        const float width = kBarSize.x * share / 100 - (i < 2 ? kGap : 0);
        auto face = kit::Picture(frame, fmt::format("Zone{}", i), kit::FaceSprite(tones[i]), {width, kBarSize.y})
                        .At({left + width / 2, 0});
        auto& bonus = face.node().Add<BonusZone>();
        bonus.value = zone["value"].Int();
        bonus.bonusValueText = kit::Label(face, "txtValue", fmt::format("x{}", bonus.value), 40, width - 8).At({0, 2});
        bonus.Choosing(false);
        slider.bonusZones.emplace_back(bonus);
        slider.percent.push_back(share);
        left += kBarSize.x * share / 100;
        ++i;
    }
    // The slider is the track under the zones; its handle is the pointer, tip up at the zone it reads.
    auto track = kit::Box(bar, "Slider", {kBarSize.x, 10}).At({0, kPointerY});
    auto& pointer = track.node().Add<ui::Slider>();
    pointer.maxValue = 100;
    pointer.greysOut = false;
    pointer.handle = kit::Picture(track, "Pointer", Sprite::Svg("results/pointer"), {52, 52}).rect();
    slider.slider = pointer;
    bar.SetActive(false);
    popup.rewardBonusSlider = slider;

    // The advert's claim reads as one line: the advert's mark, the word, and the multiplied gems.
    auto advert = kit::BlankButton(card, "btn_Reward", Tone::Green, {480, 120}).At({0, -290});
    // Each part hugs its text, so that the line keeps one gap between them in every language.
    auto line = kit::Row(kit::Face(advert).node(), "Row", 30).At({0, 4});
    kit::Amount(line, "txtGet", kit::Icon("video"), Term("GET"), 44, 230);
    auto& ads = advert.node().Add<ButtonAdsWinReward>();
    ads.button = *advert;
    ads.rewardBonusSlider = slider;
    ads.textReward = kit::Caption(kit::Amount(line, "txtReward", kit::Icon("gem"), "+0", 44, 190));
    advert.OnClick(ads, &ButtonAdsWinReward::_OnclickBtnNReward);
    advert.node().SetActive(false);
    popup.btn_Reward = *advert;

    auto next = kit::Button(card, "btn_next", Term("COLLECT"), Tone::Blue, {340, 112}).At({0, -415});
    next.OnClick(popup, &UIWin::_OnclickBtnNext);
    popup.btn_next = *next;
    ads.btn_Next = *next;
    popups::Switch(popup, card);
    return popup;
}

}  // namespace

UIManager& BuildFightUi(Node& scene, const Data& tuning) {
    auto canvas = kit::ScreenCanvas(scene, "FightCanvas");
    Node& root = scene.AddChild("UIManager");
    auto& manager = root.Add<UIManager>();
    MoveGem& fly = BuildHud(canvas, manager, tuning["maxRoundNumber"].Int());
    BuildPrompts(canvas, manager);
    manager.uILose = BuildLose(canvas);
    manager.uIWin = BuildWin(canvas, tuning, fly);
    manager.popupFakeMrec = BuildPopupFakeMrec(canvas);
    return manager;
}

}  // namespace throng::fight

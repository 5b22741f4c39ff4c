// The hero shop: the four heroes in a row of cells, the chosen one large in the middle with its level, skill and
// stats, and the buy and upgrade buttons under it. The first visit darkens everything but the free button. Also the
// small popup that tells which hero must be bought first.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/palette.h"
#include "art/ui/kit.h"
#include "building/build/assembly/build_scene.h"
#include "building/build/assembly/island_art.h"
#include "building/build/assembly/island_parts.h"
#include "building/build/heroes/shop_hero.h"
#include "building/build/hud/ui_build_manager.h"
#include "framework/popups/popup_layout.h"

namespace throng::island {
namespace {

using namespace palette;

// The cards, lock patch and ring take their sizes from this one, 10 units smaller or larger: 138
// by 162 inside it, 158 by 182 round it. Four cells use 592 of the panel's 680 units across, so a
// wider cell soon runs out of room.
constexpr Vec2 kCell{148, 172};

// The hero index ties everything together: it names the button, picks the portrait, goes into the
// cell and is handed to the click. Cells are pushed in the same order, so an entry's place in
// lst_ChildGridHero is its hero's index.
void AddCells(Node& panel, ShopHero& shop) {
    auto row = kit::Row(panel, "lst_ChildGridHero", 14).At(Anchor::Top, {0, -190});
    for (int i = 0; i < kHeroCount; ++i) {
        auto button = kit::BlankButton(row, fmt::format("Hero{}", i), Tone::Blue, kCell);
        Node& face = kit::Face(button).node();
        auto& cell = button.node().Add<HeroCheckLock>();
        cell.index = i;
        // Owned: a gold card under the hero. Locked: the hero dimmed under a padlock. Chosen: a ring round either.
        cell.imgFrameUnlock =
            kit::Picture(face, "imgFrameUnlock", kit::PlateSprite(kGold, 24), kCell - Vec2(10)).node();
        // The order of creation is the stacking. The gold card comes before the portrait and shows
        // behind it; the dark patch, strip, padlock and ring come after and cover it.
        kit::Picture(face, "Portrait", HeroPortrait(i), {130, 130}).At({0, 12});
        cell.imgLockBg = kit::Patch(face, "imgLockBg", kCell - Vec2(10), kInk.WithAlpha(0.55f), 22).node();
        cell.imgFrameLock =
            kit::Patch(face, "imgFrameLock", {kCell.x - 10, 40}, kGrey, 14).At(Anchor::Bottom, {0, 26}).node();
        cell.imgLock = kit::Picture(face, "imgLock", kit::Icon("lock"), {64, 64}).At({0, 16}).node();
        cell.imgChooseLock =
            kit::Picture(face, "imgChooseLock", kit::FrameSprite(kYellow, 26), kCell + Vec2(10)).node();
        cell.imgNotification = kit::Badge(face, "imgNotification").At(Anchor::TopLeft, {20, -20}).node();
        // Shares its place, 26 above the bottom edge, with the grey strip of a locked cell, and is
        // made later so that the strip cannot hide the text.
        cell.txtLevel = kit::Label(face, "txtLevel", "", 28, 130).At(Anchor::Bottom, {0, 26});
        // The index is captured by value because the loop variable is gone when a tap arrives. The
        // cell is captured by reference, which holds because it is a component kept on the
        // button's node and not a local object.
        button->onClick.Add(cell, [&cell, i] { cell._OnclickChooseHero(i); });
        shop.lst_ChildGridHero.push_back(cell);
    }
}

// All the figures stand on the same spot at the same size, and none is hidden here. Showing one
// hero therefore means switching the others off.
void AddFigures(Node& panel, ShopHero& shop) {
    auto stage = kit::Box(panel, "Stage", {360, 330}).At(Anchor::Top, {-130, -470});
    kit::Rays(stage, "Rays", 340, kViolet.Lighter(0.45f));
    // The order here is the hero index: 0 Knight, 1 Warrior, 2 Vader, 3 Captain. Swapping two
    // entries would put the wrong portrait behind a named handle, while lst_AnimatorHeroes would
    // still follow the index.
    const std::array<Handle<Node>*, kHeroCount> slots{&shop.AnimheroesKnight, &shop.AnimheroesWarrior,
                                                      &shop.AnimheroesVader, &shop.AnimheroesCaptain};
    for (int i = 0; i < kHeroCount; ++i) {
        auto figure = kit::Picture(stage, fmt::format("AnimHero{}", i), HeroPortrait(i), {320, 320});
        figure.With<Bob>(Vec3{0, 8, 0}, 2.2f);
        shop.lst_AnimatorHeroes.push_back(figure.node().Add<ShopFigure>());
        *slots[i] = figure.node();
    }
    // Both effects belong to the stage and not to a figure, so one pair serves whichever hero is
    // shown, and they lie in front because they are made last.
    shop.Fx_upgradeGem = kit::Sparkles(stage, "Fx_upgradeGem", {340, 340}).Hidden().node();
    shop.Fx_upgradeReward = kit::Sparkles(stage, "Fx_upgradeReward", {340, 340}).Hidden().node();
}

// Creates the widgets and stores their handles in the shop; the texts for name, type, stats and
// skill start empty. The card's centre is at 165 and half its width is 145, so it ends at 310,
// which is also half of the skill card's 620.
void AddDetails(Node& panel, ShopHero& shop) {
    // Its right edge lines up with the skill card's under it.
    auto card = kit::Patch(panel, "Details", {290, 330}, kLilac, 26).At(Anchor::Top, {165, -470});
    shop.txtNameHero = kit::Label(card, "txtNameHero", "", 44, 280).At(Anchor::Top, {0, -36});
    shop.txtNameType = kit::Prose(card, "txtNameType", "", 26, {280, 40}).At(Anchor::Top, {0, -80});
    kit::Prose(card, "LevelTitle", Term("LEVEL"), 26, {120, 36}).At(Anchor::Top, {-70, -124});
    // A literal starting text, unlike the bar below it, which takes kHeroMaxLevel. A new maximum
    // does not reach this text or the one in txtValuelvSkill by itself.
    shop.txtValuelvHero = kit::Prose(card, "txtValuelvHero", "1/10", 26, {120, 36}).At(Anchor::Top, {80, -124});
    shop.sliderLevelHero =
        kit::Bar(card, "sliderLevelHero", Tone::Gold, {260, 28}, kHeroMaxLevel).At(Anchor::Top, {0, -160});
    auto atk = kit::Box(card, "AtkRoot", {280, 50}).At(Anchor::Top, {0, -214});
    kit::Picture(atk, "Icon", kit::Icon("sword"), {44, 44}).At(Anchor::Left, {26, 0});
    shop.txtNameAtk = kit::Prose(atk, "txtNameAtk", "", 26, {220, 44}).At({26, 0});
    shop.txtNameAtk->colorTags = true;
    // Icon and text hang under one node, so the whole line can be shown or hidden through this
    // handle. HpRoot works the same way.
    shop.AtkRoot = atk.node();
    auto hp = kit::Box(card, "HpRoot", {280, 50}).At(Anchor::Top, {0, -268});
    kit::Picture(hp, "Icon", kit::Icon("heart"), {44, 44}).At(Anchor::Left, {26, 0});
    shop.txtNameHp = kit::Prose(hp, "txtNameHp", "", 26, {220, 44}).At({26, 0});
    shop.txtNameHp->colorTags = true;
    shop.HpRoot = hp.node();

    auto skill = kit::Patch(panel, "Skill", {620, 200}, kLilac, 26).At(Anchor::Top, {0, -760});
    shop.imgIconSkill = kit::Picture(skill, "imgIconSkill", kit::Icon("star"), {96, 96}).At(Anchor::TopLeft, {70, -62});
    shop.txtNameSkill = kit::Prose(skill, "txtNameSkill", "", 32, {300, 44}).At(Anchor::TopLeft, {290, -36});
    shop.txtNameSkill->align = ui::Align::Left;
    shop.sliderLevelSkill =
        kit::Bar(skill, "sliderLevelSkill", Tone::Violet, {280, 26}, kHeroMaxLevel).At(Anchor::TopLeft, {290, -84});
    shop.txtValuelvSkill = kit::Prose(skill, "txtValuelvSkill", "1/10", 26, {110, 36}).At(Anchor::TopRight, {-70, -84});
    shop.txtDescribeSkill = kit::Prose(skill, "txtDescribeSkill", "", 28, {560, 76}).At(Anchor::Bottom, {0, 48});
    shop.txtDescribeSkill->colorTags = true;
}

// Builds a button with its label above an icon and a price. The button is returned, while the
// price and label texts come back through the last two parameters, which overwrite the caller's
// handles.
Handle<ui::Button> PriceButton(Node& parent, std::string_view name, Words words, Tone tone, Sprite icon,
                               Handle<ui::Text>& price, Handle<ui::Text>& label) {
    auto button = kit::BlankButton(parent, name, tone, {300, 116});
    Node& face = kit::Face(button).node();
    label = kit::Label(face, "Label", std::move(words), 32, 260).At({0, 24});
    auto amount = kit::Row(face, "Price", 6).At({0, -20});
    kit::Picture(amount, "Icon", icon, {40, 40});
    price = kit::Label(amount, "Value", "0", 34, 140);
    return button;
}

// Several buttons share the middle of the row: the free unlock, both upgrades and the maximum.
// They overlap unless the shop shows just the one that fits the hero's state.
void AddButtons(Node& panel, ShopHero& shop, UIBuildManager& ui) {
    // Made after the cells, figures and cards but before the button row, so it darkens the former
    // and leaves the buttons bright. Its place in the order matters as much as its colour.
    shop.imgBgTutorial = kit::Dimmer(panel, "imgBgTutorial", 0.7f).Hidden().node();
    auto row = kit::Box(panel, "Buttons", {640, 130}).At(Anchor::Bottom, {0, 110});
    shop.btnUnlockGem = PriceButton(row, "btnUnlockGem", Term("UNLOCK"), Tone::Gold, kit::Icon("gem"),
                                    shop.txtvalueGemUnlock, shop.txtUnlockGem);
    // The gem and advert unlocks stand side by side: at 160 either way and 300 wide, they leave a
    // gap of 20 and reach 310, just inside the row's half width of 320.
    shop.btnUnlockGem->node().Get<ui::Rect>().At(Anchor::Center, {-160, 0});
    shop.btnUnlockGem->onClick.Add(shop, &ShopHero::_OnclickUnlockGem);
    // Uses the same handler as the gem button, so the tap itself does not tell a free unlock from
    // a paid one.
    shop.btnUnlockGemFree = kit::Button(row, "btnUnlockGemFree", Term("FREE"), Tone::Green, {300, 116})
                                .At({0, 0})
                                .With<Pulse>(0.05f, 0.9f)
                                .OnClick(shop, &ShopHero::_OnclickUnlockGem);
    shop.btnUnlockReward =
        kit::Button(row, "btnUnlockReward", Term("UNLOCK"), Tone::Green, {300, 116}, kit::Icon("video"))
            .At({160, 0})
            .OnClick(shop, &ShopHero::_OnclickUnlockReward);
    // A level is bought with gems or with an advert, never both, so either stands alone in the middle.
    shop.btnUpgradeGem = PriceButton(row, "btnUpgradeGem", Term("UPGRADE"), Tone::Gold, kit::Icon("gem"),
                                     shop.txtvalueGemUpgrade, shop.txtUpgradeGem);
    shop.btnUpgradeGem->onClick.Add(shop, &ShopHero::_OnclickUpgradeGem);
    shop.btnUpgradeReward =
        kit::Button(row, "btnUpgradeReward", Term("UPGRADE"), Tone::Green, {300, 116}, kit::Icon("video"))
            .OnClick(shop, &ShopHero::_OnclickUpgradeReward);
    shop.btnUpgradeGemMax =
        kit::Button(row, "btnUpgradeGemMax", Term("MAX LEVEL"), Tone::Grey, {360, 116}).At({0, 0}).Disabled();
    // Lies over the free button: 70 across and 30 down is still within its half size of 150 by 58.
    shop.imgHandTutorial = kit::Hand(row, "imgHandTutorial").At({70, -30}).node();
    // Inside the panel's corner: the panel is nearly as wide as the screen, and the ribbon's tail ends short of it.
    kit::CloseButton(panel, "btnClose").At(Anchor::TopRight, {-34, -20}).OnClick(ui, &UIBuildManager::HideShopHero);
}

void AddLockedHero(Node& canvas, UIBuildManager& ui) {
    auto& popup = popups::Add<PopupOOPHero>(canvas, "PopupOOPHero");
    kit::Dimmer(popup.node(), "Dimmer");
    // Tall enough that a title wrapped over two lines keeps clear of both the portrait and the button.
    auto dialog = kit::Dialog(popup.node(), "Dialog", {560, 620}, Term("LOCKED"), Tone::Red).With<PopIn>();
    // The portrait's lower edge is at 95 - 110 = -15 and the title's box starts at -95 + 50 = -45,
    // which leaves 30 between them. Keep this in mind when resizing either.
    popup.imgFrameCharacterLock =
        kit::Picture(dialog, "imgFrameCharacterLock", HeroPortrait(0), {220, 220}).At({0, 95});
    // Until a later hero's tap names the one to buy first, the first hero is the locked one.
    popup.txtTitle1 =
        kit::Label(dialog, "txtTitle1", Term("Build the third house to unlock the first hero"), 38, 500).At({0, -95});
    popup.txtTitle1->colorTags = true;
    popup.txtTitle1->wraps = true;
    popup.txtTitle1->rect().SetSize({500, 100});
    popup.before = "Recruit";
    popup.after = "first";
    // Filled in hero order, so a hero's index finds its picture.
    for (int i = 0; i < kHeroCount; ++i) popup.portraits.push_back(HeroPortrait(i));
    kit::Button(dialog, "btnOk", Term("OK"), Tone::Green, {260, 100})
        .At(Anchor::Bottom, {0, 80})
        .OnClick(ui, &UIBuildManager::HidepopupOOpHero);
    ui.popupOOpHero = popup;
}

}  // namespace

// The order of the calls sets what lies over what: the buttons, with their dimmer, must follow the
// other parts of the panel, and the locked-hero popup follows the whole shop on the same canvas.
void BuildShopHero(Node& canvas, UIBuildManager& ui, IslandParts& parts) {
    auto& shop = popups::Add<ShopHero>(canvas, "ShopHero");
    kit::Backdrop(shop.node(), "Backdrop", Tone::Violet);
    Node& panel = kit::FitBox(shop.node(), "panel", {680, 1180});
    kit::Ribbon(panel, Term("HEROES"), Tone::Violet, 560).At(Anchor::Top, {0, -60});
    AddCells(panel, shop);
    AddFigures(panel, shop);
    AddDetails(panel, shop);
    AddButtons(panel, shop, ui);
    // The handles are taken as they are now, so the island's figures must already be in parts.
    shop.heroesWarrior = parts.heroesWarrior;
    shop.heroesCaptain = parts.heroesCaptain;
    ui.shopHero = shop;
    AddLockedHero(canvas, ui);

    // The figure by the shore opens the shop through its button too.
    if (ui.popup_buildhome && ui.popup_buildhome->btn_BuildShopHero) {
        // The home popup has to exist before this runs; otherwise the link is skipped without a
        // message.
        ui.popup_buildhome->btn_BuildShopHero->onClick.Add(ui, &UIBuildManager::ShowShopHero);
    }
}

}  // namespace throng::island

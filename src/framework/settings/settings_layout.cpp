// The settings popup: one card with three switches, the language and the graphics quality.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "framework/settings/language.h"
#include "framework/settings/popup_setting.h"
#include "framework/settings/quality_config.h"
#include "framework/settings/setting_manager.h"

namespace throng {
namespace {

constexpr float kRowWidth = 520;
constexpr float kRowHeight = 104;
constexpr float kTallRowHeight = 190;
constexpr Vec2 kSwitchSize{168, 80};
constexpr Vec2 kPanel{596, 1100};

constexpr Vec2 kDropdownSize{kRowWidth - 32, 80};
constexpr Vec2 kChoiceSize{156, 80};

/// The card in full, and the card beside an advert, which has too little room for it at a finger's size: there it is
/// wider and shorter, the switches stand side by side as tiles, and the language and the quality put their controls
/// beside their icons.
struct Form {
    Vec2 panel;
    float cardY, gap;
    ui::LayoutGroup::Flow switches;
    Vec2 switchRow, tallRow;
    bool iconOnSwitch, titleOnTallRow;
};
constexpr Form kFull{
    kPanel, 0, 14, ui::LayoutGroup::Flow::Column, {kRowWidth, kRowHeight}, {kRowWidth, kTallRowHeight}, true, true};
constexpr float kWideRow = 620;
constexpr Form kCompact{{680, 690},      -31,   10,   ui::LayoutGroup::Flow::Row, {(kWideRow - 20) / 3, 170},
                        {kWideRow, 100}, false, false};

/// Puts the card in the form that the room beside adverts allows, whenever that changes.
class Reflow : public Component {
public:
    Handle<ui::Rect> screen, panel, card;
    Handle<ui::LayoutGroup> rows, switches, choices;
    std::vector<Handle<Node>> switchRows;
    Handle<Node> language, quality, dropdown;

    void OnLateFrame() override {
        const Form& form = screen->Size().y - kit::AdvertsCover() < kFull.panel.y ? kCompact : kFull;
        if (&form == shown) return;
        shown = &form;
        panel->SetSize(form.panel);
        card->At(Anchor::Center, {0, form.cardY});
        rows->spacing = Vec2(form.gap);
        switches->flow = form.switches;
        for (const Handle<Node>& row : switchRows) Arrange(*row, form);
        for (Node& row : {std::ref(*language), std::ref(*quality)}) {
            row.Get<ui::Rect>().SetSize(form.tallRow);
            Place(row.Find("Icon")->Get<ui::Rect>(), form.tallRow);
            row.Find("Title")->SetActive(form.titleOnTallRow);
        }
        // In full they stand on a line of their own under the title; else at the right, beside the icon.
        const auto placeControl = [&form](ui::Rect& control, float width) {
            if (form.titleOnTallRow) {
                control.At(Anchor::Bottom, {0, 54});
            } else {
                control.At(Anchor::Right, {-16 - width / 2, 0});
            }
        };
        placeControl(dropdown->Get<ui::Rect>(), kDropdownSize.x);
        placeControl(choices->node().Get<ui::Rect>(), 3 * kChoiceSize.x + 2 * choices->spacing.x);
        rows->Apply();
    }

private:
    static void Place(ui::Rect& icon, Vec2 row) { icon.At(Anchor::TopLeft, {54, -std::min(row.y, kRowHeight) / 2}); }

    /// A switch's row: the icon, the title and the switch on a line, or the title over the switch on a tile.
    static void Arrange(Node& row, const Form& form) {
        row.Get<ui::Rect>().SetSize(form.switchRow);
        auto& title = row.Find("Title")->Get<ui::Rect>();
        auto& words = row.Find("Title")->Get<ui::Text>();
        row.Find("Icon")->SetActive(form.iconOnSwitch);
        Node* track = row.Children().back();
        if (form.iconOnSwitch) {
            Place(row.Find("Icon")->Get<ui::Rect>(), form.switchRow);
            title.SetSize({230, 56}).At(Anchor::TopLeft, {221, -kRowHeight / 2});
            words.align = ui::Align::Left;
            track->Get<ui::Rect>().At(Anchor::Right, {-98, 0});
        } else {
            title.SetSize({form.switchRow.x - 16, 56}).At(Anchor::Top, {0, -44});
            words.align = ui::Align::Center;
            track->Get<ui::Rect>().At(Anchor::Bottom, {0, 58});
        }
    }

    const Form* shown = nullptr;
};

/// A paper card that is as tall as the rows on it, under its ribbon.
Node& AddCard(Node& parent) {
    auto card = kit::Panel(parent, "Card", {}).With<PopIn>();
    auto& rows = card.node().Add<ui::LayoutGroup>(ui::LayoutGroup::Flow::Column, 14);
    rows.padding = {24, 0, 24, 34};
    rows.fitsContent = true;
    auto header = kit::Box(card, "Header", {kRowWidth, 64});
    kit::Ribbon(header, Term("SETTINGS"), Tone::Violet, 596).At(Anchor::Top);
    return card;
}

/// A well whose first line is an icon and a title.
kit::Piece<ui::Image> AddRow(Node& card, std::string_view name, std::string_view icon, Words title, float height) {
    constexpr float kLine = -kRowHeight / 2;
    auto row = kit::Patch(card, name, {kRowWidth, height}, palette::kLilac, 26);
    kit::Picture(row, "Icon", kit::Icon(icon), {72, 72}).At(Anchor::TopLeft, {54, kLine});
    auto words = kit::Prose(row, "Title", std::move(title), 36, {230, 56}).At(Anchor::TopLeft, {221, kLine});
    words.Aligned(ui::Align::Left)->wraps = false;
    return row;
}

/// The toggle only shows the state: the button comes first on the node, so it gets the taps and tells the manager.
ui::Toggle& AddSwitch(Node& card, std::string_view name, std::string_view icon, Words title, Action flip) {
    auto row = AddRow(card, icon, icon, std::move(title), kRowHeight);
    auto track = kit::Picture(row, name, {}, kSwitchSize).At(Anchor::Right, {-98, 0});
    track->takesTaps = true;
    track.node().Add<ui::Button>().onClick.Add(std::move(flip));
    auto& toggle = track.node().Add<ui::Toggle>();
    auto& look = track.node().Add<Switchtogglesetting>();
    look.ButtonImage = track;
    look.spr_btn_toggle_on = Sprite::Svg("settings/switch_on");
    look.spr_btn_toggle_off = Sprite::Svg("settings/switch_off");
    look.Label_On = kit::Label(track, "Label_On", Term("ON"), 26, 74).At({-35, 0});
    look.Label_Off = kit::Label(track, "Label_Off", Term("OFF"), 26, 74).At({35, 0});
    look.uiHandleRectTransform =
        kit::Picture(track, "Knob", Sprite::Svg("settings/knob"), {76, 76}).At({-44, 0}).rect();
    return toggle;
}

void AddSwitches(Node& card, SettingManager& manager, Reflow& reflow) {
    auto switches = kit::Column(card, "Switches", kFull.gap);
    manager.switch_Sound_toggle = AddSwitch(switches, "switch_Sound_toggle", "sound", Term("Sound"),
                                            {manager, &SettingManager::_OnclickBtnSound});
    manager.switch_Music_toggle = AddSwitch(switches, "switch_Music_toggle", "music", Term("Music"),
                                            {manager, &SettingManager::_OnclickBtnMusic});
    manager.switch_vibration_toggle = AddSwitch(switches, "switch_vibration_toggle", "vibration", Term("Vibration"),
                                                {manager, &SettingManager::_OnclickBtnVibraiton});
    reflow.switches = *switches;
    for (Node* row : switches.node().Children()) reflow.switchRows.emplace_back(*row);
}

void AddLanguage(Node& card, Language& language, Reflow& reflow) {
    auto row = AddRow(card, "LanguageRow", "language", Term("Language"), kTallRowHeight);
    language.Dropdown = kit::Dropdown(row, "Dropdown", Language::Entries(), kDropdownSize)
                            .At(Anchor::Bottom, {0, 54})
                            .OnClick(language, &Language::_OnclickMusic);
    reflow.language = row.node();
    reflow.dropdown = language.Dropdown->node();
}

void AddQuality(Node& card, QualityConfig& config, Reflow& reflow) {
    auto row = AddRow(card, "UIGraphicSetting", "graphics", Term("Graphics"), kTallRowHeight);
    auto choices = kit::Row(row, "Choices", 10).At(Anchor::Bottom, {0, 54});
    const auto addChoice = [&](std::string_view name, Words words, int level) {
        auto choice = kit::Choice(choices, name, std::move(words), kChoiceSize);
        choice->onValueChanged.Add(config, [&config, level](bool isOn) {
            if (isOn) config.ChangQuality(level);
        });
        return choice.OnClick(config, &QualityConfig::_onclickMusic);
    };
    config.UIGraphicSetting = row;
    config.lowGraphicToggle = addChoice("lowGraphicToggle", Term("LOW"), QualityConfig::kLow);
    config.highGraphicToggle = addChoice("highGraphicToggle", Term("HIGH"), QualityConfig::kHigh);
    config.UltraGraphicToggle = addChoice("UltraGraphicToggle", Term("ULTRA"), QualityConfig::kUltra);
    reflow.quality = row.node();
    reflow.choices = *choices;
}

}  // namespace

PopupSetting& BuildPopupSetting(Node& canvas) {
    Node& managers = kit::Group(canvas, "SettingManager");
    auto& popup = popups::Add<PopupSetting>(canvas, "PopupSetting");
    kit::Backdrop(popup.node(), "Backdrop", Tone::Blue);
    const auto panel = kit::FitBox(kit::AdvertSafeArea(popup.node()), "panel", kFull.panel);
    popup.panel = panel;

    Node& card = AddCard(panel);
    auto& reflow = card.Add<Reflow>();
    reflow.screen = popup.node().Get<ui::Rect>();
    reflow.panel = panel.rect();
    reflow.card = card.Get<ui::Rect>();
    reflow.rows = card.Get<ui::LayoutGroup>();
    AddSwitches(card, managers.Add<SettingManager>(), reflow);
    AddLanguage(card, managers.Add<Language>(), reflow);
    AddQuality(card, managers.Add<QualityConfig>(), reflow);
    popup.btnBack = kit::Button(card, "btnBack", Term("BACK"), Tone::Green, {340, 104})
                        .Disabled()
                        .OnClick(popup, &PopupSetting::_onclickBack);
    return popup;
}

}  // namespace throng

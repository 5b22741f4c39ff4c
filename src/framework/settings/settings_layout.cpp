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

void AddSwitches(Node& card, SettingManager& manager) {
    manager.switch_Sound_toggle =
        AddSwitch(card, "switch_Sound_toggle", "sound", Term("Sound"), {manager, &SettingManager::_OnclickBtnSound});
    manager.switch_Music_toggle =
        AddSwitch(card, "switch_Music_toggle", "music", Term("Music"), {manager, &SettingManager::_OnclickBtnMusic});
    manager.switch_vibration_toggle = AddSwitch(card, "switch_vibration_toggle", "vibration", Term("Vibration"),
                                                {manager, &SettingManager::_OnclickBtnVibraiton});
}

void AddLanguage(Node& card, Language& language) {
    auto row = AddRow(card, "LanguageRow", "language", Term("Language"), kTallRowHeight);
    language.Dropdown = kit::Dropdown(row, "Dropdown", Language::Entries(), {kRowWidth - 32, 80})
                            .At(Anchor::Bottom, {0, 54})
                            .OnClick(language, &Language::_OnclickMusic);
}

void AddQuality(Node& card, QualityConfig& config) {
    auto row = AddRow(card, "UIGraphicSetting", "graphics", Term("Graphics"), kTallRowHeight);
    auto choices = kit::Row(row, "Choices", 10).At(Anchor::Bottom, {0, 54});
    const auto addChoice = [&](std::string_view name, Words words, int level) {
        auto choice = kit::Choice(choices, name, std::move(words), {156, 80});
        choice->onValueChanged.Add(config, [&config, level](bool isOn) {
            if (isOn) config.ChangQuality(level);
        });
        return choice.OnClick(config, &QualityConfig::_onclickMusic);
    };
    config.UIGraphicSetting = row;
    config.lowGraphicToggle = addChoice("lowGraphicToggle", Term("LOW"), QualityConfig::kLow);
    config.highGraphicToggle = addChoice("highGraphicToggle", Term("HIGH"), QualityConfig::kHigh);
    config.UltraGraphicToggle = addChoice("UltraGraphicToggle", Term("ULTRA"), QualityConfig::kUltra);
}

}  // namespace

PopupSetting& BuildPopupSetting(Node& canvas) {
    Node& managers = kit::Group(canvas, "SettingManager");
    auto& popup = popups::Add<PopupSetting>(canvas, "PopupSetting");
    kit::Backdrop(popup.node(), "Backdrop", Tone::Blue);
    popup.panel = kit::FitBox(kit::AdvertSafeArea(popup.node()), "panel", {596, 1100});

    Node& card = AddCard(*popup.panel);
    AddSwitches(card, managers.Add<SettingManager>());
    AddLanguage(card, managers.Add<Language>());
    AddQuality(card, managers.Add<QualityConfig>());
    popup.btnBack = kit::Button(card, "btnBack", Term("BACK"), Tone::Green, {340, 104})
                        .Disabled()
                        .OnClick(popup, &PopupSetting::_onclickBack);
    return popup;
}

}  // namespace throng

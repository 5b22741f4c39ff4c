/*
 * Turns presses, drags, clicks and typed keys into widget state and shows that state on nodes.
 * Input arrives through Press, Drag, Click and the per-frame Advance, and ends in a setter such as
 * SetOn or SetValue. The setters store the new state and call Refresh before they raise
 * onValueChanged, so a handler finds the parts already updated; an unchanged value raises nothing.
 * Disabling a control also drops passing state: the hold, the squash, an open list, the focus.
 */
#include "engine/ui/controls.h"

#include <glib.h>

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/text_layout.h"

namespace throng::ui {
namespace {

constexpr float kSquashDepth = 0.08f;
constexpr float kSquashSeconds = 0.06f;
constexpr int kOpenListOrder = 20000;
constexpr float kBlinkSeconds = 1.0f;
constexpr float kCaretWidth = 3;

void Show(const Handle<Node>& node, bool shown) {
    if (node && node->IsActiveSelf() != shown) node->SetActive(shown);
}

// Cuts at the start of the last UTF-8 character, so a two-byte letter goes whole. On empty text
// the search returns null and nothing changes.
void DropLastCharacter(std::string& text) {
    if (const char* last = g_utf8_find_prev_char(text.data(), text.data() + text.size()))
        text.resize(last - text.data());
}

}  // namespace

bool Control::IsInteractable() const {
    for (const Node* n = &node(); n; n = n->Parent()) {
        // A disabled group does not block. The walk starts at the control's own node, so a group
        // there counts too.
        const auto* group = n->TryGet<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::OnEnable() {
    PerRun<Live>().controls.Join(*this, slot);
}

void Control::OnDisable() {
    PerRun<Live>().controls.Leave(slot);
    held = false;
}

void Button::OnDisable() {
    Control::OnDisable();
    SetSquash(0);
}

void Button::Advance(float seconds) {
    // Going from rest to fully pressed takes 0.06 s: a frame of 0.03 s moves squash by 0.5, which
    // gives 0.96 of the rest scale.
    SetSquash(MoveTowards(squash, held ? 1.0f : 0.0f, seconds / kSquashSeconds));
}

void Button::SetSquash(float amount) {
    if (amount == squash || !squashes) return;
    // Sampled only on leaving rest. Sampled midway, it would take in the squash itself and the
    // node would not return to its size.
    if (squash == 0) restScale = squashes->LocalScale();
    squash = amount;
    squashes->SetLocalScale(restScale * (1 - kSquashDepth * squash));
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    on = value;
    Refresh();
    // The others get false, which skips this loop in their own call, so the calls do not recurse.
    // Their events fire before this toggle's.
    if (on && group) {
        for (Toggle* other : group->FindAll<Toggle>(true)) {
            if (other != this && other->group == group) other->SetOn(false);
        }
    }
    onValueChanged(value);
}

void Toggle::Refresh() {
    Show(checkMark, on);
}

void Toggle::Click() {
    // In a group the argument is always true, so clicking the toggle that is on changes nothing,
    // though onClick still fires.
    SetOn(!on || bool(group));
    Button::Click();
}

float Slider::Value() const {
    return std::max(minValue, std::min(current, maxValue));
}

void Slider::SetValue(float value) {
    const float before = Value();
    current = std::max(minValue, std::min(value, maxValue));
    Refresh();
    if (current != before) onValueChanged(current);
}

void Slider::Refresh() {
    const float share = maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
    if (fill) {
        fill->SetAnchors({0, 0}, {share, 1});
        Show(fill->node(), share > 0);
    }
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::Drag(Vec2 point) {
    const Rect* part = handle ? handle.Get() : fill.Get();
    const Node& track = part && part->node().Parent() ? *part->node().Parent() : node();
    const Area area = track.Get<Rect>().LocalArea();
    const auto local = FromScreen(track, point);
    // With a range of 0 to 10 and a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75,
    // hence 7.5. SetValue clamps a finger past either end.
    if (local && area.Size().x > 0) SetValue(Lerp(minValue, maxValue, (local->x - area.min.x) / area.Size().x));
}

void Dropdown::AddOption(Words words, Button& row) {
    row.onClick.Add(*this, [this, index = static_cast<int>(options.size())] {
        Close();
        SetValue(index);
    });
    const auto parts = row.node().FindAll<Rect>(true);
    const auto tick = std::ranges::find_if(parts, [](const Rect* part) { return part->node().name == "Tick"; });
    options.push_back({std::move(words), tick == parts.end() ? nullptr : &(*tick)->node()});
    Refresh();
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is -1, and the outer max brings the index back to 0.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (index == current) return;
    current = index;
    Refresh();
    onValueChanged(index);
}

void Dropdown::Close() {
    open = false;
    Show(list, false);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Refresh() {
    for (int i = 0; const Option& option : options) {
        const bool chosen = i++ == current;
        Show(option.tick, chosen);
        if (chosen && caption) caption->Set(option.words);
    }
}

void Dropdown::Click() {
    if (list) {
        if (!list->TryGet<Canvas>()) list->Add<Canvas>(Canvas::Space::Screen, kOpenListOrder);
        open = true;
        Show(list, true);
    }
    Button::Click();
}

void InputField::SetValue(std::string text) {
    text = ValidUtf8(text);
    // The limit counts characters, not bytes, so the cut never splits a letter. Both GLib calls
    // need the valid UTF-8 made above.
    if (characterLimit > 0 && g_utf8_strlen(text.c_str(), -1) > characterLimit) {
        text.resize(g_utf8_offset_to_pointer(text.c_str(), characterLimit) - text.c_str());
    }
    if (text == current) return;
    current = text;
    blinkTime = 0;
    Refresh();
    onValueChanged(text);
}

void InputField::EndEdit() {
    if (!focused) return;
    // Focus goes first, so a handler that calls EndEdit again returns at once.
    DropFocus();
    onEndEdit(std::string(current));
}

void InputField::OnDisable() {
    Control::OnDisable();
    DropFocus();
}

void InputField::Refresh() {
    Show(placeholder, current.empty() && !focused);
    if (!label) return;
    label->Set(current);
    if (focused) PlaceCaret();
    if (caret) caret->SetEnabled(focused && std::fmod(blinkTime, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::Press(Vec2) {
    focused = true;
    blinkTime = 0;
    input::SetWantsText(true);
}

void InputField::Advance(float seconds) {
    if (!focused) return;
    blinkTime += seconds;
    std::string text = current;
    // A focused field that stops being interactable takes no more keys and ends its edit here.
    bool entered = !IsInteractable();
    for (const char key : input::Typed()) {
        entered |= key == '\n';
        if (entered) break;
        if (key == '\b') {
            DropLastCharacter(text);
        } else if (!g_ascii_iscntrl(key)) {
            // Keys come as bytes. Those of a multi-byte letter are not ASCII control characters,
            // so they gather here and are validated together after the loop.
            text += key;
        }
    }
    SetValue(std::move(text));
    if (entered) EndEdit();
}

void InputField::DropFocus() {
    // Only a field that had the focus turns text input off, so disabling another one does not
    // interrupt typing.
    if (std::exchange(focused, false)) input::SetWantsText(false);
}

void InputField::PlaceCaret() {
    if (!caret) caret = AddRect(label->node(), "Caret").node().Add<Image>();
    const FittedText& fitted = label->Fitted();
    caret->color = label->color;
    caret->rect().SetSize({kCaretWidth, fitted.fontSize});
    const Area letters = fitted.AreaIn(label->rect().LocalArea());
    caret->node().SetLocalPosition({letters.max.x + kCaretWidth, letters.Center().y, 0});
}

}  // namespace throng::ui

// Browsing the nations on the map: the pager with one panel per nation and its arrows, each nation's icon marked
// complete, in progress or locked, the progress slider with its present, the zone label and the one-time tutorial.
// Nothing here changes the conquest; the present keeps its own count.
#pragma once

#include <vector>

#include "building/map/nation_manager.h"
#include "engine/ui/sprite.h"
#include "framework/events/event_name.h"
#include "framework/popups/popup_base.h"

namespace throng {
class Camera;
namespace ui {
class Button;
class Image;
class PageView;
class Slider;
class Text;
}  // namespace ui

namespace ChooseMap {

class NationIcon;

class ChooseNationScroll : public Component {
public:
    static constexpr Color kArrowOn{1, 1, 1, 1};
    static constexpr Color kArrowOff{0.5f, 0.5f, 0.5f, 1};

    Handle<ui::PageView> pageView;  ///< One panel for each nation, in NationName order.
    Handle<ui::Image> leftArrow;
    Handle<ui::Image> rightArrow;
    std::vector<Handle<NationIcon>> nationIcons;  ///< In NationName order.

    void OnPanelCentredCallBack(int current, int previous);
    /// Once the unlocked popup closes: the nation just finished is complete, the next in progress and in view.
    void ChangeNextValue();

    void OnEnable() override;

private:
    void ColourArrows(int panel);

    bool listening = false;
};

class NationIcon : public Component {
public:
    enum class IconState { NONE = 0, ON_PROGESS = 1, LOCKED = 2, COMPLETE = 3 };

    Handle<ui::Image> frameImage;
    Handle<ui::Image> nationImage;
    Handle<ui::Image> nationOutlineImage;
    Handle<ui::Image> statusImage;
    Sprite lockedFrameSprite;
    Sprite onProgessFrameSprite;
    Sprite completeFrameSprite;
    Sprite completeIconSprite;
    Sprite lockedIconSprite;
    Color lockedNationColor{0.45f, 0.45f, 0.5f, 1};
    Color onProgessNationColor{1, 1, 1, 1};
    Color completeNationColor{1, 1, 1, 1};

    /// Its place among its siblings.
    int ID() const;
    IconState State() const { return iconState; }
    void SetIconState(IconState value);

    void OnStart() override;

private:
    IconState iconState = IconState::NONE;
};

class ButtonPresent;

/// Regions taken in the nation on show, with the present beside it.
class ProgessSlider : public Component {
public:
    static constexpr float kTweenSeconds = 0.5f;

    Handle<ui::Slider> slider;  ///< 0 to 10.
    Handle<ButtonPresent> present;

    void DisplaySlider(const NationTemplate& nation);
    void SliderListener(EventName, const std::any& data);

    void OnCreate() override;
    void OnStart() override;
};

/// Grants the gems of the next present in its list. One present is earned by each completed nation.
class ButtonPresent : public Component {
public:
    Handle<Node> guideHand;
    Handle<ui::Button> button;
    Handle<ui::Image> backgroundImg;
    std::vector<int> rewardsArr{1, 2, 3, 4, 5, 6, 7};  ///< Gems of the first, second... present.

    /// Presents taken so far.
    static int Taken();
    /// True while a completed nation has not yet been paid its present, and the list has one to give.
    bool IsEarned() const;

    bool IsAvailableToGetReward() const { return _isAvailableToGetReward; }
    void SetIsAvailableToGetReward(bool value);
    void GetReward();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isAvailableToGetReward = false;
};

/// "ZONE 3" for the third nation.
class TextZone : public Component {
public:
    Handle<ui::Text> text;

    void ChangeText(EventName, const std::any& data);

    void OnCreate() override;
    void OnEnable() override;

private:
    void Show(const NationTemplate& nation);
};

/// Shown on the first visit of the map only.
class UITutotial : public PopupBase {
public:
    static constexpr float kCameraPitch = 75;  ///< Degrees about x: the board seen from high above.

    Handle<Camera> canvasCamera;

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;

    void OnStart() override;
};

}  // namespace ChooseMap
}  // namespace throng

// The four result popups that close a level that was passed: level complete (the stairs and the treasure), boss
// defeat, and the pinball's win and loss. The level-end sequencing opens them through the switchboard.
//
// Opening one records the level as passed (the saved level rises at once), shows the reward, advances the progress
// of the next locked skin, and offers two claims: the plain one pays the reward, the advert one pays it times the
// zone under the needle. A claim flies the reward to its counter, and a little later the game returns to Starting.
// Every showing pays exactly one claim, whatever the order or speed of the taps.
//
// They are one piece of code; ResultKind's table holds how they differ. The named classes are thin subclasses.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"
#include "screens/skins/level_complete.h"

namespace throng {

class LuckyNeedle;
class ZoneFlicker;

/// How one result popup differs from the others.
struct ResultKind {
    enum class Reward { Coins, Gems, CoinsAndGems };

    Reward reward;
    std::string_view passTag;     ///< The level log's tag, sent for the first level passed on the device.
    std::string_view advertTag;   ///< The placement logged when an advert's reward is earned.
    float plainClaimDelay;        ///< Seconds before the plain claim shows: after the count-up, or after opening.
    bool plainClaimAfterCountUp;  ///< Else it shows `plainClaimDelay` after opening, whatever the count-up does.
    float closeDelay;             ///< Seconds from a claim to Starting.
    bool cameraAlwaysOff;         ///< Else it stays on behind the popup when no skin is left to earn.
    bool firstGemGift;            ///< The showing that raises the level to 7 gives gems and a free multiplied claim.
    bool marksFirstAdvert;        ///< Sets isRewardFirstAds at level 3.
    bool zeroesCountOnReset;      ///< A completed progress met on opening also zeroes the shown percent.
    bool zeroesCountOnEarning;    ///< Earning a skin zeroes the shown percent first.
};

class ResultPopup : public PopupBaseT {
public:
    // ---- Set in the layout.

    Handle<Node> panel;              ///< Enlarged on tall screens.
    Handle<ui::Slider> slidePlayer;  ///< 0 to 100: the progress of the skin being earned.
    Handle<ui::Text> txtProGress;    ///< The percent.
    float time = 0.015f;             ///< Seconds between two steps of the count-up.
    Handle<ui::Image> img_BgSlider;
    Handle<ui::Image> img_FillSlider;
    Handle<ui::Image> ShadowChar;
    Handle<ui::Image> trophy;  ///< Stands where the card was once it has gone; never beside it.
    Handle<ui::Image> img_Received;
    Handle<ui::Button> btn_NextLevel;    ///< The plain claim.
    Handle<ui::Button> btn_Claim;        ///< The advert claim.
    Handle<ui::Button> btn_rewardFirst;  ///< The free multiplied claim of the first-gem showing.
    Handle<Node> img_HandTutorial;
    Handle<ui::Text> txt_ValueCoin;            ///< The plain reward.
    Handle<ui::Text> txt_ValueGem;             ///< The plain gem reward beside the coins.
    Handle<ui::Text> txt_ValueCoinReward;      ///< The multiplied reward, written by the needle.
    Handle<ui::Text> txt_ValueGemReward;       ///< The multiplied gems beside the coins, written by the needle.
    Handle<ui::Text> txt_ValueRewardGemFirst;  ///< The free claim's multiplied gems, written by the needle.
    Handle<Node> Spawn_Coin_Pos;               ///< Where the flying reward starts.
    Handle<Node> FxWin;
    std::vector<Handle<Node>> lst_FxWin;     ///< Shown on opening, hidden 3 s later.
    std::vector<Handle<Node>> lst_Skeleton;  ///< The banners, which spring in on opening.
    Handle<LuckyNeedle> needle;
    Handle<ZoneFlicker> zoneFlicker;

    // ---- State.

    bool isOpen = false;  ///< While it is shown; the rating prompt reads it.
    float ValueGem = 0;   ///< The pinball win's gems.

    /// The plain claim.
    void _OnclickNextLevel();
    /// The advert claim.
    void _onclickReward();
    /// The free multiplied claim.
    void _OnclickRewardFirst();
    /// The rewarded advert's answer.
    void Callback(bool istrue);

    /// The reward times `multiplier`, into the texts of the advert claim.
    void ShowMultiplied(int multiplier);

    const ResultKind& Kind() const { return kind; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit ResultPopup(const ResultKind& kind) : kind(kind) {}

private:
    /// Whole units of the reward, before any multiplier.
    uint64_t Coins() const;
    uint64_t Gems() const;
    void ShowButtons();
    void AdvanceSkinProgress();
    /// Every skin is won: no progress to show, and the plain claim comes soon.
    void ShowNoSkinLeft();
    // What the skin offer reports back while it is shown over this popup.
    void OnOfferDeclined();
    void OnSkinReceived();
    Routine DelaytimeFxWin();
    Routine delayTimeText();
    Routine DelayTime(float seconds);
    Routine DelayTimeClose();
    /// Pays the reward times `multiplier` once per showing; false if it was paid already.
    bool Pay(int multiplier);

    const ResultKind& kind;
    bool claimed = false;      ///< This showing's reward is paid.
    int shownLevel = 0;        ///< The level just played.
    SkinProgressPass earning;  ///< This showing's step of the skin being earned.
};

template <class Self, const ResultKind& kKind>
class ResultPopupOf : public ResultPopup {
public:
    static inline Handle<Self> Instance;

    ResultPopupOf() : ResultPopup(kKind) {}
    void OnCreate() override {
        ResultPopup::OnCreate();
        Instance = static_cast<Self*>(this);
    }
};

extern const ResultKind kLevelCompleteKind;
extern const ResultKind kBossDefeatKind;
extern const ResultKind kPinballKind;
extern const ResultKind kPinballGoodLuckKind;

class PopupLevelComplete final : public ResultPopupOf<PopupLevelComplete, kLevelCompleteKind> {};

// The rating popup reads these three's open flags, under their own names.
class PopupBossDefeat final : public ResultPopupOf<PopupBossDefeat, kBossDefeatKind> {
public:
    const bool& isPopupBossdefeat = isOpen;
};
class PopupPinball final : public ResultPopupOf<PopupPinball, kPinballKind> {
public:
    const bool& isPopupPinball = isOpen;
};
class PopupPinballGoodLuck final : public ResultPopupOf<PopupPinballGoodLuck, kPinballGoodLuckKind> {
public:
    const bool& isPopupPinbalGoodLuck = isOpen;
};

}  // namespace throng

// The castle fight's screen layer: the HUD with a tick per attempt and a way out, the next-attempt banner, the hint,
// the count over the friendly crowd, the lose popup whose retry costs a rewarded advert, and the win popup with its
// gem reward, a running multiplier and an advert that multiplies the reward. Also the nation's backdrop.
#pragma once

#include <any>
#include <array>
#include <vector>

#include "building/fight/fight_types.h"
#include "engine/audio/audio.h"
#include "engine/render/visuals.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/events/event_name.h"
#include "framework/popups/popup_base.h"

namespace throng {
class PopupFakeMrec;
}

namespace throng::fight {

class TickAttacking : public Component {
public:
    Handle<Node> tickImg;

    void Check() { tickImg->SetActive(true); }
    void UnCheck() { tickImg->SetActive(false); }
};

class UIFight : public Component {
public:
    std::vector<Handle<TickAttacking>> tickAttackings;

    void UpdateTick(int _currentRound);
    /// The HUD's way out, to the island.
    void LoadingScene();
};

class RewardBonusSlider;

class UIWin : public PopupBase {
public:
    Handle<ui::Text> txt_gem;
    Handle<ui::Text> txt_ValueGem;
    Handle<ui::Button> btn_next;
    Handle<ui::Button> btn_Reward;
    Handle<RewardBonusSlider> rewardBonusSlider;
    AudioClip victorySound{"fight_victory"};

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    void _OnclickBtnNext();

    void OnStart() override;
    void OnDisable() override;

private:
    Routine PlayVictory();
};

class UILose : public PopupBase {
public:
    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    void OnDisable() override;
    /// Gives up the fight: back to the island.
    void _OnclickExit();
};

/// The gem reward of the 1st, 2nd, ... fight won.
class BonusGem : public Singleton<BonusGem> {
public:
    std::vector<int> lst_BonusGem;

    /// The reward a win popup shows for the w-th win: 150 beyond the sixth.
    int ShownReward(int w) const;
    void OnEnable() override;
    void OnStart() override;

private:
    void StopMusic() const;
};

class BonusZone : public Component {
public:
    Handle<ui::Text> bonusValueText;
    int value = 1;
    Color choosenColor = kWhite;
    Color unChoosenColor{1, 1, 1, 0.55f};

    void Choosing(bool chosen);
};

class RewardBonusSlider : public Component {
public:
    Handle<ui::Slider> slider;
    std::vector<Handle<BonusZone>> bonusZones;
    std::vector<float> percent;  ///< Each zone's share of the width.
    int currentBonusValue = 0;

    void PauseSlider() { run.Pause(); }
    void ContinueSlider() { run.Play(); }
    void ChooseZone(BonusZone& zone);

    void OnStart() override;
    void OnFrame() override;

private:
    Tween run;
};

class ButtonAdsWinReward : public Component {
public:
    Handle<ui::Button> button;
    Handle<ui::Button> btn_Next;
    Handle<ui::Text> textReward;
    Handle<RewardBonusSlider> rewardBonusSlider;
    int ValueGem = 0;

    void _OnclickBtnNReward();
    void OnCreate() override;

private:
    void OnBonus(EventName key, const std::any& payload);
    void OnAdvert(bool earned);
};

class BtnRetry : public Component {
public:
    Handle<ui::Button> button;

    void Retry();
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdvert(bool earned);
};

/// The count over the friendly crowd, with the hero's bonus rising from it.
class FriendlyInforCanvas : public Component {
public:
    Handle<ui::Text> charNumberText;
    Handle<ui::Text> bonusCharNumberText;
    Vec3 bonusCharNumberOriginPos{0};
    Handle<Node> follow;  ///< The crowd it floats over.
    Vec3 offset{0, 2.2f, 0};

    void UpdateText(int _charNumber, int _bonusNumber);
    void OnStart() override;
    void OnLateFrame() override;

private:
    bool rested = false;
};

/// The ground and hills behind the castle, coloured for the nation, and the plants of its land beside the road.
class BackYard : public Component {
public:
    Handle<MeshRenderer> meshRenderer;
    MaterialRef europeMat, asianMat, egyptMat, indiaMat, russiaMat;
    std::array<Handle<Node>, 5> sceneries;  ///< By CastleStyle; the one of the style is shown.

    void ChangeBackyard(CastleStyle style);
    void OnEnable() override { ChangeBackyard(CurrentCastleStyle()); }
};

/// The win banner: it swings in once, then idles.
class LogoWin : public Component {
public:
    AudioClip swordAudioClip{"sword"};

    void OnEnable() override;
};

class UIManager : public Singleton<UIManager> {
public:
    Handle<Node> uITutorial;
    Handle<UIFight> uiFight;
    Handle<Node> uINextAttempt;
    Handle<UIWin> uIWin;
    Handle<UILose> uILose;
    Handle<PopupFakeMrec> popupFakeMrec;  ///< The medium-rectangle advert's frame, beside the result popups.
    Handle<ui::Text> txt_gem;

    void UITutorialShow() { uITutorial->SetActive(true); }
    void UITutorialHide() { uITutorial->SetActive(false); }
    void UIFightShow() { uiFight->node().SetActive(true); }
    void UIFightHide() { uiFight->node().SetActive(false); }
    void UIFightUpdateProgess(int round) { uiFight->UpdateTick(round); }
    void UINextAttempShow() { uINextAttempt->SetActive(true); }
    void UINextAttempHide() { uINextAttempt->SetActive(false); }
    void UIWinShow() { uIWin->Show(); }
    void UIWinHide() { uIWin->Hide(); }
    void UILoseShow() { uILose->Show(); }
    void UILoseHide() { uILose->Hide(); }
    void UIMrecShow();
    void UIMrecHide();
    /// The island loads 2.5 s later, whatever the index.
    void LoadChooseMap(int _index);
    void LoadSceen();
    void _onclickMusic();

    void OnEnable() override;
    void OnStart() override;

private:
    Routine DelayLoadScene();
};

}  // namespace throng::fight

// The three popups that end a race. A win or a draw first shows the chest board; leaving it switches on the title,
// which records the match and pays. A loss shows its title at once. Each leads back to the lobby.
//
// Win and draw are one piece of code: they differ in their title, their board and their names only.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

class TitleYouWin;
class TitleYouDraw;
class TitleYouLose;
class BoardBestReward;
class BoardBestRewardDrawPvP;

class PopupBoardResult : public PopupBase {
public:
    static constexpr float kEffectSeconds = 3;

    Handle<TitleYouWin> title;
    Handle<Node> board;                      ///< The chest board; it resets itself each time it comes on.
    std::vector<Handle<Node>> lst_FxWin;     ///< Celebrations, on for the first seconds.
    std::vector<Handle<Node>> lst_Skeleton;  ///< Banners that play their entrance again at each showing.

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    /// The board's Next: the title takes its place.
    void _OnclickBtnOkBoardReward();
    /// The title's Next, which is also the popup's close control.
    void _OnclickNext();

private:
    Routine DelaytimeFxWin();
};

class PopupWinPvP : public PopupBoardResult {
public:
    Handle<TitleYouWin> titleyouwin;
    Handle<BoardBestReward> boardbestreward;
};

class PopupDrawPvP : public PopupBoardResult {
public:
    Handle<TitleYouDraw> titleyouDraw;
    Handle<BoardBestRewardDrawPvP> boardbestrewardDraw;
};

class PopupLosePvP : public PopupBase {
public:
    Handle<TitleYouLose> titleyouLose;

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    void _OnclickTryAgain();
};

}  // namespace throng

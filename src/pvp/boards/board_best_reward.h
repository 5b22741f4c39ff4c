// The chest boards that follow a race won or drawn: three closed chests, of which the first tapped opens for free and
// each further one after a rewarded advert. A chest holds a small or a big amount of race coins, or coins, drawn by
// weight, each at most once per board; the amounts go by league. Next leads on to the result title. The result popups
// hold a board in their content and switch it on at each showing, which closes its chests again.
//
// The win board and the draw board are one piece of code: BoardKind holds where they differ.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "framework/core/singleton.h"

namespace throng {

/// Where the win and the draw boards differ.
struct BoardKind {
    std::string_view placement;  ///< The name the advert is logged under.
    bool countsAdverts;          ///< Whether its adverts raise the rewarded-advert counter.
    float nextScale;             ///< Next's size when it appears.
    float nextPulse;             ///< The size Next pulses to once every chest is open.
    /// By league: small race coins, big race coins, coins.
    std::array<std::array<int, 3>, 5> amounts;
};

/// The chests reach their board through its Instance.
template <class Self>
class RewardBoard : public Singleton<Self> {
public:
    static constexpr int kChests = 3;
    static constexpr float kNextLock = 2.5f;  ///< Seconds Next stays locked after an advert answers.
    enum Outcome { SmallCoinPvP, BigCoinPvP, Coins };

    std::vector<Handle<Node>> lstGiftBox;
    std::vector<Handle<Node>> lst_Fxbox;
    std::vector<Handle<Node>> lstRoundPartCoins;
    std::vector<Handle<ui::Image>> lstImgCoins;
    std::vector<Handle<ui::Text>> lstTxtValueCoinPvP;
    Sprite sprCoin, sprCoinPvP;
    std::vector<Handle<Node>> lstbtnOpens;
    std::vector<Handle<Node>> lstImgTickIocns;
    std::array<float, kChests> arrPercent{20, 10, 70};
    std::array<float, kChests> Array{};
    int indexfirst = 0;
    int indexClickBox = 0;
    int indexFake = -1;
    Handle<ui::Text> txtUpto;  ///< Written by the result title, never by the board.
    Handle<ui::Button> btnNext;

    void OnEnable() override;

    /// A tap on a closed chest: the first opens it, a later one asks for an advert.
    void _OnlickBox(int index);
    void _OnclickbtnOpen(int index);
    void Callback(bool rewarded);
    void SwitchRankFirst(int index);
    void SwitchPercentBonusFirst(int index, int small, int big, int coins);
    void Resetlist();

private:
    Routine DelayTimeButton();
    /// Shows chest i open, and what it holds.
    void Uncover(int index);
    Tween pulse;
};

class BoardBestReward : public RewardBoard<BoardBestReward> {
public:
    static const BoardKind kKind;
};

class BoardBestRewardDrawPvP : public RewardBoard<BoardBestRewardDrawPvP> {
public:
    static const BoardKind kKind;
};

/// One chest of a board; `index` is its place on the board.
template <class Board>
class GiftBox : public Component {
public:
    int index = 0;
    /// Ignored while a rating, cross-promotion or settings popup is open.
    void _OnclickBox();
};

class GiftBoxPvP : public GiftBox<BoardBestReward> {};
class GiftBoxDrawPvP : public GiftBox<BoardBestRewardDrawPvP> {};

/// A board of three chests in `parent`, switched off, with its Next button; the caller binds Next and shows it.
BoardBestReward& BuildBoardBestReward(Node& parent);
BoardBestRewardDrawPvP& BuildBoardBestRewardDraw(Node& parent);

}  // namespace throng

// The chest boards: "up to" the race coins on offer, three chests that glow and sway on a row, each with an advert
// button under it once the free one is open, and Next. The win and the draw board share this layout.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/ui/kit.h"
#include "pvp/boards/board_best_reward.h"

namespace throng {
namespace {

constexpr Vec2 kBoard{660, 600};
constexpr float kChestStep = 210;
constexpr Vec2 kChest{180, 180};
constexpr float kChestY =
    36;  ///< Above its slot's centre: the chest, swaying, stays clear of the advert button under it.

template <class Board, class Box>
Board& Build(Node& parent, std::string_view upTo) {
    // Off until its popup switches it on, which closes the chests.
    auto root = kit::Box(parent, "BoardBestReward", kBoard).Hidden();
    auto& board = root.node().Add<Board>();
    board.sprCoin = kit::Icon("coin");
    board.sprCoinPvP = kit::Icon("pvp_coin");

    // On one line, under the head of the board, where the result names the opponent.
    kit::Label(root, "UpTo", Term("UP TO"), 30, 200).At(Anchor::Top, {-110, -112});
    auto upto =
        kit::Amount(root, "Upto", kit::Icon("pvp_coin"), std::string(upTo), 52, 240).At(Anchor::Top, {70, -112});
    board.txtUpto = kit::Caption(upto);

    for (int i = 0; i < Board::kChests; ++i) {
        auto slot = kit::Box(root, fmt::format("Chest{}", i), {200, 300}).At({(i - 1) * kChestStep, 10});
        board.lst_Fxbox.push_back(
            kit::Rays(slot, "Fxbox", 240, palette::kYellow.WithAlpha(0.6f)).At({0, kChestY}).node());

        auto open =
            kit::Picture(slot, "RoundPartCoins", kit::PlateSprite(palette::kPaper, 40), {176, 176}).At({0, kChestY});
        board.lstRoundPartCoins.push_back(open.node());
        board.lstImgCoins.push_back(kit::Picture(slot, "ImgCoins", board.sprCoinPvP, {96, 96}).At({0, kChestY + 18}));
        board.lstTxtValueCoinPvP.push_back(kit::Label(slot, "TxtValue", "0", 44, 160).At({0, kChestY - 56}));

        auto chest = kit::PictureButton(slot, "GiftBox", Sprite::Svg("pvp/chest"), kChest)
                         .At({0, kChestY})
                         .With<Sway>(Vec3(0, 0, 4), 1.6f, 0.3f * float(i));
        auto& box = chest.node().Add<Box>();
        box.index = i;
        chest.OnClick(box, &Box::_OnclickBox);
        board.lstGiftBox.push_back(chest.node());

        board.lstImgTickIocns.push_back(
            kit::Picture(slot, "Tick", kit::Icon("check"), {56, 56}).At({70, kChestY + 70}).node());
        board.lstbtnOpens.push_back(
            kit::Button(slot, "btnOpen", Term("OPEN"), Tone::Green, {190, 90}, kit::Icon("video"))
                .At(Anchor::Bottom, {0, 40})
                .OnClick(board, [&board, i] { board._OnclickbtnOpen(i); })
                .node());
    }
    board.btnNext = kit::Button(root, "btnNext", Term("NEXT"), Tone::Green, {320, 112}).At(Anchor::Bottom, {0, 40});
    return board;
}

}  // namespace

BoardBestReward& BuildBoardBestReward(Node& parent) {
    return Build<BoardBestReward, GiftBoxPvP>(parent, "+10");
}

BoardBestRewardDrawPvP& BuildBoardBestRewardDraw(Node& parent) {
    return Build<BoardBestRewardDrawPvP, GiftBoxDrawPvP>(parent, "+3");
}

}  // namespace throng

// The result popups: a ribbon over turning rays, then the chest board or the title card with the league, the points,
// the win rate and the coins. Win is gold, draw blue and loss red.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "pvp/boards/board_best_reward.h"
#include "pvp/lobby/lobby_screens.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/match/opponent_data.h"
#include "pvp/results/popup_results.h"
#include "pvp/results/result_titles.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr Vec2 kFrame{700, 1000};
constexpr Vec2 kCard{620, 600};
constexpr Vec2 kRow{540, 100};
constexpr float kCardY = 40;
constexpr float kLoseCardY = -60;
// The opponent raced: at the head of the chest board and of the card after a win or a draw, whose rows then stand
// lower; after a loss between the currency bar, which stands under the ribbon, and the card.
constexpr Vec2 kOpponent{520, 64};
constexpr float kOpponentAtHead = 50;
constexpr float kLoseOpponentY = 266;
constexpr float kLoseOpponentScale = 0.8f;  ///< The bar and the card leave it little room.
constexpr float kLoseSpareBelow = (kFrame.y - kCard.y) / 2 + kLoseCardY - 20;

/// On a screen taller than the reference the frame grows by the difference, so that it stands as far from the top and
/// the bottom as on a 9:16 one: the ribbon keeps to the frame's top and the card to its middle. Beside an advert the
/// area is no taller than the reference, and the frame keeps its size.
class FrameFillsTallScreen : public Component {
public:
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        Node* holder = node().Parent();
        const auto* area = holder && holder->Parent() ? holder->Parent()->TryGet<ui::Rect>() : nullptr;
        if (!area) return;
        const Vec2 size{kFrame.x, kFrame.y + std::max(0.0f, area->Size().y - ui::kReferenceSize.y)};
        // The holder grows with it, so that a frame that keeps to the top grows downwards.
        for (auto* rect : {&node().Get<ui::Rect>(), &holder->Get<ui::Rect>()}) {
            if (rect->Size() != size) rect->SetSize(size);
        }
    }
};

/// Who was raced: the face, flag and name of the opponent found by the search, read each time the result comes up.
/// A result shown with no race behind it has no one to name, and shows no plate rather than an empty one.
class RacedOpponent : public Component {
public:
    Handle<Node> plate;
    Handle<ui::Image> face, flag;
    Handle<ui::Text> name;

    void OnEnable() override {
        const auto race = MultiplayerManager::Instance();
        const OpponentData* opponent = race ? race->opponentData.Get() : nullptr;
        plate->SetActive(opponent && !opponent->name.empty());
        if (!plate->IsActiveSelf()) return;
        face->sprite = race->AvatarOf(opponent->avatarID);
        flag->sprite = race->FlagOf(opponent->countryID);
        name->Set(opponent->name);
    }
};

void AddOpponent(Node& parent, Anchor anchor, float y, float scale = 1) {
    auto holder = kit::Box(parent, "Opponent", kOpponent).At(anchor, {0, y});
    holder.node().SetLocalScale(Vec3(scale));
    auto& raced = holder.node().Add<RacedOpponent>();
    auto plate = kit::Patch(holder, "Plate", kOpponent, palette::kInk.WithAlpha(0.75f), kOpponent.y / 2);
    raced.plate = plate.node();
    kit::Label(plate, "Versus", "VS", 30, 70).At(Anchor::Left, {52, 0}).Colored(palette::kYellow);
    auto frame = kit::Patch(plate, "Frame", {56, 56}, palette::kPaper, 14).At(Anchor::Left, {124, 0});
    raced.face = kit::Picture(frame, "Face", {}, {52, 52});
    raced.name = kit::Label(plate, "opponentName", "", 28, 220).At(Anchor::Left, {280, 0});
    raced.flag = kit::Picture(plate, "Flag", {}, {54, 40}).At(Anchor::Right, {-52, 0});
}

struct ResultLook {
    std::string_view name;
    Words ribbon;
    Tone tone;
    /// The frame keeps to the top of the screen, not its middle: the currency bar stands under the ribbon at a fixed
    /// depth from the top, on a tall screen too.
    bool keepsToTop = false;
    /// Below the card, less a margin: air that may leave the room beside an advert.
    float spareBelow = 200;
};

/// The dark ground, the rays and the ribbon, which is added to `banners`; returns the content, which comes and goes
/// with the popup. The race's camera is off behind a result, so the ground is opaque: nothing of the lobby or of the
/// road shows through.
Node& AddFrame(PopupBase& popup, const ResultLook& look, std::vector<Handle<Node>>& banners) {
    popups::Fade(popup, kit::Dimmer(popup.node(), "Dimmer", 1));
    auto area = kit::FitBox(kit::AdvertSafeArea(popup.node()), "Area", kFrame, {.bottom = look.spareBelow});
    area.With<FrameFillsTallScreen>();
    // Where a centred frame stands on a screen of the reference height.
    constexpr float kTopMargin = (ui::kReferenceSize.y - kFrame.y) / 2;
    if (look.keepsToTop) area.node().Parent()->Get<ui::Rect>().SetPivot({0.5f, 1}).At(Anchor::Top, {0, -kTopMargin});
    auto rays = kit::Rays(area, "Rays", 820, kit::ColorOf(look.tone).WithAlpha(0.4f)).At(Anchor::Top, {0, -120});
    rays.With<Spin>(Vec3(0, 0, 12));
    popups::Fade(popup, rays);
    auto ribbon = kit::Ribbon(area, look.ribbon, look.tone, 600).At(Anchor::Top, {0, -90});
    ribbon.With<PopIn>(0.05f, 0.35f);
    popups::Switch(popup, ribbon);
    banners.emplace_back(ribbon);
    auto content = kit::Group(area, "Content");
    popups::Slide(popup, content, popups::From::Bottom);
    return content;
}

/// A card in the result's colour; `y` from the middle of the area.
Node& AddCard(Node& parent, std::string_view name, Tone tone, float y = kCardY) {
    auto card = kit::Patch(parent, name, kCard, palette::kInk.WithAlpha(0.9f), 40).At({0, y});
    kit::Patch(card, "Rim", kCard - Vec2(16), kit::ColorOf(tone).WithAlpha(0.35f), 34).Stretch({8, 8, 8, 8});
    return card;
}

/// A heading with the value before, an arrow, the value after, and a note under them.
struct ScoreRow {
    Handle<ui::Text> before, after, note;
};
ScoreRow AddScoreRow(Node& card, std::string_view name, Words heading, float y, bool withAfter) {
    auto row = kit::Patch(card, name, kRow, palette::kInk.WithAlpha(0.35f), 24).At(Anchor::Top, {0, y});
    // A row with a value after the change has a note under its heading; one without stands alone on its line.
    kit::Label(row, "Heading", std::move(heading), 28, 220).At(Anchor::Left, {124, withAfter ? 18.0f : 0.0f});
    ScoreRow r;
    if (withAfter) {
        r.note = kit::Label(row, "Note", "", 26, 220).At(Anchor::Left, {124, -20}).Colored(palette::kPaper);
        r.note->colorTags = true;
    }
    r.before = kit::Label(row, "Before", "", 36, 110).At(Anchor::Right, {withAfter ? -235.0f : -90.0f, 0});
    if (withAfter) {
        kit::Picture(row, "Arrow", kit::Icon("arrow_right"), {36, 36}).At(Anchor::Right, {-160, 0});
        r.after = kit::Label(row, "After", "", 40, 120).At(Anchor::Right, {-75, 0}).Colored(palette::kYellow);
    }
    return r;
}

/// The league line with its trophy, and the two rows.
void AddRecordRows(Node& card, ResultTitle& title, ScoreRow& score, bool scoreAfter, float drop = 0) {
    title.imgLeague = kit::Picture(card, "imgLeague", LeagueBadge(0), {84, 84}).At(Anchor::Top, {-236, -70 - drop});
    title.txtLeagueBeginner = kit::Label(card, "txtLeagueBeginner", "", 34, 420).At(Anchor::Top, {40, -70 - drop});
    score = AddScoreRow(card, "Score", Term("PVP SCORE"), -180 - drop, scoreAfter);
    title.txtValuePvPScoreBefore = score.before;
    const ScoreRow rate = AddScoreRow(card, "WinRate", Term("WIN RATE"), -295 - drop, true);
    title.txtValueWinrateBefore = rate.before;
    title.txtValueWinrateAfter = rate.after;
    title.txtRatioWinrateBonus = rate.note;
}

template <class Popup, class Title, class Board>
Popup& BuildBoardResult(Node& canvas, const ResultLook& look, Board& (*buildBoard)(Node&)) {
    auto& popup = popups::Add<Popup>(canvas, look.name);
    Node& content = AddFrame(popup, look, popup.lst_Skeleton);
    Board& board = buildBoard(content);
    board.node().template Get<ui::Rect>().At(Anchor::Center, {0, kCardY});
    board.btnNext->onClick.Add(popup, &PopupBoardResult::_OnclickBtnOkBoardReward);
    AddOpponent(board.node(), Anchor::Top, -12 - kOpponent.y / 2);
    popup.board = board.node();

    Node& card = AddCard(content, "title", look.tone);
    AddOpponent(card, Anchor::Top, -12 - kOpponent.y / 2);
    auto& title = card.Add<Title>();
    title.txtUpto = board.txtUpto;
    ScoreRow score;
    AddRecordRows(card, title, score, true, kOpponentAtHead);
    title.txtValuePvPScoreAfter = score.after;
    title.txtValuePvPScoreBonus = score.note;
    auto reward = kit::Amount(card, "Reward", kit::Icon("pvp_coin"), "0", 60, 300).At(Anchor::Bottom, {0, 172});
    title.txtValueReWard = kit::Caption(reward);
    auto next = kit::Button(card, "btnNext", Term("NEXT"), Tone::Green, {320, 110}).At(Anchor::Bottom, {0, 72});
    next.OnClick(popup, &PopupBoardResult::_OnclickNext);
    popup.btnClose = next;
    popup.title = title;
    card.SetActive(false);  // Only the board's Next switches it on.

    auto confetti = kit::Confetti(content, "Confetti").Stretch().Hidden();
    popup.lst_FxWin = {confetti};
    return popup;
}

PopupLosePvP& BuildLose(Node& canvas) {
    auto& popup = popups::Add<PopupLosePvP>(canvas, "PopupLosePvP");
    std::vector<Handle<Node>> banners;
    Node& content = AddFrame(popup, {"PopupLosePvP", Term("YOU LOSE"), Tone::Red, true, kLoseSpareBelow}, banners);
    // Lower than the others: the currency bar stands under the ribbon after a loss.
    Node& card = AddCard(content, "titleyouLose", Tone::Red, kLoseCardY);
    AddOpponent(content, Anchor::Center, kLoseOpponentY, kLoseOpponentScale);
    auto& title = card.Add<TitleYouLose>();
    ScoreRow score;
    AddRecordRows(card, title, score, false);

    auto advert = kit::BlankButton(card, "btnNext", Tone::Green, {400, 116}).At(Anchor::Bottom, {0, 188});
    Node& face = kit::Face(advert).node();
    kit::Picture(face, "Video", kit::Icon("video"), {64, 64}).At(Anchor::Left, {62, 4});
    auto amount = kit::Amount(face, "Reward", kit::Icon("pvp_coin"), "+1", 48, 220).At({30, 4});
    title.txtValueAdsReward = kit::Caption(amount);
    advert.OnClick(title, &TitleYouLose::_OnclickReward);
    title.btnNext = advert;
    title.btnTryAgain = kit::Button(card, "btnTryAgain", Term("TRY AGAIN"), Tone::Blue, {320, 100})
                            .At(Anchor::Bottom, {0, 70})
                            .OnClick(popup, &PopupLosePvP::_OnclickTryAgain);
    popup.titleyouLose = title;
    return popup;
}

}  // namespace

void BuildResults(Node& canvas, UiManager& ui) {
    auto& win = BuildBoardResult<PopupWinPvP, TitleYouWin>(canvas, {"PopupWinPvP", Term("YOU WIN"), Tone::Gold},
                                                           &BuildBoardBestReward);
    win.boardbestreward = win.board->Get<BoardBestReward>();
    win.titleyouwin = win.title;
    ui.winPvP = win;
    auto& draw = BuildBoardResult<PopupDrawPvP, TitleYouDraw>(canvas, {"PopupDrawPvP", Term("DRAW"), Tone::Blue},
                                                              &BuildBoardBestRewardDraw);
    draw.boardbestrewardDraw = draw.board->Get<BoardBestRewardDrawPvP>();
    draw.titleyouDraw = draw.title->node().Get<TitleYouDraw>();
    ui.DrawPvP = draw;
    ui.LosePvP = BuildLose(canvas);
}

Sprite LeagueBadge(int league) {
    return Sprite::Svg(league >= kTopBadge ? std::string("pvp/league_max") : fmt::format("pvp/league_{}", league));
}

}  // namespace throng

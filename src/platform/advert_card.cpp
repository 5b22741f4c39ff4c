/*
 * Builds one set of placeholder adverts on first use and keeps it, hidden, across scenes. Open
 * fills the modal card and starts its countdown; OnFrame then runs the count, pays a rewarded card
 * and applies the placeholder mode. The buttons and OnFrame all end a card through Close, which
 * reports to whoever opened it. The banner and the rectangle are independent of the card: they are
 * switched on and off directly, and each switch updates the space that screens keep clear.
 */
#include "platform/advert_card.h"

#include "art/ui/kit.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace throng::ads {
namespace {

constexpr int kAdvertOrder = 950;  ///< Over every screen and the loading curtain.
constexpr Vec2 kCardSize{600, 800};

// Held for the run: the mode can be set before any card has been built.
struct Placeholders {
    PlaceholderMode mode = PlaceholderMode::Manual;
    Handle<AdvertCard> card;
};

void BuildCard(AdvertCard& owner, Node& canvas) {
    auto card = kit::Group(canvas, "AdvertCard");
    kit::Dimmer(card, "Dimmer", 0.86f);
    auto dialog = kit::Dialog(card, "Dialog", kCardSize, Term("ADVERT"), Tone::Blue);
    auto screen = kit::Patch(dialog, "Screen", {500, 340}, palette::kInk, 26).At(Anchor::Top, {0, -260});
    kit::Picture(screen, "Icon", kit::Icon("video"), {150, 150}).At({0, 40});
    owner.network = kit::Label(screen, "Network", "", 30, 460).At(Anchor::Bottom, {0, 50});
    owner.title = kit::Prose(dialog, "Notice",
                             Term("This is a placeholder. No advert is shown and nothing is tracked."), 30, {500, 120})
                      .At(Anchor::Top, {0, -510});
    owner.countdown = kit::Label(dialog, "Countdown", "", 40, 500).At(Anchor::Top, {0, -610}).Colored(palette::kInk);
    owner.countdown->outline = 0;
    owner.btnFinish = kit::Button(dialog, "btnFinishAdvert", Term("CLOSE"), Tone::Green, {380, 116})
                          .At(Anchor::Bottom, {0, 95})
                          .OnClick(owner, &AdvertCard::Finish);
    owner.btnSkip = kit::CloseButton(dialog, "btnSkipAdvert").OnClick(owner, &AdvertCard::CloseEarly);
    card.node().SetActive(false);
    owner.card = card.node();
}

void BuildBanner(AdvertCard& owner, Node& canvas) {
    auto banner = kit::Patch(canvas, "AdvertBanner", {0, kBannerHeight}, palette::kDarkSteel, 0).Stretch();
    // The anchors span the bottom edge, so the width of 0 adds nothing to the full width, and the
    // pivot makes the strip grow upwards from the edge.
    banner.rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSize({0, kBannerHeight})
        .SetAnchoredPosition({0, 0});
    banner->takesTaps = true;
    kit::Picture(banner, "Icon", kit::Icon("video"), {64, 64}).At(Anchor::Left, {70, 0});
    kit::Label(banner, "Caption", Term("ADVERT PLACEHOLDER"), 34, 500).At({30, 0});
    banner.node().SetActive(false);
    owner.banner = banner.node();
}

void BuildRectangle(AdvertCard& owner, Node& canvas) {
    // The offset leads to the box's centre: 434 / 2 + 100 = 317 below the top edge, which leaves
    // its upper side at 100.
    auto box = kit::Patch(canvas, "AdvertRectangle", kRectangleSize, palette::kDarkSteel, 18)
                   .At(Anchor::Top, {0, -kRectangleSize.y / 2 - kRectangleTop});
    box->takesTaps = true;
    kit::Picture(box, "Icon", kit::Icon("video"), {120, 120}).At({0, 40});
    kit::Label(box, "Caption", Term("ADVERT PLACEHOLDER"), 34, 460).At({0, -80});
    box.node().SetActive(false);
    owner.rectangle = box.node();
}

}  // namespace

std::string_view ShownName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::AppOpen: return "app open";
        case AdFormat::Banner: return "banner";
        case AdFormat::Rectangle: return "rectangle";
    }
    return "";
}

void SetPlaceholderMode(PlaceholderMode mode) {
    PerRun<Placeholders>().mode = mode;
}

PlaceholderMode CurrentPlaceholderMode() {
    return PerRun<Placeholders>().mode;
}

AdvertCard& AdvertCard::Instance() {
    // A reference, so that the assignment at the end is what later calls find.
    auto& held = PerRun<Placeholders>().card;
    if (held) return *held;
    Node& root = scenes::NewRoot("Adverts");
    scenes::KeepAcrossScenes(root);
    auto canvas = kit::ScreenCanvas(root, "AdvertCanvas", kAdvertOrder);
    auto& owner = root.Add<AdvertCard>();
    BuildRectangle(owner, canvas);
    BuildBanner(owner, canvas);
    BuildCard(owner, canvas);
    held = owner;
    return owner;
}

bool AdvertCard::Open(Play play) {
    // A refused play is dropped and neither of its callbacks runs, so the caller must check the
    // result.
    if (open) return false;
    playing = std::move(play);
    open = true;
    paid = false;
    timeLeft = kCountdown;
    network->Set(playing.network);
    // A rewarded card gets this button only once it has paid; any other can be finished at once.
    btnFinish->node().SetActive(!playing.rewarded);
    // Reads `playing` and `timeLeft`, so both must be set by now.
    ShowCount();
    card->SetActive(true);
    return true;
}

bool AdvertCard::IsOpen() const {
    return open;
}

void AdvertCard::SetBanner(bool shown) {
    banner->SetActive(shown);
    TellScreens();
}

void AdvertCard::SetRectangle(bool shown) {
    rectangle->SetActive(shown);
    TellScreens();
}

void AdvertCard::TellScreens() const {
    // Below the rectangle's frame and the tag that hangs from it, with a gap between.
    constexpr float kGap = 8;
    // With both shown, the top inset is 100 + 434 + 24 + 4 + 8 = 570 and the bottom one 110.
    kit::SetAdvertInsets(
        ShowsRectangle() ? kRectangleTop + kRectangleSize.y + kRectangleMargin + kRectangleTagHang + kGap : 0,
        ShowsBanner() ? kBannerHeight : 0);
}

bool AdvertCard::ShowsBanner() const {
    return banner && banner->IsActiveSelf();
}

bool AdvertCard::ShowsRectangle() const {
    return rectangle && rectangle->IsActiveSelf();
}

void AdvertCard::CloseEarly() {
    // Before the count ends, this skips the reward but still calls onClosed.
    if (open) Close();
}

void AdvertCard::Finish() {
    if (open && (!playing.rewarded || paid)) Close();
}

void AdvertCard::OnFrame() {
    if (!open) return;
    const auto mode = CurrentPlaceholderMode();
    // Tested before the time is counted down, so a card opened in this mode closes on its first
    // frame without paying.
    if (mode == PlaceholderMode::Skip) return Close();
    timeLeft = std::max(0.0f, timeLeft - clock::Delta(Clock::Real));
    if (timeLeft > 0) return ShowCount();
    // `paid` is set as it is tested, so later frames at zero pass by and the reward is given once.
    // A card that is not rewarded leaves `paid` alone.
    if (playing.rewarded && !std::exchange(paid, true)) {
        countdown->Set(Term("Reward earned!"));
        btnFinish->node().SetActive(true);
        playing.onReward();
    }
    if (!playing.rewarded) countdown->Set("");
    // Comes after the payment, so onReward runs before onClosed even when both fall in one frame.
    if (mode == PlaceholderMode::Earn) Close();
}

void AdvertCard::ShowCount() {
    // Rounded up, so 2.1 s left reads 3. OnFrame calls this only while time is left, so the count
    // goes 3, 2, 1 and never shows 0.
    const int seconds = static_cast<int>(std::ceil(timeLeft));
    countdown->Set(playing.rewarded ? Term("Reward in {0}", seconds) : Term("Ends in {0}", seconds));
}

void AdvertCard::Close() {
    open = false;
    card->SetActive(false);
    // Copied out because the next line clears `playing`. The card is already closed and emptied
    // when the callback runs, so the callback can open the next card, and nothing may touch the
    // state after it.
    const Action closed = playing.onClosed;
    playing = {};
    closed();
}

}  // namespace throng::ads

// The placeholder that stands where an advert would be: a modal card for full-screen adverts, a strip for the banner
// and a box for the medium rectangle. Both advert stand-ins draw through it; nothing here decides what fills.
//
// A full-screen card counts 3 s down on real time. A rewarded one pays when the count ends and can be closed early
// for nothing; the player closes it, or the playtest driver's mode does.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "platform/settings.h"

namespace throng::ads {

/// How placeholder adverts behave; the playtest driver's `adverts` command chooses.
enum class PlaceholderMode {
    Manual,  ///< The card waits for a tap on its close button.
    Earn,    ///< It runs to its end and closes itself.
    Skip,    ///< It closes itself at once, before any reward.
    None,    ///< No format fills.
};
void SetPlaceholderMode(PlaceholderMode mode);
PlaceholderMode CurrentPlaceholderMode();

/// As the card names a format: "app open".
std::string_view ShownName(AdFormat format);

class AdvertCard : public Component {
public:
    static constexpr float kCountdown = 3;  ///< Seconds of real time before a rewarded card pays.

    struct Play {
        std::string network;  ///< Printed on the card, so two networks can be told apart.
        std::string format;   ///< As the log spells it.
        bool rewarded = false;
        Action onReward;  ///< At most once, before onClosed.
        Action onClosed;
    };

    /// The one card of the run, on a canvas above every screen.
    static AdvertCard& Instance();

    /// False, and nothing happens, while another card is up.
    bool Open(Play play);
    bool IsOpen() const;

    /// The strip along the bottom and the box at the top centre; each is drawn only while it holds an advert.
    void SetBanner(bool shown);
    void SetRectangle(bool shown);
    bool ShowsBanner() const;
    bool ShowsRectangle() const;

    /// The player's taps.
    void CloseEarly();
    void Finish();

    void OnFrame() override;

    // Set by the builder.
    Handle<Node> card, banner, rectangle;
    Handle<ui::Text> title, countdown, network;
    Handle<ui::Button> btnSkip, btnFinish;

private:
    void ShowCount();
    void Close();
    /// What the adverts cover now, so that screens keep their controls clear of it.
    void TellScreens() const;

    Play playing;
    bool open = false;
    bool paid = false;
    float timeLeft = 0;
};

/// Height of the banner strip at reference size, which screens keep clear of their controls.
inline constexpr float kBannerHeight = 110;
/// The medium rectangle's box at reference size, `kRectangleTop` under the top edge; a frame around it takes
/// `kRectangleMargin` more.
inline constexpr Vec2 kRectangleSize{520, 434};
inline constexpr float kRectangleTop = 100;  ///< Clear of the currency bar above it.
inline constexpr float kRectangleMargin = 24;
/// The frame's tag hangs this far below its bottom edge.
inline constexpr float kRectangleTagHang = 4;

}  // namespace throng::ads

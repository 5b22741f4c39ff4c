/*
 * Plays the part of an advert service with placeholder cards, turning requests into events that
 * are queued instead of raised inside the call. Initialize opens the gate: until its queued answer
 * has run, loads and banner or rectangle shows return silently. A full-screen format then goes
 * through Load, which sets its flag in ready, and Show, which clears the flag and hands a card its
 * callbacks. The banner and rectangle shows skip that flag and rely on the unit having been
 * created. Fill is looked up in the current settings whenever it is needed, so a change there
 * takes effect at once.
 */
#include "platform/mediation.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/time/routine.h"
#include "platform/advert_card.h"

namespace throng::ads {
namespace {

constexpr std::string_view kNetworkName = "Placeholder";

struct Service {
    Handle<Mediation> mediation;
};

}  // namespace

std::string_view FormatText(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::AppOpen: return "APPOPEN";
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Rectangle: return "MREC";
    }
    // Reached just for a value outside the enumeration, which C++ allows a cast to make.
    return "";
}

Mediation& Mediation::Instance() {
    auto& held = PerRun<Service>().mediation;
    if (!held) {
        Node& root = scenes::NewRoot("MediationService");
        scenes::KeepAcrossScenes(root);
        held = root.Add<Mediation>();
    }
    return *held;
}

void Mediation::SetSdkKey(std::string key) {
    sdkKey = std::move(key);
}

void Mediation::Initialize() {
    // The exchange marks the start at once, so a second call returns even while the first answer
    // is still waiting, and onInitialized is raised once.
    if (std::exchange(initializing, true)) return;
    log::Info("Mediation stand-in: initialising ({} key)", sdkKey.empty() ? "no" : "a");
    Later([this] {
        initialized = true;
        onInitialized();
    });
}

bool Mediation::Fills(AdFormat format) const {
    return CurrentPlaceholderMode() != PlaceholderMode::None && CurrentSettings().mediation.fill.contains(format);
}

void Mediation::Later(std::function<void()> code) {
    CallLater(0, Action(*this, std::move(code)), Clock::Real);
}

void Mediation::Load(AdFormat format, const std::string& /*unit*/) {
    if (!initialized) return;
    Later([this, format] {
        // Fill is tested when the answer runs, not when Load was called.
        if (!Fills(format)) return onLoadFailed(format, "No fill");
        ready[format] = true;
        onLoaded(format);
    });
}

bool Mediation::IsReady(AdFormat format) const {
    const auto found = ready.find(format);
    // Asking for fill again makes a loaded advert unready if the placeholder mode or the settings
    // have changed since.
    return initialized && found != ready.end() && found->second && Fills(format);
}

void Mediation::Show(AdFormat format, const std::string& unit) {
    if (!IsReady(format)) {
        Later([this, format] { onDisplayFailed(format, {-23, "FULLSCREEN_AD_NOT_READY", "No advert is loaded"}); });
        return;
    }
    // Spent before the card is asked to open, so another Show needs a new Load first.
    ready[format] = false;
    AdvertCard::Play play{.network = fmt::format("{} - {}", kNetworkName, ShownName(format)),
                          .format = std::string(NameOf(format)),
                          .rewarded = format == AdFormat::Rewarded};
    // The card's callbacks queue once more, so the handlers of the reward and the close run
    // outside the card's own call.
    play.onReward = Action(*this, [this] { Later([this] { onRewardReceived(); }); });
    play.onClosed = Action(*this, [this, format] { Later([this, format] { onHidden(format); }); });
    Later([this, format, unit] {
        onDisplayed(format);
        PayRevenue(format, unit);
    });
    if (!AdvertCard::Instance().Open(std::move(play))) {
        Later([this, format] { onDisplayFailed(format, {-1, "DISPLAY_FAILED", "Another advert is on screen"}); });
    }
    log::Info("Mediation stand-in: shows a {} placeholder", NameOf(format));
}

void Mediation::PayRevenue(AdFormat format, const std::string& unit) {
    // A placeholder earns nothing, but the impression is reported as a real one would be.
    onRevenuePaid(format, AdInfo{.networkName = std::string(kNetworkName),
                                 .adUnitIdentifier = unit,
                                 .adFormat = std::string(FormatText(format)),
                                 .revenue = 0,
                                 .placement = "",
                                 .networkPlacement = unit});
}

void Mediation::CreateBanner(const std::string& unit, Position /*position*/) {
    bannerUnit = unit;
    bannerCreated = true;
}

void Mediation::SetBannerExtraParameter(const std::string& key, const std::string& value) {
    log::Info("Mediation stand-in: banner {} = {}", key, value);
}

void Mediation::ShowBanner() {
    if (!initialized || !bannerCreated || !Fills(AdFormat::Banner)) return;
    // A repeated call while the banner is up stops here and pays no second impression; hiding it
    // and showing it again does pay.
    if (AdvertCard::Instance().ShowsBanner()) return;
    AdvertCard::Instance().SetBanner(true);
    Later([this] { PayRevenue(AdFormat::Banner, bannerUnit); });
}

void Mediation::HideBanner() {
    if (AdvertCard::Instance().ShowsBanner()) AdvertCard::Instance().SetBanner(false);
}

void Mediation::CreateRectangle(const std::string& unit, Position /*position*/) {
    rectangleUnit = unit;
    rectangleCreated = true;
}

void Mediation::LoadRectangle() {
    if (!initialized || !rectangleCreated) return;
    // Unlike Load, this does not touch ready, and ShowRectangle does not look at it.
    Later([this] {
        if (!Fills(AdFormat::Rectangle)) return onLoadFailed(AdFormat::Rectangle, "No fill");
        onLoaded(AdFormat::Rectangle);
    });
}

void Mediation::ShowRectangle() {
    if (!initialized || !rectangleCreated || !Fills(AdFormat::Rectangle)) return;
    if (AdvertCard::Instance().ShowsRectangle()) return;
    AdvertCard::Instance().SetRectangle(true);
    Later([this] { PayRevenue(AdFormat::Rectangle, rectangleUnit); });
}

void Mediation::HideRectangle() {
    AdvertCard::Instance().SetRectangle(false);
}

void Mediation::StopRectangleAutoRefresh() {}

void Mediation::ShowDebugger() {
    log::Info("Mediation stand-in: the debugger has nothing to show");
}

}  // namespace throng::ads

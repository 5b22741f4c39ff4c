/*
 * Hands out placeholder adverts as shared objects and queues its answers on real time. Load checks
 * fill when its queued code runs and passes on either a new Advert or an error; the caller then
 * shows that object once and listens to its events. Unlike the network-wide answers, those of an
 * advert go through its own Later, where Destroy can silence them.
 */
#include "platform/second_network.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/routine.h"
#include "platform/advert_card.h"

namespace throng::ads::second {
namespace {

/// Owns the network's own answers.
struct Network : Object {
    std::vector<std::string> testDevices;
};

bool Fills(AdFormat format, const std::string& unit) {
    return !unit.empty() && CurrentPlaceholderMode() != PlaceholderMode::None &&
           CurrentSettings().secondNetwork.fill.contains(format);
}

}  // namespace

void Advert::Later(std::function<void()> code) {
    CallLater(0,
              Action(*this,
                     [this, code = std::move(code)] {
                         // Tested when the code runs, so Destroy also stops answers that were
                         // already queued.
                         if (!destroyed) code();
                     }),
              Clock::Real);
}

void Advert::Show() {
    // Set before the card is tried, so an advert that finds the screen taken is spent too and
    // CanShow turns false.
    if (std::exchange(used, true)) {
        Later([this] { onFailedToShow("The advert was already shown"); });
        return;
    }
    AdvertCard::Play play{.network = fmt::format("Second network - {}", ShownName(format)),
                          .format = std::string(NameOf(format))};
    play.onClosed = Action(*this, [this] { Later([this] { onClosed(); }); });
    if (!AdvertCard::Instance().Open(std::move(play))) {
        Later([this] { onFailedToShow("Another advert is on screen"); });
        return;
    }
    log::Info("Second network stand-in: shows a {} placeholder", NameOf(format));
    Later([this] {
        onOpened();
        onPaid("USD", 0);  // A placeholder earns nothing.
    });
}

void Advert::Destroy() {
    destroyed = true;
}

std::string Advert::ResponseInfo() const {
    return fmt::format("placeholder {} from {}", NameOf(format), unit);
}

void SetTestDevices(std::vector<std::string> devices) {
    PerRun<Network>().testDevices = std::move(devices);
}

void Initialize(Callback<std::optional<InitStatus>> done) {
    CallLater(0, Action(PerRun<Network>(), [done] { done(InitStatus{"placeholder"}); }), Clock::Real);
}

void Load(AdFormat format, const std::string& unit, Callback<const LoadResult&> done) {
    CallLater(0,
              Action(PerRun<Network>(),
                     [format, unit, done] {
                         if (!Fills(format, unit)) return done(LoadResult{.error = "No fill"});
                         // The result holds the sole reference, so the advert is gone after the
                         // call unless the callback keeps a copy of the pointer.
                         done(LoadResult{.advert = std::make_shared<Advert>(format, unit)});
                     }),
              Clock::Real);
}

}  // namespace throng::ads::second

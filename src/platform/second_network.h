// The second advert network, and its stand-in: the same placeholder cards, for the formats and units the settings
// fill. Whatever it reports comes on a later frame, on real time, on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "platform/settings.h"

namespace throng::ads::second {

/// One loaded advert. It can be shown once.
class Advert : public Object {
public:
    explicit Advert(AdFormat format, std::string unit) : format(format), unit(std::move(unit)) {}

    bool CanShow() const { return !used; }
    void Show();
    /// Drops it; nothing more is reported of it.
    void Destroy();
    std::string ResponseInfo() const;

    Event<> onOpened;
    Event<> onClosed;
    Event<const std::string&> onFailedToShow;
    /// The currency's code, and the value in millionths of its unit.
    Event<const std::string&, int64_t> onPaid;

private:
    void Later(std::function<void()> code);

    AdFormat format;
    std::string unit;
    bool used = false;
    bool destroyed = false;
};

struct InitStatus {
    std::string adapters;
};

/// Neither an advert nor an error is possible too: the caller is told so by both being empty.
struct LoadResult {
    std::shared_ptr<Advert> advert;
    std::string error;
};

void SetTestDevices(std::vector<std::string> devices);
/// `done` gets no status when the network cannot start.
void Initialize(Callback<std::optional<InitStatus>> done);
void Load(AdFormat format, const std::string& unit, Callback<const LoadResult&> done);

}  // namespace throng::ads::second

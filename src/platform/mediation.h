// The advert-mediation service, and its stand-in: placeholder cards that fill the formats the settings list.
//
// Everything it reports comes on a later frame, on real time, on the main thread; never inside the call. Ask for a
// unit before `Initialize` has been reported and it quietly does nothing.
#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"
#include "platform/settings.h"

namespace throng::ads {

struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;  ///< "REWARDED", "INTER", "APPOPEN", "BANNER" or "MREC".
    double revenue = 0;    ///< US dollars.
    std::string placement;
    std::string networkPlacement;
};

struct ErrorInfo {
    int code = 0;
    std::string codeName;
    std::string message;
};

enum class Position { TopCenter, BottomCenter };

class Mediation : public Component {
public:
    /// The run's one service, on an object that outlives scenes.
    static Mediation& Instance();

    void SetSdkKey(std::string key);
    void Initialize();
    bool IsInitialized() const { return initialized; }
    Event<> onInitialized;

    // Full-screen units: rewarded, interstitial and app open.
    void Load(AdFormat format, const std::string& unit);
    /// False from a show until the next advert has loaded.
    bool IsReady(AdFormat format) const;
    void Show(AdFormat format, const std::string& unit);
    Event<AdFormat> onLoaded;
    Event<AdFormat, const std::string&> onLoadFailed;
    Event<AdFormat> onDisplayed;
    Event<AdFormat, const ErrorInfo&> onDisplayFailed;
    Event<AdFormat> onClicked;
    Event<AdFormat> onHidden;
    Event<> onRewardReceived;  ///< Always before the rewarded advert's onHidden.
    /// For each of the five formats, once per impression.
    Event<AdFormat, const AdInfo&> onRevenuePaid;

    void CreateBanner(const std::string& unit, Position position);
    void SetBannerExtraParameter(const std::string& key, const std::string& value);
    void ShowBanner();
    void HideBanner();

    /// The rectangle's first show needs no load before it.
    void CreateRectangle(const std::string& unit, Position position);
    void LoadRectangle();
    void ShowRectangle();
    void HideRectangle();
    void StopRectangleAutoRefresh();

    void ShowDebugger();

private:
    bool Fills(AdFormat format) const;
    void Later(std::function<void()> code);
    void PayRevenue(AdFormat format, const std::string& unit);

    std::string sdkKey;
    bool initializing = false;
    bool initialized = false;
    std::map<AdFormat, bool> ready;
    std::string bannerUnit, rectangleUnit;
    bool bannerCreated = false, rectangleCreated = false;
};

/// The SDK's text for a format, as the revenue events carry it.
std::string_view FormatText(AdFormat format);

}  // namespace throng::ads

// The configuration that the maker's server steers the game with: advert pacing, the rating prompt, cross promotion
// and the PvP shop's advert cooldown. The last accepted record is kept in the saved values; until an answer comes,
// and on every start without a network, it or the defaults below hold.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace throng {

/// In the stored and the sent order.
struct DataRemote {
    int Rate_indexShow = 6;
    int Rate_levelStartShow = 2;
    bool Push_Adr_isOpenShow = false;
    std::string Push_Adr_linkGame;
    std::string Push_Adr_linkIcon;
    std::string Push_Adr_nameGame;
    bool Push_Ios_isOpenShow = false;
    std::string Push_Ios_linkGame;
    std::string Push_Ios_linkIcon;
    std::string Push_Ios_nameGame;
    int Push_indexShow = 20;
    int Push_levelStartShow = 15;
    int Ads_TimeAutoShow = 0;
    int Ads_TimeAutoShow_RV1 = 0;
    int Ads_TimeAutoShow_RV3 = 0;
    int Ads_TimeAutoShow_RV5 = 0;
    int Ads_LevelStartAds = 1;
    int Ads_IndexShowAds = 1;
    int IOS_Ads_IndexShowAds = 0;
    int IOS_Ads_LevelStartAds = 1;
    int IOS_Ads_TimeAutoShow = 1;
    float version_Adr = 0.4f;
    float version_IOS = 0.1f;
    bool showAOAremote = false;
    int TimeCoolDownRewardShopPvP = 10;
    float RefreshRateNativeAd = 10.0f;
};

/// The answer's envelope. `code` and `msg` are kept, not read.
struct RemoteConfigData {
    std::string code;
    std::string msg;
    DataRemote data;

    /// The compact stored form: code, msg, then data with every field in order.
    std::string ToJson() const;
    /// Fields absent from `envelope` keep their defaults. Empty unless it is an object.
    static std::optional<RemoteConfigData> FromJson(const nlohmann::json& envelope);
};

namespace RemoteConfigManager {

inline constexpr std::string_view REMOTE_CONFIG_KEY = "sc_remote_config";

/// The record in use: the stored one, or the defaults, which are then stored.
const RemoteConfigData& Config();
/// Makes `record` the one in use and stores it.
void SetConfig(RemoteConfigData record);

}  // namespace RemoteConfigManager

namespace CSRemoteConfig {

/// Reads a server's answer into a record and makes it the one in use. False, and nothing changes, unless the answer
/// is a JSON object whose `data` is an object.
bool OnData(std::string_view text);

}  // namespace CSRemoteConfig
}  // namespace throng

/*
 * Holds one configuration record for the run and mirrors it in the saved values as JSON. A server
 * answer passes through OnData and FromJson to SetConfig, while readers call Config, which loads
 * the stored text on first use. EachField is the one list of names that both writing and reading
 * go through, so the two directions cannot drift apart.
 */
#include "services/remote/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/net/json.h"
#include "engine/storage/prefs.h"

namespace throng {
namespace {

/// Visits every field of the record in its order, with its name.
template <class Record, class Visit>
void EachField(Record& d, Visit visit) {
    // The strings are the JSON keys, in the stored text as in the answer. A field left out here is
    // neither saved nor read, and a changed key makes values stored under the old one fall back to
    // their defaults.
    visit("Rate_indexShow", d.Rate_indexShow);
    visit("Rate_levelStartShow", d.Rate_levelStartShow);
    visit("Push_Adr_isOpenShow", d.Push_Adr_isOpenShow);
    visit("Push_Adr_linkGame", d.Push_Adr_linkGame);
    visit("Push_Adr_linkIcon", d.Push_Adr_linkIcon);
    visit("Push_Adr_nameGame", d.Push_Adr_nameGame);
    visit("Push_Ios_isOpenShow", d.Push_Ios_isOpenShow);
    visit("Push_Ios_linkGame", d.Push_Ios_linkGame);
    visit("Push_Ios_linkIcon", d.Push_Ios_linkIcon);
    visit("Push_Ios_nameGame", d.Push_Ios_nameGame);
    visit("Push_indexShow", d.Push_indexShow);
    visit("Push_levelStartShow", d.Push_levelStartShow);
    visit("Ads_TimeAutoShow", d.Ads_TimeAutoShow);
    visit("Ads_TimeAutoShow_RV1", d.Ads_TimeAutoShow_RV1);
    visit("Ads_TimeAutoShow_RV3", d.Ads_TimeAutoShow_RV3);
    visit("Ads_TimeAutoShow_RV5", d.Ads_TimeAutoShow_RV5);
    visit("Ads_LevelStartAds", d.Ads_LevelStartAds);
    visit("Ads_IndexShowAds", d.Ads_IndexShowAds);
    visit("IOS_Ads_IndexShowAds", d.IOS_Ads_IndexShowAds);
    visit("IOS_Ads_LevelStartAds", d.IOS_Ads_LevelStartAds);
    visit("IOS_Ads_TimeAutoShow", d.IOS_Ads_TimeAutoShow);
    visit("version_Adr", d.version_Adr);
    visit("version_IOS", d.version_IOS);
    visit("showAOAremote", d.showAOAremote);
    visit("TimeCoolDownRewardShopPvP", d.TimeCoolDownRewardShopPvP);
    visit("RefreshRateNativeAd", d.RefreshRateNativeAd);
}

// Empty until the first Config or SetConfig of the run.
struct InUse {
    std::optional<RemoteConfigData> record;
};

void Store(const RemoteConfigData& record) {
    prefs::SetString(RemoteConfigManager::REMOTE_CONFIG_KEY, record.ToJson());
}

}  // namespace

std::string RemoteConfigData::ToJson() const {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    EachField(data, [&](const char* name, const auto& value) {
        // Assigned directly, a float would be widened to double, and 0.4f would be written as
        // 0.4000000059604645.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
            fields[name] = json::Number(value);
        } else {
            fields[name] = value;
        }
    });
    // The ordered JSON type keeps insertion order, so these assignments fix the order of the
    // stored text.
    nlohmann::ordered_json envelope;
    envelope["code"] = code;
    envelope["msg"] = msg;
    envelope["data"] = std::move(fields);
    return json::Compact(envelope);
}

// Starts from a fresh record, so whatever is absent takes the default and not the value in use. An
// object without a `data` object still gives a record, with all of DataRemote at its defaults;
// OnData is stricter and refuses it.
std::optional<RemoteConfigData> RemoteConfigData::FromJson(const nlohmann::json& envelope) {
    if (!envelope.is_object()) return std::nullopt;
    RemoteConfigData record;
    json::Read(envelope, "code", record.code);
    json::Read(envelope, "msg", record.msg);
    if (const auto found = envelope.find("data"); found != envelope.end() && found->is_object()) {
        EachField(record.data, [&](const char* name, auto& field) { json::Read(*found, name, field); });
    }
    return record;
}

const RemoteConfigData& RemoteConfigManager::Config() {
    // A reference to the run's slot, so that filling it below lasts for later calls and the
    // returned record stays in place.
    auto& inUse = PerRun<InUse>().record;
    if (inUse) return *inUse;
    if (prefs::HasKey(REMOTE_CONFIG_KEY))
        inUse = RemoteConfigData::FromJson(json::Parse(prefs::GetString(REMOTE_CONFIG_KEY)));
    if (!inUse) {
        // Nothing stored, or nothing readable: the defaults take its place.
        inUse = RemoteConfigData{};
        Store(*inUse);
    }
    return *inUse;
}

void RemoteConfigManager::SetConfig(RemoteConfigData record) {
    // Stored first, because the move on the next line empties the strings of `record`.
    Store(record);
    PerRun<InUse>().record = std::move(record);
}

bool CSRemoteConfig::OnData(std::string_view text) {
    const nlohmann::json answer = json::Parse(text);
    // Only an object under `data` is a configuration; an error answer that merely mentions the word is not.
    const auto found = answer.is_object() ? answer.find("data") : answer.end();
    // The end check must come before `found` is followed. An answer with `data` null is refused,
    // but an empty object passes and puts every field back to its default.
    if (!answer.is_object() || found == answer.end() || !found->is_object()) return false;
    auto record = RemoteConfigData::FromJson(answer);
    if (!record) return false;
    RemoteConfigManager::SetConfig(std::move(*record));
    return true;
}

}  // namespace throng

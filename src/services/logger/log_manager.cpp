/*
 * Turns events of the game into log messages: each method fills one message, with enum values
 * written as words, and sends it straight away. The methods keep nothing between calls, except
 * that LogFirstOpen leaves a mark in the preferences so that it reports once.
 */
#include "services/logger/log_manager.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/logger/log_messages.h"

namespace throng {
namespace {

constexpr std::string_view kFirstOpenKey = "logFirstOpenGame";

std::string_view NameOf(AdsType type) {
    return type == AdsType::RewardedVideo ? "RewardedVideo" : "Interstitial";
}

std::string_view LowerNameOf(LevelDifficulty difficulty) {
    // Indexed by the enum's number, so the order must match LevelDifficulty, counted from 0. A
    // difficulty added there needs a name here, or the read runs past the end.
    constexpr std::string_view kNames[] = {"easy", "normal", "hard", "hell", "god"};
    return kNames[static_cast<int>(difficulty)];
}

std::string_view LowerNameOf(PassLevelStatus status) {
    // The same rule holds for PassLevelStatus: six names for the numbers 0 to 5, in the enum's
    // order.
    constexpr std::string_view kNames[] = {"none", "fail", "pass", "failafterpassed", "repass", "start"};
    return kNames[static_cast<int>(status)];
}

}  // namespace

void LogManager::LogAds(AdsType type, std::string adWhere, int level) {
    CSAdLog message;
    message.type = NameOf(type);
    message.adWhere = std::move(adWhere);
    message.level = level;
    message.Send();
}

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                          std::string where) {
    CSLevelLog message;
    message.level = level;
    message.difficulty = LowerNameOf(difficulty);
    message.duration = duration;
    message.status = LowerNameOf(status);
    message.where = std::move(where);
    message.Send();
}

void LogManager::LogInApp(std::string productId, std::string price, std::string where, int level) {
    CSInAppLog message;
    message.productId = std::move(productId);
    message.price = std::move(price);
    message.where = std::move(where);
    message.level = level;
    message.Send();
}

void LogManager::LogResource(FlowType flowType, CurrencyType currency, int amount, std::string where, int level) {
    CSResourceLog message;
    // Whatever is not a source is written as a sink, and below whatever is not Coin as Gem, so a
    // new currency would be reported as Gem until it has its own case.
    message.flowType = flowType == FlowType::source ? "source" : "sink";
    // The place goes out in the itemType field.
    message.itemType = std::move(where);
    message.currency = currency == CurrencyType::Coin ? "Coin" : "Gem";
    message.amount = amount;
    message.level = level;
    message.Send();
}

void LogManager::LogFirstOpen() {
    log::Info("LogFirstOpen");
    if (prefs::GetInt(kFirstOpenKey) != 0) return;
    // The mark is stored before the message is sent, so later calls stop above even if this
    // sending fails.
    prefs::SetInt(kFirstOpenKey, 1);
    CSFirstOpenLog message;
    message.userId = device::UniqueId();
    message.gameId = CurrentSettings().appId;
    message.platform = NetManager::Instance().platform;
    message.version = device::AppVersion();
    message.Send();
}

}  // namespace throng

// The front of the server logger: each call builds one message and posts it at once. The game logs adverts
// (rewarded ones that paid, and every level-end interstitial the pacing asks for) and the start and end of levels.
#pragma once

#include <string>

namespace throng {

enum class AdsType { RewardedVideo, Interstitial };
enum class LevelDifficulty { Easy, Normal, Hard, Hell, God };
enum class PassLevelStatus { None, Fail, Pass, FailAfterPassed, Repass, Start };
enum class FlowType { source, sink };
enum class CurrencyType { Coin, Gem };

namespace LogManager {

void LogAds(AdsType type, std::string adWhere, int level);
/// `duration` in whole seconds.
void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status, std::string where);
void LogInApp(std::string productId, std::string price, std::string where, int level);
void LogResource(FlowType flowType, CurrencyType currency, int amount, std::string where, int level);
/// At most once per installation.
void LogFirstOpen();

}  // namespace LogManager
}  // namespace throng

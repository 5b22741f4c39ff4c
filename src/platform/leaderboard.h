// The stand-in for the leaderboard server, for when its addresses are empty: it answers in the server's own wire format
// from the profiles uploaded on this machine, which it keeps with the saved values. It invents no players.
#pragma once

#include <string>
#include <string_view>

namespace throng::leaderboard {

/// The answer to a POST of a profile record: {"isSuccess":true}, or false with a message for a body it cannot read.
std::string AnswerUpload(std::string_view body);
/// The answer to a ranking request: every kept profile, best first, and the one of `deviceId` as "MyRank".
std::string AnswerRanking(std::string_view deviceId);

}  // namespace throng::leaderboard

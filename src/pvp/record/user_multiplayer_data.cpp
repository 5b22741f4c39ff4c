/*
 * Reads and writes the race record in the save, and works out the league from the point total. A
 * result goes through AddWin, AddDraw or AddLose, which raise the counters and, for a win or draw,
 * add points by the league kept in currentLeague. SetPreviousVariablesToCurrent then takes the
 * snapshot that the next result is compared with, and CheckPromotion compares the league with the
 * last one stored. A win or draw noted by OweResult is recorded at the next start if its title
 * never came on.
 */
#include "pvp/record/user_multiplayer_data.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"
#include "framework/core/enum_names.h"
#include "framework/core/parse.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "platform/device.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

using League = UserMultiplayerData::League;
namespace keys = StringSafeAccess;

// In the order of League. CheckPromotion saves these names and PreviousLeague looks them up again,
// so a changed name would make an older save read as Beginner.
constexpr std::array<std::string_view, UserMultiplayerData::kLeagueCount> kLeagueNames{"Beginner", "Amateur", "Pro",
                                                                                       "Master", "God"};

struct LeagueRow {
    int start;  ///< The first point total of the league.
    int win;
    int draw;
};
// In the order of League, with rising starts, as LeagueOf relies on both.
constexpr std::array<LeagueRow, UserMultiplayerData::kLeagueCount> kLeagues{{
    {0, 3, 1},
    {24, 6, 2},
    {120, 12, 4},
    {888, 24, 8},
    {7032, 48, 16},
}};

const LeagueRow& RowOf(League league) {
    return kLeagues.at(static_cast<size_t>(league));
}

void SetAndTell(const char* key, int value, EventName event) {
    // Saved before the event goes out, so a listener that reads the value back gets the new one.
    prefs::SetInt(key, value);
    EventDispatcher::Instance().Dispatch(event, value);
}

void Raise(const char* key) {
    prefs::SetInt(key, AddClamped(prefs::GetInt(key), 1));
}

}  // namespace

std::string_view NameOf(League league) {
    return kLeagueNames.at(static_cast<size_t>(league));
}

std::string UserMultiplayerData::PlayerName() {
    return prefs::GetString(keys::PP_PLAYER_MULTI_NAME);
}

void UserMultiplayerData::SetPlayerName(const std::string& value) {
    prefs::SetString(keys::PP_PLAYER_MULTI_NAME, value);
    EventDispatcher::Instance().Dispatch(EventName::OnChangePlayerName, value);
}

std::string UserMultiplayerData::ID() {
    return device::UniqueId();
}

int UserMultiplayerData::AvatarID() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_AVAID, 0);
}

void UserMultiplayerData::SetAvatarID(int value) {
    SetAndTell(keys::PP_PLAYER_MULTI_AVAID, value, EventName::OnChangeAvatar);
}

int UserMultiplayerData::CountryID() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_CTRID, 26);
}

void UserMultiplayerData::SetCountryID(int value) {
    SetAndTell(keys::PP_PLAYER_MULTI_CTRID, value, EventName::OnChangeCountry);
}

int UserMultiplayerData::WinMatch() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_WINMATCH);
}
int UserMultiplayerData::DrawMatch() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_DRAWMATCH);
}
int UserMultiplayerData::LoseMatch() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_LOSEMATCH);
}
int UserMultiplayerData::PvpPoint() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_PVPPOINT);
}
int UserMultiplayerData::PreviousPvpPoint() {
    return prefs::GetInt(keys::PP_PLAYER_MULTI_PRE_PVPPOINT);
}
float UserMultiplayerData::PreviousWinRate() {
    return prefs::GetFloat(keys::PP_PLAYER_MULTI_PRE_WINRATE);
}

League UserMultiplayerData::PreviousLeague() {
    const std::string name = prefs::GetString(keys::PP_PLAYER_MULTI_PRE_LEAGUE);
    // The saved league may be a number or a name: "2" and "Pro" both give Pro. Text that is
    // neither gives Beginner.
    if (const auto number = Parse<size_t>(name); number && *number < kLeagueNames.size()) {
        return static_cast<League>(*number);
    }
    return ValueIn<League>(kLeagueNames, name).value_or(League::Beginner);
}

League UserMultiplayerData::CurrentLeague() {
    return currentLeague = LeagueOf(PvpPoint());
}

double UserMultiplayerData::WinRate() {
    // Summed as double, so that neither the sum nor the division is done in int: 2 wins and 1 loss
    // give 66.67, not 0.
    const double played = static_cast<double>(WinMatch()) + DrawMatch() + LoseMatch();
    return played > 0 ? 100.0 * WinMatch() / played : 0.0;
}

// Pays by the league kept before the match and leaves currentLeague as it is: a win at 22 points
// in Beginner earns 3 and makes 25, though 25 is already Amateur. currentLeague must be up to date
// before the call.
void UserMultiplayerData::AddWin(int& pointEarned) {
    Raise(keys::PP_PLAYER_MULTI_WINMATCH);
    pointEarned = RowOf(currentLeague).win;
    prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, AddClamped(PvpPoint(), pointEarned));
    VariableSystem::CurrentLevelMulti.Add(1);
}

void UserMultiplayerData::AddDraw(int& pointEarned) {
    Raise(keys::PP_PLAYER_MULTI_DRAWMATCH);
    pointEarned = RowOf(currentLeague).draw;
    prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, AddClamped(PvpPoint(), pointEarned));
    VariableSystem::CurrentLevelMulti.Add(1);
}

void UserMultiplayerData::AddLose() {
    Raise(keys::PP_PLAYER_MULTI_LOSEMATCH);
    VariableSystem::CurrentLevelMulti.Add(1);
}

void UserMultiplayerData::OweResult(bool win) {
    // 1 stands for a win and 2 for a draw; 0 means that nothing is owed.
    VariableSystem::unrecordedRace.Set(win ? 1 : 2);
}

/// A game closed on the chest board. The promotion, if any, is found by the next result's title.
void UserMultiplayerData::RecordOwedResult() {
    const int owed = VariableSystem::unrecordedRace.Get();
    if (owed == 0) return;
    // Cleared before recording, so that a later start does not count the same race again.
    VariableSystem::unrecordedRace.Set(0);
    // Called for its effect on currentLeague, which starts as Beginner: with 130 points a win must
    // earn the 12 of Pro, not 3.
    CurrentLeague();
    int points = 0;
    owed == 1 ? AddWin(points) : AddDraw(points);
    SetPreviousVariablesToCurrent();
    log::Info("Recorded the {} that a closed race left: {} points", owed == 1 ? "win" : "draw", points);
}

// Call it after the previous values have been shown, as it overwrites them. The previous league is
// left alone, for CheckPromotion to compare with.
void UserMultiplayerData::SetPreviousVariablesToCurrent() {
    prefs::SetInt(keys::PP_PLAYER_MULTI_PRE_PVPPOINT, PvpPoint());
    prefs::SetFloat(keys::PP_PLAYER_MULTI_PRE_WINRATE, static_cast<float>(WinRate()));
}

void UserMultiplayerData::CheckPromotion() {
    const League now = CurrentLeague();
    const League before = PreviousLeague();
    log::Info("League {}, before {}", NameOf(now), NameOf(before));
    if (now == before) return;
    VariableSystem::IndexRank.Add(1);
    if (auto ui = UiManager::Instance()) ui->ShowCongratulationPvP();
    // Stored only after a change, so a promotion stays to be found until a check has seen it.
    prefs::SetString(keys::PP_PLAYER_MULTI_PRE_LEAGUE, NameOf(currentLeague));
    log::Info("Promotion");
}

League UserMultiplayerData::LeagueOf(int points) {
    League league = League::Beginner;
    for (size_t i = 0; i < kLeagues.size(); ++i) {
        // The last start reached wins: 130 passes 0, 24 and 120 but not 888, which gives Pro. A
        // total below zero stays Beginner.
        if (points >= kLeagues[i].start) league = static_cast<League>(i);
    }
    return league;
}

int UserMultiplayerData::LeagueStart(League league) {
    return RowOf(league).start;
}
int UserMultiplayerData::WinPoints(League league) {
    return RowOf(league).win;
}
int UserMultiplayerData::DrawPoints(League league) {
    return RowOf(league).draw;
}

}  // namespace throng

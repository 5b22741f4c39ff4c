// The player's race record: name, avatar, country, won, drawn and lost matches, and the points that decide the league,
// with a snapshot from the previous result that the result screens compare with. Every value lives in the save and is
// read and written on each access; only the league is also kept here. The result screens record each match.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace throng {

class UserMultiplayerData : public Component {
public:
    enum class League { Beginner, Amateur, Pro, Master, God };
    static constexpr int kLeagueCount = 5;

    /// The league last worked out by CurrentLeague.
    League currentLeague = League::Beginner;

    /// Empty until the player names themselves. Setting it tells OnChangePlayerName.
    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);
    /// This device's identifier.
    static std::string ID();
    /// Setting it tells OnChangeAvatar.
    static int AvatarID();
    static void SetAvatarID(int value);
    /// 26 unless chosen. Setting it tells OnChangeCountry.
    static int CountryID();
    static void SetCountryID(int value);
    static int WinMatch();
    static int DrawMatch();
    static int LoseMatch();
    static int PvpPoint();
    static int PreviousPvpPoint();
    static float PreviousWinRate();
    static League PreviousLeague();

    /// Of the present points; also kept in currentLeague.
    League CurrentLeague();
    /// Per cent of the matches played that were won; 0 before the first. Worked out in double.
    static double WinRate();

    /// By the league kept in currentLeague. Each raises the match counter.
    void AddWin(int& pointEarned);
    void AddDraw(int& pointEarned);
    void AddLose();
    void SetPreviousVariablesToCurrent();
    /// On a new league: one more promotion, the promotion popup, and the new league kept as the previous one.
    void CheckPromotion();

    /// A win or draw is owed to the record from its popup's opening; its title records it, or else the next start.
    static void OweResult(bool win);
    void RecordOwedResult();
    void OnStart() override { RecordOwedResult(); }

    /// The league that this many points reach.
    static League LeagueOf(int points);
    /// The points at which a league begins.
    static int LeagueStart(League league);
    static int WinPoints(League league);
    static int DrawPoints(League league);
};

std::string_view NameOf(UserMultiplayerData::League league);

}  // namespace throng

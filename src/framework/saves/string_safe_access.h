// Texts that several modes must spell alike: tags, animator parameters and saved keys.
#pragma once

namespace throng::StringSafeAccess {

// These are null-terminated arrays that also convert to std::string_view, so they serve calls that
// take C strings as well as the preference functions.
inline constexpr char tagNode[] = "Node";
inline constexpr char tagEnemy[] = "Enemy";
inline constexpr char tagFriendly[] = "Friendly";
inline constexpr char tagHero[] = "Hero";
inline constexpr char tagCastle[] = "Castle";
// The constant spells PinBall and its text Pinball. The text is the value used, so data must match
// that one.
inline constexpr char layerPinBallBullet[] = "PinballBullet";

inline constexpr char isHit[] = "isHit";
inline constexpr char triggerHit[] = "triggerHit";

// The building mode's saved keys.
inline constexpr char PP_KEY_CASTLE_HEALTH[] = "PP_KEY_CASTLE_HEALTH";
// The spelling of the text is part of the save format. Under a changed text, an existing save
// would read as missing and give the fallback, while the constant itself may be renamed without
// touching saves.
inline constexpr char PP_NATION_PROGESS[] = "PP_NATION_PROGESS";
inline constexpr char PP_CURRENT_NATION[] = "PP_CURRENT_NATION";
inline constexpr char PP_NATION_ISGIFTEARNED[] = "PP_NATION_ISGIFTEARNED";
inline constexpr char PP_NATION_UNLOCK_PROGESS[] = "PP_NATION_UNLOCK_PROGESS";
// VariableSystem::CurrentFightLevel uses this same text and reads it as an int. Both names reach
// one stored value, so the text must change in both places or in neither, and a write of another
// type would make that number read as its default, 0.
inline constexpr char PP_FIGHT_CURRENT_LEVEL[] = "PP_FIGHT_CURRENT_LEVEL";
inline constexpr char PP_CHOSE_MAP_TUTORIAL[] = "PP_CHOSE_MAP_TUTORIAL";
inline constexpr char PP_FIRST_NATION_COMPLETE[] = "PP_FIRST_NATION_COMPLETE";
inline constexpr char PP_IS_GET_MAX_REWARD[] = "PP_IS_GET_MAX_REWARD";
/// Follows a hero's name.
inline constexpr char isfirsttimeunlock[] = "isfirsttimeunlock";

// The PvP record's saved keys.
inline constexpr char PP_PLAYER_MULTI_NAME[] = "PP_PLAYER_MULTI_NAME";
inline constexpr char PP_PLAYER_MULTI_AVAID[] = "PP_PLAYER_MULTI_AVAID";
inline constexpr char PP_PLAYER_MULTI_CTRID[] = "PP_PLAYER_MULTI_CTRID";
inline constexpr char PP_PLAYER_MULTI_WINMATCH[] = "PP_PLAYER_MULTI_WINMATCH";
inline constexpr char PP_PLAYER_MULTI_DRAWMATCH[] = "PP_PLAYER_MULTI_DRAWMATCH";
inline constexpr char PP_PLAYER_MULTI_LOSEMATCH[] = "PP_PLAYER_MULTI_LOSEMATCH";
inline constexpr char PP_PLAYER_MULTI_PVPPOINT[] = "PP_PLAYER_MULTI_PVPPOINT";
// An entry apart from PP_PLAYER_MULTI_PVPPOINT: keys are whole texts, so writing one leaves the
// other alone.
inline constexpr char PP_PLAYER_MULTI_PRE_PVPPOINT[] = "PP_PLAYER_MULTI_PRE_PVPPOINT";
inline constexpr char PP_PLAYER_MULTI_PRE_WINRATE[] = "PP_PLAYER_MULTI_PRE_WINRATE";
inline constexpr char PP_PLAYER_MULTI_PRE_LEAGUE[] = "PP_PLAYER_MULTI_PRE_LEAGUE";
inline constexpr char PP_PLAYER_MULTI_POWER[] = "PP_PLAYER_MULTI_POWER";
inline constexpr char PP_PLAYER_MULTI_LASTTIME[] = "PP_PLAYER_MULTI_LASTTIME";

}  // namespace throng::StringSafeAccess

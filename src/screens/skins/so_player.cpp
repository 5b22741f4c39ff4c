#include "screens/skins/so_player.h"

#include <fmt/format.h>

#include "framework/saves/player_prefs.h"

namespace throng {

std::string SOPlayer::Key(std::string_view flag) const {
    return fmt::format("{}{}", flag, ID);
}

bool SOPlayer::isSkin() const {
    return CustomPlayerPrefs::GetBool(Key("isSkin"), false);
}
void SOPlayer::isSkin(bool value) const {
    CustomPlayerPrefs::SetBool(Key("isSkin"), value);
}
bool SOPlayer::isProgress() const {
    return CustomPlayerPrefs::GetBool(Key("isProgress"), ID == 1);
}
void SOPlayer::isProgress(bool value) const {
    CustomPlayerPrefs::SetBool(Key("isProgress"), value);
}
bool SOPlayer::isCheckLockPlayer() const {
    return CustomPlayerPrefs::GetBool(Key("isCheckLockPlayer"), ID != 1);
}
void SOPlayer::isCheckLockPlayer(bool value) const {
    CustomPlayerPrefs::SetBool(Key("isCheckLockPlayer"), value);
}
bool SOPlayer::isCheckClickChoose() const {
    return CustomPlayerPrefs::GetBool(Key("isCheckClickChoose"), ID == 1);
}
void SOPlayer::isCheckClickChoose(bool value) const {
    CustomPlayerPrefs::SetBool(Key("isCheckClickChoose"), value);
}
bool SOPlayer::isRunLevelComplete() const {
    return CustomPlayerPrefs::GetBool(Key("isRunLevelComplete"), false);
}
void SOPlayer::isRunLevelComplete(bool value) const {
    CustomPlayerPrefs::SetBool(Key("isRunLevelComplete"), value);
}

}  // namespace throng

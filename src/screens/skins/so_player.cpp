/*
 * Builds one record per skin on first use and lends out pointers to them. A record holds its
 * pictures and, for each flag, just a key and a fallback; the flag values live in the preference
 * store, so every holder of a pointer sees the same state.
 */
#include "screens/skins/so_player.h"

#include <fmt/format.h>

#include "art/figures/cast.h"
#include "art/palette.h"
#include "framework/saves/player_prefs.h"

namespace throng {
namespace {

constexpr Color kPortraitTint = palette::kBlue;  ///< The crowd's own colour, so that a portrait reads as "you".

}  // namespace

// The key is the name with the number joined on: "isSkin" and 7 give "isSkin7". Changing either
// part loses touch with values already saved.
SkinFlag::SkinFlag(std::string_view name, int id, bool fallback)
    : key(fmt::format("{}{}", name, id)), fallback(fallback) {}

bool SkinFlag::Get() const {
    return CustomPlayerPrefs::GetBool(key, fallback);
}

// Const because only the store changes, which lets the shared records stay const.
void SkinFlag::Set(bool value) const {
    CustomPlayerPrefs::SetBool(key, value);
}

// The fallbacks describe a fresh save: skin 1 is unlocked, chosen and done with progress, while
// the others are locked and still waiting for it.
SOPlayer::SOPlayer(int id)
    : ID(id),
      spr_BgSlider(cast::SkinSilhouette(id)),
      spr_FillSlider(cast::SkinPortrait(id, kPortraitTint)),
      spr_AvatarBestReward(cast::SkinBust(id, kPortraitTint)),
      isSkin("isSkin", id, false),
      isProgress("isProgress", id, id == 1),
      isCheckLockPlayer("isCheckLockPlayer", id, id != 1),
      isCheckClickChoose("isCheckClickChoose", id, id == 1),
      isRunLevelComplete("isRunLevelComplete", id, false) {}

const std::vector<SOPlayer>& SkinRecords() {
    static_assert(kSkinCount == cast::kSkinCount, "a record for every skin figure");
    // The vector is complete before anyone sees it and never changes afterwards, so pointers into
    // it stay valid.
    static const auto kRecords = [] {
        std::vector<SOPlayer> records;
        for (int id = 1; id <= cast::kSkinCount; ++id) records.emplace_back(id);
        return records;
    }();
    return kRecords;
}

SkinList SkinRange(int first, int last) {
    SkinList list;
    // The loop must bind by reference, as the list keeps addresses. Numbers without a record are
    // skipped, and a first above last gives an empty list.
    for (const SOPlayer& record : SkinRecords()) {
        if (record.ID >= first && record.ID <= last) list.push_back(&record);
    }
    return list;
}

}  // namespace throng

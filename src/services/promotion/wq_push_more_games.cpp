/*
 * Keeps the one pushed game and the list of further games, and feeds their icons to the screen.
 * Each accepted configuration reaches HandleRemoteUpdate, which refills the push fields that the
 * popup and CheckDownloadedGame read. Separately, LoadDataMoreGames downloads the XML list,
 * ReadList fills parallel vectors from it, and Rotate shows a random entry at each turn. The entry
 * chosen last decides what OnClickMoreGame opens.
 */
#include "services/promotion/wq_push_more_games.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/network/net_manager.h"
#include "services/remote/remote_config.h"

namespace throng {
namespace {

constexpr size_t kLargestList = 256 * 1024;
constexpr size_t kLargestIcon = 2 * 1024 * 1024;

// Searches from the start after each removal, so a part formed by joining the remains goes too:
// taking /id out of //idid leaves nothing. The part must not be empty, or the loop would never
// end.
void RemoveAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

/// The most pixels that `image` can take on this screen, so that a picture for it is decoded no larger. Read from its
/// own size, not from what it takes now: a popup may be shrunk as it opens.
Vec2 DrawnSize(const ui::Image& image) {
    constexpr Vec2 kUnsized{256, 256};
    const auto* rect = image.node().TryGet<ui::Rect>();
    const Vec2 perUnit = screen::Size() / ui::kReferenceSize;
    // The larger of the two screen ratios is used so that the picture is not decoded too small:
    // 260 units at ratios 1.5 and 1.2 give 390 pixels. With no rectangle, or a side below one
    // pixel, 256 by 256 is used.
    const Vec2 size = rect ? rect->Size() * std::max(perUnit.x, perUnit.y) : Vec2(0);
    return size.x >= 1 && size.y >= 1 ? glm::ceil(size) : kUnsized;
}

/// Fetches a picture for `image` and hands it over decoded, off the frame and at the size it is drawn; anything else
/// is dropped quietly.
void FetchPicture(const std::string& address, const Object& owner, const ui::Image& image,
                  std::function<void(const Sprite&)> done) {
    if (!http::IsWebAddress(address)) return;
    http::Send({.address = address, .maxBytes = kLargestIcon},
               {owner, [&owner, size = DrawnSize(image), done = std::move(done)](const http::Response& answer) {
                    if (answer.Succeeded()) Sprite::DecodeLater(answer.body, size, {owner, done});
                }});
}

void OpenIfWeb(const std::string& address) {
    if (http::IsWebAddress(address)) {
        device::OpenAddress(address);
    } else {
        log::Info("Not opened: the promoted link is not an http or https address");
    }
}

}  // namespace

void WQ_PushMoreGames::OnCreate() {
    // A second instance removes its node before subscribing, so the first stays current and the
    // update isn't handled twice.
    if (current) return Destroy(node());
    current = *this;
    NetManager::OnCallback().Add(*this, &WQ_PushMoreGames::HandleRemoteUpdate);
}

void WQ_PushMoreGames::OnDestroy() {
    // Only the current instance clears the handle; a duplicate being destroyed must leave the
    // first one's in place.
    if (current.Get() == this) current = nullptr;
}

// ---- The promoted game.

void WQ_PushMoreGames::HandleRemoteUpdate() {
    const DataRemote& data = RemoteConfigManager::Config().data;
    linkPush = data.Push_Adr_linkGame;
    isPush = data.Push_Adr_isOpenShow;
    // A link ending in ?id=com.a.b yields ?id=com.a.b here and com.a.b after the removals below.
    // That text becomes part of the saved key, so changing how it is cut would lose the marks of
    // games already taken.
    if (const auto at = linkPush.find("?id="); at != std::string::npos) packagePush = linkPush.substr(at);
    linkIconPush = data.Push_Adr_linkIcon;
    nameGame = data.Push_Adr_nameGame;
    RemoveAll(packagePush, "?id=");
    RemoveAll(packagePush, "/id");
}

bool WQ_PushMoreGames::CheckDownloadedGame() const {
    const int taken = prefs::GetInt(std::string(keySaveGame) + packagePush);
    log::Info("key save game {}{} is download {}", keySaveGame, packagePush, taken);
    // An empty package counts as taken, which keeps the popup shut until a game is named.
    return taken == 1 || packagePush.empty();
}

void WQ_PushMoreGames::OnDownloadedGame() {
    // The mark is saved before the store page opens, and stays whether or not the link can be
    // opened.
    prefs::SetInt(std::string(keySaveGame) + packagePush, 1);
    OpenIfWeb(linkPush);
}

void WQ_PushMoreGames::CreateIconPush(Handle<ui::Image> image) {
    if (linkIconPush.empty() || !image) return;
    FetchPicture(linkIconPush, *this, *image, [image](const Sprite& picture) {
        // The picture arrives later, when the image may be gone, so the handle is tested again.
        if (image) image->sprite = picture;
    });
}

// ---- The list.

void WQ_PushMoreGames::LoadDataMoreGames() {
    // exchange sets the flag and returns its old value, so this object asks for the list once,
    // even if that request fails.
    if (std::exchange(isLoadedXmlMoreGame, true)) return;
    // Must be set before the answer arrives: ReadList uses it to leave out this game.
    IdGame = CurrentSettings().appId;
    const std::string& host = CurrentSettings().moreGames.address;
    http::Send({.address = host.empty() ? "" : host + "/more_game/files/android.xml", .maxBytes = kLargestList},
               {*this, &WQ_PushMoreGames::OnListAnswer});
}

void WQ_PushMoreGames::OnListAnswer(const http::Response& answer) {
    // The text comparison catches a server that reports a missing file with a success status.
    if (!answer.Succeeded() || answer.body.empty() || answer.body == "Page not found") {
        log::Info("don't load!");
        return;
    }
    ReadList(answer.body);
}

// True means that the document held app entries, not that any was kept: if all are skipped the
// lists stay empty, which ChooseIcon checks for.
bool WQ_PushMoreGames::ReadList(std::string_view document) {
    pugi::xml_document xml;
    if (!xml.load_buffer(document.data(), document.size())) {
        log::Warn("The more-games list is not XML");
        return false;
    }
    const auto apps = xml.select_nodes("/moregames/app");
    if (apps.empty()) {
        log::Info(" something else!");
        return false;
    }
    for (const auto& selected : apps) {
        const pugi::xml_node app = selected.node();
        const pugi::xml_node link = app.child("link"), icon = app.child("icon"), name = app.child("name");
        if (!link || !icon || !name) {
            // A damaged entry is skipped whole; the others stand.
            log::Warn("A more-games entry lacks its link, icon or name");
            continue;
        }
        const std::string linkText = link.text().get();
        // The test for an empty IdGame is needed because an empty string is found in every link,
        // and every entry would be skipped.
        if (!IdGame.empty() && linkText.find(IdGame) != std::string::npos) continue;  // Never promote ourselves.
        // The three vectors grow together, and iconList is sized to match below, so one index
        // means the same game in all four.
        linkApp.push_back(linkText);
        linkIcon.push_back(icon.text().get());
        lstNamegames.push_back(name.text().get());
    }
    iconList.assign(linkApp.size(), std::nullopt);
    log::Info(" Moregame Loaded!");
    return true;
}

// ---- The rotating icon.

void WQ_PushMoreGames::RandomIconMoregame(Handle<ui::Image> image) {
    // The old routine is stopped first, so that two rotations never change icons side by side.
    if (rotation.IsRunning()) {
        rotation.Stop();
        log::Info("------------------------------->Stop randomICon");
    }
    rotation = StartRoutine(Rotate(image));
    log::Info("------------------------------->Start randomICon");
}

Routine WQ_PushMoreGames::Rotate(Handle<ui::Image> image) {
    co_await Seconds(kFirstTurn);
    count = 0;
    // The loop ends when the image is gone, or when count is made negative from outside during a
    // turn's wait.
    while (count >= 0 && image) {
        ChooseIcon(image);
        ++count;
        co_await Seconds(kTurn);
    }
}

void WQ_PushMoreGames::ChooseIcon(const Handle<ui::Image>& image) {
    _numb = 0;
    if (linkApp.empty()) return;
    _numb = rng::Int(0, static_cast<int>(linkApp.size()));
    if (linkApp[_numb].empty()) return;
    urlMoregames = linkApp[_numb];
    if (linkIcon.empty() || linkIcon[_numb].empty()) return;
    urlIconMoreGames = linkIcon[_numb];
    // A copy for the callback, since later turns change _numb: a picture asked for as entry 3 is
    // stored at 3 even if _numb is 5 by then.
    const int entry = _numb;
    // Each icon is fetched once a run, whether it comes or not: a large or broken one is not fetched at every turn.
    if (entry < static_cast<int>(iconList.size()) && iconList[entry]) {
        image->sprite = *iconList[entry];
        return;
    }
    // insert reports false for an entry already asked for, whether its picture is still on the way
    // or failed; the image then keeps what it shows.
    if (!iconsAsked.insert(entry).second) return;
    FetchPicture(urlIconMoreGames, *this, *image, [this, image, entry](const Sprite& picture) {
        if (!image || entry >= static_cast<int>(iconList.size())) return;
        if (!iconList[entry]) iconList[entry] = picture;
        image->sprite = *iconList[entry];
    });
}

void WQ_PushMoreGames::OnClickMoreGame() {
    // Still empty if no entry has been chosen, for instance because the list never loaded; the
    // developer page from the settings opens instead.
    if (urlMoregames.empty()) return device::OpenAddress(CurrentSettings().links.developerPage);
    OpenIfWeb(urlMoregames);
}

}  // namespace throng

// Cross promotion of the maker's other games. The home screen's more-games icon turns every 5 s to a random game of
// a list downloaded as XML; the push popup presents the one game that the remote configuration names.
//
// Everything here comes from a server, so an address is used only if it is http or https.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/ui/graphics.h"

namespace throng {

class WQ_PushMoreGames : public Component {
public:
    static inline Handle<WQ_PushMoreGames> current;
    static constexpr std::string_view keySaveGame = "pushDownloaded_";
    static constexpr float kFirstTurn = 1;  ///< Seconds before the rotation's first icon.
    static constexpr float kTurn = 5;       ///< Seconds between icons.

    bool isLoadedXmlMoreGame = false;
    std::string IdGame;
    std::vector<std::string> linkApp, linkIcon, lstNamegames;
    std::vector<std::optional<Sprite>> iconList;
    int count = 0;
    int _numb = 0;
    std::string urlMoregames, urlIconMoreGames;

    bool isPush = false;
    std::string linkPush, packagePush, linkIconPush, nameGame;

    void OnCreate() override;
    void OnDestroy() override;

    void LoadDataMoreGames();
    void RandomIconMoregame(Handle<ui::Image> image);
    void OnClickMoreGame();
    void HandleRemoteUpdate();
    bool CheckDownloadedGame() const;
    void OnDownloadedGame();
    void CreateIconPush(Handle<ui::Image> image);

    /// Reads the list document. False, with the lists as far as they were read, if it is not what was expected.
    bool ReadList(std::string_view document);

private:
    void OnListAnswer(const http::Response& answer);
    Routine Rotate(Handle<ui::Image> image);
    void ChooseIcon(const Handle<ui::Image>& image);

    RunningRoutine rotation;
    std::set<int> iconsAsked;  ///< The entries whose icon has been fetched, or is being fetched, in this run.
};

}  // namespace throng

// The race's screens in the main scene's canvas.
#pragma once

namespace throng {

class Node;
class UiManager;

/// The race's popups, closed, with their handles set in `ui`: the search, the race's overlay, the profile with its
/// two pickers, the leaderboard and the message popup.
void BuildRaceScreens(Node& canvas, UiManager& ui);

class PopupFindingOppnent;
class PopupReadyToRun;
PopupFindingOppnent& BuildSearch(Node& canvas);
PopupReadyToRun& BuildReadyToRun(Node& canvas);

/// A veil with a spinner over a card, hidden: shown while an answer is awaited.
Node& AddWaiting(Node& card);

class PopupLeaderBoard;
/// Its profile and message popups are set by the caller.
PopupLeaderBoard& BuildLeaderboard(Node& canvas, UiManager& ui);

}  // namespace throng

// The race's screens in the main scene's canvas.
#pragma once

namespace throng {

class Node;
class UiManager;

/// The profile with its two pickers, the leaderboard and the message popup; closed, with their handles set in `ui`.
void BuildProfileScreens(Node& canvas, UiManager& ui);

/// A veil with a spinner over a card, hidden: shown while an answer is awaited.
Node& AddWaiting(Node& card);

class PopupLeaderBoard;
/// Its profile and message popups are set by the caller.
PopupLeaderBoard& BuildLeaderboard(Node& canvas, UiManager& ui);

}  // namespace throng

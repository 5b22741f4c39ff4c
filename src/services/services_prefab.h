// Puts together the service object, which lives from the loading scene to the end of the game: the facade, both
// advert networks with their loading overlay, analytics, the server transport and cross promotion.
#pragma once

namespace throng {

class Node;

void BuildServices(Node& scene);
/// The main scene's part: the rating, push and advert-frame popups, the store packs, the interstitial pacing and the
/// level-end triggers, on a canvas of their own over the screens. Build it after the UiManager, which is told where
/// they are.
void BuildServicePopups(Node& scene);
/// The cover over everything while a store purchase runs, hidden; a scene that sells packs gives it to its IapManager.
Node& AddPurchaseOverlay(Node& scene);

}  // namespace throng

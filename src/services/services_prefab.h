// Puts together the service object, which lives from the loading scene to the end of the game: the facade, both
// advert networks with their loading overlay, the pacing, analytics and the server transport.
#pragma once

namespace throng {

class Node;

void BuildServices(Node& scene);

}  // namespace throng

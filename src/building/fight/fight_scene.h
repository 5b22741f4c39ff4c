// Scene 4, the castle fight, put together.
#pragma once

namespace throng {

class Node;

void BuildFightScene(Node& scene);

}  // namespace throng

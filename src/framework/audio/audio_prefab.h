// Assembles the audio and haptics objects. The loading scene calls this; so may a test that needs them.
#pragma once

namespace throng {

class Node;

/// Adds Music and Vibration, which outlive `scene`, and an AudioSystem, which does not.
void BuildAudio(Node& scene);

}  // namespace throng

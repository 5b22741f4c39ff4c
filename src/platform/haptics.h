// Touch feedback, on whatever the machine has that can rumble. With nothing of the kind it quietly does nothing.
#pragma once

namespace throng::haptics {

/// One short, faint tap.
void LightImpact();
/// How many were asked for in this run, felt or not.
int ImpactCount();

}  // namespace throng::haptics

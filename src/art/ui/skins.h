// The drawings behind the kit's pieces that are made by code, because they come in every tone.
#pragma once

#include "art/ui/kit.h"

namespace throng::kit {

/// The swallow tail on the left of a ribbon.
Sprite RibbonTailSprite(Tone tone);
/// Opaque, bright at the top and deep at the bottom.
Sprite BackdropSprite(Tone tone);
/// A pill with an ink outline: a bar's filling.
Sprite BarSprite(Tone tone);
Sprite BubbleSprite(Tone tone);
Sprite BubbleTipSprite(Tone tone);
/// White rays that fade outward.
Sprite RaysSprite();

}  // namespace throng::kit

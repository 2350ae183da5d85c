#pragma once

#include "platform/colour.h"

namespace dolvane {

// Lighter and darker variants of a colour: the same amount added to every
// channel, each channel limited on one side only.
Colour toneUp50(Colour c);
Colour toneUp100(Colour c);
Colour toneDown50(Colour c);
Colour toneDown100(Colour c);

}  // namespace dolvane

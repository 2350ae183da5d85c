/*
 * Makes lighter and darker tones by adding one signed amount to each channel, held to 0 to 255, so
 * a channel of 224 raised by 50 becomes 255.
 */
#include "editor/tones.h"

#include <algorithm>

namespace dolvane {

namespace {

Colour shifted(Colour c, int amount) {
  const auto channel = [amount](int v) { return std::clamp(v + amount, 0, 255); };
  return rgb(channel(redOf(c)), channel(greenOf(c)), channel(blueOf(c)));
}

}  // namespace

Colour toneUp50(Colour c) { return shifted(c, 50); }
Colour toneUp100(Colour c) { return shifted(c, 100); }
Colour toneDown50(Colour c) { return shifted(c, -50); }
Colour toneDown100(Colour c) { return shifted(c, -100); }

}  // namespace dolvane

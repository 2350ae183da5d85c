#pragma once

namespace dolvane {

// Makes assistive tools see a SlotFrame or a SlotBox as they saw the frame or area of
// slot views it replaced: the same element, and each slot an element of its own.
// Once is enough.
void installSlotAccessibility();

}  // namespace dolvane

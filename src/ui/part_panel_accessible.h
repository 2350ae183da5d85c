#pragma once

namespace dolvane {

// Makes assistive tools see a PartPanel as they saw the frame of slot views it
// replaced: the same group, and each slot an element of its own. Once is enough.
void installPartPanelAccessibility();

}  // namespace dolvane

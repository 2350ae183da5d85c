// The character builder on the main window: the ten category panels, the
// results, and the build buttons.
#include "ui/main_window.h"

namespace dolvane {

void buildPartControls(MainWindow& w) {
  w.addLabel({8, 16, 89, 97},
             QStringLiteral("Select options in the parts list and Click the Build button.The Front, Back and Side "
                            "images will be placed in Results."));
  w.addLabel({264, 120, 105, 33}, QStringLiteral("Right-Click to Edit"));
  w.addLabel({720, 0, 273, 17}, QStringLiteral("Left-Click to select, Right-Click to select and Edit."));
}

}  // namespace dolvane

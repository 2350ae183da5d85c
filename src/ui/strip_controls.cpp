// The IMGS strip and the sprite sheet commands on the main window.
#include "ui/main_window.h"

namespace dolvane {

void buildStripControls(MainWindow&) {}

}  // namespace dolvane

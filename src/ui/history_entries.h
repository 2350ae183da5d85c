#pragma once

namespace dolvane {

class MainWindow;

// Edit > Step Back and Step Forward, after a separator at the end of the Edit menu,
// greyed while there is no state that way.
void addHistoryEntries(MainWindow& main);

}  // namespace dolvane

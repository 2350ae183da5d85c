#pragma once

namespace dolvane {

class MainWindow;

// Keys for the buttons used most that no menu entry has: Ctrl+B builds, Ctrl+R
// builds a random character.
void addButtonShortcuts(MainWindow& main);

// While the editor view has the focus, D, I, F and L choose the draw, eye dropper,
// fill and line tools; each tool's tip names its key.
void addToolKeys(MainWindow& main);

}  // namespace dolvane

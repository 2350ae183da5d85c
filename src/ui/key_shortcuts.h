#pragma once

namespace dolvane {

class MainWindow;

// Keys for the buttons used most that no menu entry has: Ctrl+B builds, Ctrl+R
// builds a random character.
void addButtonShortcuts(MainWindow& main);

}  // namespace dolvane

#pragma once

#include "palettes/palette_files.h"

namespace dolvane {

class MainWindow;

// "Load Palette…", "Save Palette…" and "Palette Window…" at the end of the Edit
// menu, after "Undo Last".
void addPaletteEntries(MainWindow& main, PaletteFiles& files);

// The palette dialog's filters: every format read when opening, the three written when saving.
extern const char* const kPaletteOpenFilter;
extern const char* const kPaletteSaveFilter;

}  // namespace dolvane

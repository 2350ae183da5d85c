#include "ui/palette_entries.h"

#include <QMenuBar>

#include "ui/main_window.h"
#include "ui/palette_window.h"

namespace dolvane {

const char* const kPaletteOpenFilter = "Palettes (*.gpl *.pal *.txt *.hex);;All files (*)";
const char* const kPaletteSaveFilter = "GIMP palette (*.gpl);;JASC-PAL palette (*.pal);;Hex palette (*.hex)";

void addPaletteEntries(MainWindow& main, PaletteFiles& files) {
  QMenu* edit = main.menuTitled(QStringLiteral("&Edit"));
  if (!edit) return;
  main.addEntry(edit, QString::fromUtf8("&Load Palette\u2026"), [&files] { files.mnuLoadPalette_Click(); });
  main.addEntry(edit, QString::fromUtf8("Sa&ve Palette\u2026"), [&files] { files.mnuSavePalette_Click(); });
  addPaletteWindowEntry(main, *edit, files.loaded);
}

}  // namespace dolvane

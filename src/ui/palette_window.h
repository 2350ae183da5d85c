#pragma once

#include <QDialog>

#include "palettes/palette_swatches.h"

class QLabel;

namespace dolvane {

class MainWindow;
class SurfaceView;

// Edit > Palette Window: a modeless window owned by the main window that shows the
// colours of the last palette file loaded, painted from its model after every handler.
class PaletteWindow : public QDialog {
  Q_OBJECT

 public:
  PaletteWindow(MainWindow& main, PaletteSwatches& model);

  void refresh();

 private:
  MainWindow& main_;
  PaletteSwatches& model_;
  QLabel* caption_ = nullptr;
  SurfaceView* swatches_ = nullptr;
};

// "Palette Window…" in the Edit menu; it shows the one window, made on first use.
void addPaletteWindowEntry(MainWindow& main, QMenu& edit, PaletteSwatches& model);

}  // namespace dolvane
